#pragma once
// Interval benchmark state.

#include <array>
#include <string>

namespace modHTestVars {

extern std::string sUserNameH;
extern int iWhichTest;                         // benchmark kind 0..5, also the file number
extern std::array<int, 12> iPitchesAvailable;  // (11)
extern int iTestItems;

void ResetToStart();

}  // namespace modHTestVars
