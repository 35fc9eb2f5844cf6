// Flies earned by good games at or beyond the unlocked level, the big bug at 24, and the
// Super Fly Challenge: its question, its verdict and the level it unlocks.
#include <algorithm>
#include <string>

#include "core/FileRules.h"
#include "core/modInputOutput.h"
#include "core/modLookups.h"
#include "core/modVars.h"
#include "games/frog/frmFrundle.h"
#include "platform/base/MessageBox.h"

void frmFrundle::FlyCheck() {
  if (ActualLevel() < modVars::iChordLevel) return;
  int wrong = 0;
  for (int q = std::min(49, static_cast<int>(KordAnswers.size()) - 1); q >= 0; --q) {
    const auto& row = KordAnswers[static_cast<std::size_t>(q)];
    if (row[0] > modVars::iChordLevel + 1) continue;
    if (row[1] != row[0] && ++wrong == 3) return;
  }
  FlyChange(1);
}

void frmFrundle::FlyChange(int n) {
  modVars::iChordFlyCount = std::clamp(modVars::iChordFlyCount + n, 0, 24);
  const int count = modVars::iChordFlyCount;
  for (int i = 0; i < 24; ++i) cnvFly[i]->SetVisible(i < count && count < 24);
  cnvBigBug->SetVisible(count == 24);
}

bool frmFrundle::cnvBigBug_MouseDown(int, int) {
  if (bChallengeOn) return false;
  cnvBigBug->SetBackdrop("imgBigBugDn");
  return true;
}

void frmFrundle::cnvBigBug_MouseUp(int x, int y) {
  cnvBigBug->SetBackdrop("imgBigBugUp");
  if (modLookups::CheckMouseUp(cnvBigBug->Height(), cnvBigBug->Width(), x, y)) ChallengeBegin();
}

void frmFrundle::ChallengeBegin() {
  const int answer = platform::MsgBox("Are you ready to begin the Super Fly Challenge?",
                                      platform::mb::OKCancel + platform::mb::Question, "Frundle");
  if (answer != platform::mb::OK) return;
  bChallengeOn = true;
  NewChordGame();
}

void frmFrundle::ChallengeFinish() {
  int errors = 0;
  for (const auto& row : KordAnswers)
    if (row[0] != row[1]) ++errors;
  for (bool right : bPitchAnswers)
    if (!right) ++errors;
  std::string message;
  if (errors <= 2) {
    // The level stops where the chords in play reach the end of the chord table.
    if (modVars::iChordLevel < FileRules::kMaxChordLevel) modVars::iChordLevel += 1;
    message = "Congratulations!\r\rYou may now begin your game at " +
              std::to_string(modVars::iChordLevel * 2) + " meters.";
    modVars::iChordFlyCount = 0;
    cnvBigBug->SetVisible(false);
  } else {
    message = "You got " + std::to_string(125 - errors) + ".\rYou need 123.\r\rTry again soon!";
  }
  // One save for the whole challenge: its two records and the levels after the verdict.
  FileRules::SaveTogether([] { modInputOutput::IOChordScores(true, false); });
  platform::MsgBox(message);
}
