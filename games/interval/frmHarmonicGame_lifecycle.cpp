// Opening and closing the window, the start switch, the keyboard, and starting and ending games.
#include "core/FileRules.h"
#include "core/modInputOutput.h"
#include "core/modLookups.h"
#include "core/modLookupsFiles.h"
#include "core/modScores.h"
#include "core/modVars.h"
#include "games/interval/dlgHarmonicScoreNew.h"
#include "games/interval/frmHarmonicGame.h"
#include "launcher/frmMain.h"
#include "platform/base/MessageBox.h"

namespace {

constexpr int kOffscreenLeft = 780;  // parked bonus text, right of the 771-pixel window

}  // namespace

// The order carries weight. The scores are read before TopHLevel looks at the levels, and
// ChangeLevel comes before ChangeGame, whose RestartGame applies the current level again.
// ResetVars runs last and leaves counters, score and claws at their starting values.
void frmHarmonicGame::Event_Open() {
  bool benchmarked = false;
  for (int kind = 0; kind <= 5; ++kind)
    if (modLookups::CheckForBenchesH(kind)) benchmarked = true;
  platform::Implicit<frmMain>::Get().Hide();
  SetBackColor(modVars::BC);
  modInputOutput::IOHarmonicScores(false);

  int level;
  if (modVars::HarmonyRememberLevel) {
    mnuHRemember->SetChecked(true);
    level = TopHLevel();
  } else {
    // Without the remembered level, play starts at the foot of the highest tier reached, twelve
    // levels to a tier: a top of 29 gives t = 2 and level 25. A top of 0 gives level 1, because -1
    // / 12 is 0.
    int t = (TopHLevel() - 1) / 12;
    level = t * 12 + 1;
  }
  // TopHLevel returns 0 when no level is stored, and the remembered branch passes that on as it
  // is.
  if (level < 1) level = 1;
  ChangeLevel(level);
  ChangeGame(modVars::HarmonyGameType);
  TrashBoxes.fill(-1);
  mnuMessages->SetChecked(true);
  mnuHInstRandy->SetChecked(modVars::bHarmonyInstRandy);
  // a stored instrument 2 is a choice made in the dialog, not a request to show it again
  if (modVars::HarmonyInst == 2)
    ShowInstrument();
  else
    ChangeHInstrument(modVars::HarmonyInst);
  mnuSlow->SetChecked(!modVars::HarmonyChordSpeed);
  mnuFast->SetChecked(modVars::HarmonyChordSpeed);
  ChangeSpeed();
  // FlightStep divides by this value, so 0 must not get through.
  if (modVars::HarmonyAnimRuf == 0) modVars::HarmonyAnimRuf = 1;
  ChangeRuf(modVars::HarmonyAnimRuf);
  if (modVars::HarmonyChordSpeed) ChangeChordSpeed(true);

  if (benchmarked) {
    mnuTest->SetText("Benchmarks...");
  } else {
    mnuTest->SetText("Create Benchmark...");
    if (!modVars::HarmonyPretestShown) {
      platform::MsgBox(std::string("Welcome to Quarrow!") + "\r\r" +
                       "Please start by creating a benchmark," + "\r" +
                       "available under the Game menu." + "\r\r" +
                       "This will help you measure what you have learned.");
      modVars::HarmonyPretestShown = true;
    }
  }
  ResetVars();
}

void frmHarmonicGame::Event_Close() {
  FileRules::SaveTogether([] {
    modInputOutput::IOHarmonicScores(true);
    modInputOutput::IOPrefs(true);
  });
  // the cadence sounds on the launcher's player, which stays: a chord cut off mid-box ends here
  if (frmMain* m = platform::Implicit<frmMain>::Peek()) m->StopMainNotes();
}

void frmHarmonicGame::Event_EnableMenuItems() {
  mnuHSpeed->SetEnabled(true);
}

bool frmHarmonicGame::Event_KeyDown(const std::string& key) {
  if (platform::ControlKeyDown() || platform::OptionKeyDown()) return false;
  // N starts a box only when none is in play, and returns before the pitch keys are compared.
  if (modLookups::TextEquals(key, "N") && !BoxInPlay) {
    NextBox();
    return false;
  }
  if (platform::KeyIsDown(platform::keycode::Backspace) || platform::KeyIsDown(117)) {
    // Undo needs a first note already placed and a box that is waiting, so cargo in flight can't
    // be pulled back.
    if (NoteGuess[0] >= 0 && bLabelReady) CargoUndo();
    return false;
  }
  int match = -1;
  // There is no break, so if a key were listed twice the later slot would win.
  for (int k = 0; k < 12; ++k)
    if (modLookups::TextEquals(key, modVars::sPitchKeys[k])) match = k;
  if (match < 0) return false;
  // Slot 0 is the key note, answered as 12, so it maps to the last tile, index 11. The other slots
  // move down by one: slot 5 selects tile 4.
  int tile = match == 0 ? 11 : match - 1;
  if (bHGameOn && bLabelReady) SelectLabel(tile);
  return false;
}

// --- the start switch

bool frmHarmonicGame::cnvSwitch_MouseDown(int, int) {
  // The switch is dead while a load is rolling out or trash is being dumped.
  if (tmrMoveLoaded->Mode() != platform::Timer::Off || tmrDumpTrash->Mode() != platform::Timer::Off)
    return false;
  // The picture changes on the press already, and cnvSwitch_MouseUp reads it to learn what was
  // asked for.
  if (cnvSwitch->Backdrop() == platform::Picture::Named("imgSwitchOn"))
    cnvSwitch->SetBackdrop("imgSwitchAuto");
  else
    cnvSwitch->SetBackdrop("imgSwitchOn");
  return true;
}

