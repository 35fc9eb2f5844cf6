// The level ladder: which tiles a level puts in play, the tier in the title, where play starts.
#include <algorithm>

#include "core/modScores.h"
#include "core/modVars.h"
#include "games/interval/frmHarmonicGame.h"
#include "platform/base/Array.h"

namespace {

const platform::Array<const char*, 9> kTierTitles = {"Two Note",
                                                     "One Note",
                                                     "Two Note advanced",
                                                     "One Note advanced",
                                                     "Intervals, ascending",
                                                     "Intervals, descending",
                                                     "Double Notes",
                                                     "Combinations",
                                                     "Everything"};

}  // namespace

void frmHarmonicGame::ChangeLevel(int L) {
  modVars::HarmonyGameLevel = L;
  txtLevel->SetText("Level " + std::to_string(L));
  // in a double-score load above the first tier every interval tile is in play
  bool cargoMode = LoadCycle == 1 && L > 12;
  int m = L % 12;
  int t = (L - 1) / 12;
  for (int p = 0; p < 12; ++p) {
    const int tile = modVars::IntervalLevelNotes[p] - 1;
    bool label = cargoMode;
    bool cargo = false;
    if (p <= m || m == 0 || L > 96) {
      label = true;
      cargo = true;
    }
    if (t == 6 && !cargoMode) label = false;  // double notes are answered with cargo alone
    if (t == 7) cargo = true;
    cnvLabel[tile]->SetEnabled(label);
    cnvLabelX[tile]->SetEnabled(cargo);
    LabelOnOff(tile, label);
    CargoOnOff(tile, cargo);
  }
  ShowCargo();
  ChangeCaption();
  platform::RefreshMenus();
}

void frmHarmonicGame::ChangeCaption() {
  int t = std::min((modVars::HarmonyGameLevel - 1) / 12, 8);
  if (t < 0) t = 0;
  SetTitle(std::string("Quarrow - ") + kTierTitles[t]);
}

int frmHarmonicGame::TopHLevel() {
  const auto& levels = modScores::iHarmonicLevels[std::clamp(modVars::HarmonyGameType, 0, 1)];
  int top = 0;
  for (int v : levels) top = std::max(top, v);
  return top;
}
