#include "core/modHTestVars.h"

namespace modHTestVars {

std::string sUserNameH;
int iWhichTest = 0;
std::array<int, 12> iPitchesAvailable{};
int iTestItems = 0;

void ResetToStart() {
  sUserNameH.clear();
  iWhichTest = 0;
  iPitchesAvailable = {};
  iTestItems = 0;
}

}  // namespace modHTestVars
