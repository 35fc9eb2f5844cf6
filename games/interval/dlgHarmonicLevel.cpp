// The level dialog of the interval game.
#include "games/interval/dlgHarmonicLevel.h"

#include "core/Look.h"
#include "core/PictureFamilies.h"
#include "core/modInputOutputScoring.h"
#include "core/modVars.h"
#include "games/interval/frmHarmonicGame.h"
#include "platform/base/Array.h"
#include "platform/base/Format.h"

// Edits the game level in place: the arrows and the Up and Down keys meet in LevelIncrement, which
// writes modVars::HarmonyGameLevel at once and has ChangeImage redraw from it. Event_Open must run
// first, because it stores the level in StartingLevel; Cancel writes that value back, and Set
// Level compares against it to decide whether the game restarts. There is no separate pending
// value, so the global already holds the new level while the dialog is open.
dlgHarmonicLevel::dlgHarmonicLevel()
    : Window(203, 172, platform::WindowKind::MovableModal, "Choose Level") {
  PictureFamilies::Register();
  Rectangle1 = new platform::RectangleShape(this, 62, 26, 60, 60);
  Rectangle1->SetFillColor(platform::RGB(255, 255, 255));
  Rectangle1->SetBorderColor(platform::RGB(0, 0, 0));
  Rectangle1->SetBorderWidth(1);
  cnvLevelBox =
      new platform::Canvas(Rectangle1, 63, 27, 58, 58, platform::Picture::Named("imgBox"));
  cnvLevelLabel =
      new platform::Canvas(cnvLevelBox, 77, 40, 32, 32, platform::Picture::Named("imgInt05"));
  spnChordLevel = new platform::LittleArrows(this, 27, 40, 13, 23);
  spnChordLevel->Up = [this] { spnChordLevel_Up(); };
  spnChordLevel->Down = [this] { spnChordLevel_Down(); };
  txtLevel = new platform::StaticText(this, 133, 40, 55, 31);
  txtLevel->SetFont(Look::kHeavy, 36);
  txtLevel->SetAlignment(platform::Align::Center);
  lblLevelType = new platform::StaticText(this, 11, 98, 164, 22);
  lblLevelType->SetFont("System", 12);
  lblLevelType->SetAlignment(platform::Align::Center);
  cmdCancel = new platform::PushButton(this, 11, 132, 69, 20, "Cancel");
  cmdCancel->SetCancel(true);
  cmdCancel->Action = [this] { cmdCancel_Action(); };
  cmdSetLevel = new platform::PushButton(this, 101, 132, 87, 20, "Set Level");
  cmdSetLevel->SetDefault(true);
  cmdSetLevel->Action = [this] { cmdSetLevel_Action(); };
}

void dlgHarmonicLevel::Event_Open() {
  StartingLevel = modVars::HarmonyGameLevel;
  ChangeImage();
}

bool dlgHarmonicLevel::Event_KeyDown(const std::string&) {
  // Up is tested first, so it wins when both keys are down.
  if (platform::KeyIsDown(platform::keycode::Up))
    LevelIncrement(1);
  else if (platform::KeyIsDown(platform::keycode::Down))
    LevelIncrement(-1);
  return false;
}

void dlgHarmonicLevel::spnChordLevel_Up() {
  LevelIncrement(1);
}

void dlgHarmonicLevel::spnChordLevel_Down() {
  LevelIncrement(-1);
}

void dlgHarmonicLevel::cmdSetLevel_Action() {
  // LevelIncrement has already written the level, so just the restart is left to do. Stepping up
  // and then back to the starting level leaves the current game alone.
  if (StartingLevel != modVars::HarmonyGameLevel) {
    if (auto* game = platform::Implicit<frmHarmonicGame>::Peek()) game->RestartGame();
  }
  Close();
}

void dlgHarmonicLevel::cmdCancel_Action() {
  modVars::HarmonyGameLevel = StartingLevel;
  Close();
}

void dlgHarmonicLevel::LevelIncrement(int nStep) {
  int n = modVars::HarmonyGameLevel + nStep;
  // Stepping down from level 1 gives 0, which becomes 1 again, so the level stays put without a
  // message.
  if (n < 1) n = 1;
  int top = frmHarmonicGame::TopHLevel();
  if (top < 1) top = 1;
  // Only a climb past the best recorded level is locked: a game that rose above the table
  // may always step back down.
  if (nStep > 0 && n > 1 && n > top) {
    // With a best level of 25, a step up from 25 gives 26 and returns here before anything is
    // written; a step down from 30 to 29 passes.
    modScoring::LockedLevel();
    return;
  }
  modVars::HarmonyGameLevel = n;
  ChangeImage();
}

std::string dlgHarmonicLevel::TierName(int level) {
  static const platform::Array<const char*, 9> names = {"Two Notes",
                                                        "One Note",
                                                        "Two Notes Advanced",
                                                        "One Note Advanced",
                                                        "Intervals, ascending",
                                                        "Intervals, descending",
                                                        "Double notes",
                                                        "Combinations",
                                                        "Everything"};
  // Twelve levels share a tier: level 12 gives 11 / 12 = 0, level 13 gives 1. Level 97 reaches
  // index 8, and the clamps hold higher levels there.
  int t = (level - 1) / 12;
  if (t < 0) t = 0;
  if (t > 8) t = 8;
  return names[t];
}

void dlgHarmonicLevel::ChangeImage() {
  int level = modVars::HarmonyGameLevel;
  // Entry 0 serves the twelfth level of a tier: level 12 gives 0, level 13 gives 1. Adding 12
  // before the second remainder keeps the index in 0..11 even for a negative level.
  int v = modVars::IntervalLevelNotes[((level % 12) + 12) % 12];
  std::string nn = platform::TwoDigits(v - 1);
  cnvLevelLabel->SetBackdrop(platform::Picture::Named("imgInt" + nn));
  txtLevel->SetText(std::to_string(level));
  lblLevelType->SetText(TierName(level));
}
