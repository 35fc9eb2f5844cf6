#pragma once
// Interval benchmark state.

#include <string>

#include "platform/base/Array.h"

namespace modHTestVars {

// Every global of this module, with its value at program start, as in modVars::State.
struct State {
  std::string sUserNameH;
  int iWhichTest = 0;                            // benchmark kind 0..5, also the file number
  platform::Array<int, 12> iPitchesAvailable{};  // (11)
  int iTestItems = 0;

  bool operator==(const State&) const = default;
};
extern State state;

inline auto& sUserNameH = state.sUserNameH;
inline auto& iWhichTest = state.iWhichTest;
inline auto& iPitchesAvailable = state.iPitchesAvailable;
inline auto& iTestItems = state.iTestItems;

// Puts every global of this module back to its value at program start.
void ResetToStart();

}  // namespace modHTestVars