void frmHarmonicGame::cnvSwitch_MouseUp(int x, int y) {
  // Read before the check mark can change below, since it decides which picture to go back to.
  bool wasAuto = mnuAutoInterval->Checked();
  if (modLookups::CheckMouseUp(cnvSwitch->Height(), cnvSwitch->Width(), x, y)) {
    if (cnvSwitch->Backdrop() == platform::Picture::Named("imgSwitchAuto")) {
      mnuAutoInterval->SetChecked(true);
    } else if (cnvSwitch->Backdrop() == platform::Picture::Named("imgSwitchOn")) {
      // Pressing ON while a box is under way starts nothing; it only ends auto play.
      bool busy = (bHGameOn && bLabelReady) || cnvBoxMain->Visible() ||
                  tmrMoveLoaded->Mode() != platform::Timer::Off;
      if (busy) {
        mnuAutoInterval->SetChecked(false);
      } else if (!BoxInPlay) {
        // Set before NextBox, so a game started while auto play is checked shows the auto
        // position.
        cnvSwitch->SetBackdrop(wasAuto ? "imgSwitchAuto" : "imgSwitchOn");
        NextBox();
        // the scene was still being cleared: nothing started, so the switch goes back
        if (!BoxInPlay) cnvSwitch->SetBackdrop(wasAuto ? "imgSwitchAuto" : "imgSwitchOff");
      }
    }
  } else {
    cnvSwitch->SetBackdrop(wasAuto ? "imgSwitchAuto" : "imgSwitchOff");
  }
}

// --- games

void frmHarmonicGame::ChangeGame(int gameType) {
  bHGameOn = false;
  int old = modVars::HarmonyGameType;
  modVars::HarmonyGameType = gameType;
  // TopHLevel looks up the levels of HarmonyGameType, so the new type has to be stored first.
  int level = TopHLevel();
  if (!modVars::HarmonyRememberLevel) level = (level - 1) / 12 * 12 + 1;
  if (gameType != old) ChangeLevel(level < 1 ? 1 : level);
  iHarmonicKey = 60;
  RestartGame();
}

void frmHarmonicGame::GameOver() {
  txtGameOver->SetVisible(true);
  const int t = modVars::HarmonyGameType;
  modVars::HarmonyGamesPlayed[t] += 1;
  RestartGame();
  // Entry 9 is the score to beat, and an equal score does not open the dialog.
  if (modScores::iHarmonicScores[t][9] < HarmonicScore)
    platform::Implicit<dlgHarmonicScoreNew>::Get().ShowModal();
}

void frmHarmonicGame::RestartGame() {
  // A drop still settling after a punch ends first, so the pile is still when it is dumped
  // and the next game starts with nothing of this one under way.
  PunchTwo = false;
  // The plop is run to its end in this loop instead of on its timer; the guard caps it at 1000
  // rounds so the window can't hang.
  for (int guard = 0; tmrTrashPlop->Mode() != platform::Timer::Off && guard < 1000; ++guard)
    TrashPlop();
  // Five rejected boxes mean the game was lost, so no notice is needed. Otherwise a single visible
  // box inside the window is enough to show it, once.
  if (PileRejected < 5) {
    for (int i = 0; i <= CountBox; ++i) {
      platform::Canvas* b = cnvBox[static_cast<std::size_t>(i)];
      if (b->Visible() && b->Left() < 775 && b->Top() < 535) {
        platform::MsgBox("The game will now restart.");
        break;
      }
    }
  }
  // Must be cleared before MoveLoaded is called below: with it set, clearing the belt would pay
  // the full-load bonus and could raise the level.
  bHGameOn = false;
  txtDouble->SetVisible(false);
  txtDouble2->SetVisible(false);
  txtBonus->SetLeft(kOffscreenLeft);
  txtBonus2->SetVisible(false);
  bool loaded = false;
  for (int i = 0; i <= CountBox; ++i) {
    platform::Canvas* b = cnvBox[static_cast<std::size_t>(i)];
    if (b->Visible() && b->Left() >= LocationLefts[5]) loaded = true;
  }
  if (loaded) {
    // Four rows make MoveLoaded treat whatever stands on the belt as a full load, so it travels
    // the long distance and leaves the window.
    PileLoadedRows = 4;
    MoveLoaded();
  }
  if (PileRejected == 5)
    PunchOut();
  else
    DumpTrash();
  ChangeLevel(modVars::HarmonyGameLevel);
  txtMessage->SetText("Click the ON switch to begin.");
  cnvSwitch->SetBackdrop("imgSwitchOff");
  StopIntervals();
}

void frmHarmonicGame::ResetVars() {
  iLabelMoved = -1;
  bLabelReady = false;
  PileRejected = 0;
  PileLoaded = 0;
  LoadCycle = 0;
  bHGameOn = false;
  HarmonicScore = 0;
  txtScore->SetText("0");
  NoteGuess = {-1, -1};
  iRepeatCycle = -1;
  // Lefts and tops are paired by index. BounceBox uses top 3 (201) to tell the waiting place from
  // the piles, and left 5 (464) is where boxes count as loaded. The last top lies just below the
  // window.
  LocationLefts = {17, 132, 232, 332, 196, 464, 287};
  LocationTops = {17, 54, 92, 201, 460, 460, Height() + 5};
  cnvClaw[0]->SetTop(-80);
  cnvClaw[1]->SetTop(-80);
  // Uses LocationLefts, so it has to follow the assignment above. The offsets 2 and 26 keep the
  // two halves 24 pixels apart, as in BuildControls.
  cnvClaw[0]->SetLeft(LocationLefts[0] + 2);
  cnvClaw[1]->SetLeft(LocationLefts[0] + 26);
  txtBonus->SetLeft(kOffscreenLeft);
  txtGameOver->SetVisible(false);
}
