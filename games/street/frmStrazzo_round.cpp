// Opening and closing the street window, GO and the round cycle: a game's start, the draw of
// the eggs, the judging of a GO, leaving the game mode, the pitch switch and the instrument.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/modInputOutput.h"
#include "core/modLookups.h"
#include "core/modScores.h"
#include "core/modVars.h"
#include "games/street/Timing.h"
#include "games/street/frmStrazzo.h"
#include "launcher/frmMain.h"
#include "platform/base/Array.h"
#include "platform/base/Random.h"

namespace {

// Gives a reference, so assigning to Level(p) changes the stored score table itself.
int& Level(int p) {
  return modScores::iStzLevels[p];
}

}  // namespace

void frmStrazzo::Event_Open() {
  InitPitchStz();
}

void frmStrazzo::Event_Close() {
  modInputOutput::IOPrefs(true);
}

bool frmStrazzo::Event_KeyDown(const std::string& key) {
  StzPressKey(key);
  return false;
}

bool frmStrazzo::cnvGo_MouseDown(int, int) {
  // The rules for GO are tested on the press only; the release checks just where the mouse is.
  if (!VerifyGoBut()) return false;
  cnvGo->SetBackdrop(welGo[1].Image());
  return true;
}

void frmStrazzo::cnvGo_MouseUp(int x, int y) {
  cnvGo->SetBackdrop(welGo[0].Image());
  if (modLookups::CheckMouseUp(cnvGo->Height(), cnvGo->Width(), x, y)) GoButton();
}

// Brings the saved settings into range, sets the menu marks to match and builds the sound tables.
// It needs the item pointers from BuildMenus.
void frmStrazzo::InitPitchStz() {
  SetBackColor(modVars::BC);
  modInputOutput::IOPitchScores(false);
  // Every table below is indexed by the pitch class.
  modVars::iStzCurrentPitch = std::clamp(modVars::iStzCurrentPitch, 0, 11);
  mnuStzAnim->SetChecked(modVars::bStzAnimOff);
  PlaySpeedChg(modVars::iStzSpeed);
  const int p = modVars::iStzCurrentPitch;
  // The current level may not exceed the one reached for this pitch: with 5 reached, a current
  // level of 8 becomes 5. A pitch at 0 gives 0 here, which is raised to 1 further down.
  if (Level(p) < modVars::iStzCurrentLevel) modVars::iStzCurrentLevel = Level(p);
  // Turns the saved instrument back into a menu mode: 1 or less is Piano, 25 is Guitar, any other
  // number is Other Instrument. The random flag goes before all of these.
  int mode = 2;
  if (modVars::bStzInstRand)
    mode = 3;
  else if (modVars::iStzInstrument <= 1)
    mode = 0;
  else if (modVars::iStzInstrument == 25)
    mode = 1;
  InstrumentPick(mode);
  StzImgReset();
  Refresh();
  if (Level(0) < 1) Level(0) = 1;
  if (modVars::iStzCurrentLevel < 1) modVars::iStzCurrentLevel = 1;
  MakeStreetNum(modVars::iStzCurrentLevel);
  EggReset();
  ScoreShow();
  // The order matters from here on: BuildQrySounds uses the beat, the chord tables and the query
  // names, so all three must be ready before it.
  iOneBeat = street::timing::kBeatTicks;
  BuildMIDIMelodies();
  BuildChords();
  BuildQryNames();
  BuildQrySounds();
  BuildMelodyWords();
  if (auto* m = platform::Implicit<frmMain>::Peek()) m->Hide();
}

void frmStrazzo::GoButton() {
  if (bStzGameOn)
    EggSubmit();
  else
    GameStart();
}

// Outside a game only a running timer holds GO back. In a game the target must have been played,
// and every egg too, until the first GO on these eggs sets bStatShot; later tries need no second
// hearing.
bool frmStrazzo::VerifyGoBut() {
  bool allowed = !AnyTimersOn();
  if (!bStzGameOn) return allowed;
  if (!bTargPlayed) return false;
  if (allowed && !bStatShot) {
    for (bool played : bOneEgg) {
      if (played) continue;
      allowed = false;
      lblMessages->SetText("Please listen to all the eggs before you GO.");
    }
  }
  return allowed;
}

bool frmStrazzo::AnyTimersOn() const {
  return tmrHandFlash->Mode() != platform::Timer::Off || tmrWalk->Mode() != platform::Timer::Off ||
         tmrStzPlayer->Mode() != platform::Timer::Off;
}

void frmStrazzo::GameStart() {
  bStzGameOn = true;
  iGameChix = {};
  ChickReset();
  // The pitch and its level must be settled before ScoreReset draws the street sign and EggPop
  // chooses the sounds.
  GiveRandPitch();
  ScoreReset();
  EggPop();
  // Comes after EggPop, which writes a message of its own.
  lblMessages->SetText("Click the colored egg to hear the target.");
}

void frmStrazzo::GiveRandPitch() {
  // Starting with pitch 0 keeps the list from ever being empty, so the draw has a valid range.
  std::vector<int> list = {0};
  for (int p = 0; p < 12; ++p)
    if (Level(p) >= 1) list.push_back(p);
  const int r = modVars::XX.InRange(0, static_cast<int>(list.size()) - 1);
  const int pick = list[static_cast<std::size_t>(r)];
  if (!modVars::bStzPitchRand) return;
  modVars::iStzCurrentPitch = pick;
  modVars::iStzCurrentLevel = Level(pick);
}

void frmStrazzo::EggPop() {
  EggClear();
  // Eggs from n on hold the target before the shuffle: 4 gives one egg, 1 gives four, and both 0
  // and -1 give all five. At least one egg therefore always holds it.
  const int n = modVars::XX.InRange(-1, 4);
  platform::Array<bool, 5> holds{};
  for (int i = 0; i < 5; ++i) holds[i] = i >= n;
  platform::Shuffle(holds.begin(), holds.end(), modVars::XX);
  const int p = modVars::iStzCurrentPitch;
  cnvEggBut[5]->SetBackdrop(welEggUp[p].Image());
  iEggColor[5] = p;
  for (int i = 0; i < 5; ++i) {
    // 12 lies just past the pitch classes 0 to 11 and stands for an egg that should stay
    // uncolored.
    iEggAnswers[i] = holds[i] ? p : 12;
    EggSdChoose(holds[i], i);
    bStatShot = false;
    bOneEgg[i] = false;
  }
  lblMessages->SetText("Click the eggs to hear their sounds.");
}

// Example with pitch 3: answers 3, 3, 12, 12, 12 against colors 3, 12, 3, 12, 12 give three
// correct, one miss and one false alarm.
void frmStrazzo::EggSubmit() {
  const int p = modVars::iStzCurrentPitch;
  int correct = 0, misses = 0, falseAlarms = 0;
  for (std::size_t i = 0; i < 5; ++i) {
    if (iEggAnswers[i] == iEggColor[i])
      ++correct;
    else if (iEggAnswers[i] == p)
      ++misses;
    else
      ++falseAlarms;
  }
  // Only the first GO on a set of eggs counts for the statistics; corrections on later tries do
  // not.
  if (!bStatShot) {
    modScores::iStzStatShot[0] += misses;
    modScores::iStzStatShot[1] += falseAlarms;
    modScores::iStzStatShot[2] += correct;
  }
  bStatShot = true;
  iTriesLeft -= 1;
  iChikTryCount += 1;
  // The chick's place follows the number of correct eggs. At place 2 with three correct it walks
  // one step forward and scores 1; with one correct it walks one step back and no points are
  // added.
  const int delta = correct - iChickPosition;
  if (delta == 0) {
    HandFlash();
    ScoreShow();
    lblMessages->SetText("Color the eggs that play the target pitch.");
    if (iTriesLeft == 0) GameEnd(false);
    return;
  }
  if (delta > 0) ScoreAdd(delta);
  iChickWalkDir = delta > 0 ? 1 : -1;
  iChickWalkSpc = std::abs(delta);
  ChickWalk();
}

void frmStrazzo::ScoreReset() {
  iGameScore = 0;
  iTriesLeft = 10;
  MakeStreetNum(modVars::iStzCurrentLevel);
  bStatShot = false;
  modScores::iStzStatShot = {0, 0, 0};
  iChikTryCount = 0;
  ScoreShow();
}

void frmStrazzo::ScoreShow() {
  MakeStreetNum(modVars::iStzCurrentLevel);
  lblSkor[0]->SetText(std::to_string(iGameScore));
  lblSkor[1]->SetText(std::to_string(iTriesLeft));
  lblSkor[2]->SetText(std::to_string(modScores::iStzChix[modVars::iStzCurrentPitch]));
}

void frmStrazzo::GameZap(bool bFull) {
  // A game left unfinished is not recorded: its crossings do not count toward a level.
  if (bFull && bStzGameOn) DropGameChix();
  MakeStreetNum(modVars::iStzCurrentLevel);
  bStzGameOn = false;
  EggReset();
  cnvBrush->SetBackdrop("imgBrushOff");
  bTargPlayed = false;
  if (bFull) {
    // A game ended from a menu: its walk or flash must not go on to score or record anything.
    StopWalkAndFlash();
    ChickZap();
    ScoreReset();
  }
  lblMessages->SetText("Click GO\nto start!");
}

// The counters go back to 0 along with the timers, so no steps are left over for the next walk.
// The sound player is left alone and runs to its own end.
void frmStrazzo::StopWalkAndFlash() {
  tmrWalk->SetMode(platform::Timer::Off);
  tmrHandFlash->SetMode(platform::Timer::Off);
  iChickWalkSpc = 0;
  iChickWalkCycle = 0;
  iFlashCycle = 0;
  cnvChikWalk->SetVisible(false);
  cnvWalk[0]->SetVisible(true);
  cnvWalk[1]->SetVisible(false);
}

void frmStrazzo::DropGameChix() {
  // Ten crossings with three from this game become seven, and the total never falls below 0.
  // Clearing iGameChix afterwards keeps a second call from subtracting them again.
  for (std::size_t p = 0; p < iGameChix.size(); ++p)
    modScores::iStzChix[p] = std::max(0, modScores::iStzChix[p] - iGameChix[p]);
  iGameChix = {};
}

void frmStrazzo::PitchSwitch() {
  const int p = modVars::iStzCurrentPitch;
  if (Level(p) != 0) {
    modVars::iStzCurrentLevel = Level(p);
  } else {
    // A pitch not played before starts at level 1, which also puts it among those GiveRandPitch
    // can draw.
    Level(p) = 1;
    modVars::iStzCurrentLevel = 1;
  }
  ScoreReset();
  modInputOutput::IOPrefs(true);
}

// The mode must be 0 to 3, as it indexes the menu items directly.
void frmStrazzo::InstrumentPick(int mode) {
  for (auto* m : mnuStzInst) m->SetChecked(false);
  if (mode == 0) modVars::iStzInstrument = 1;
  if (mode == 1) modVars::iStzInstrument = 25;
  if (mode == 2) {
    // Instruments count from 1 and the name list from 0, so instrument 25 reads entry 24. The
    // clamp keeps a number out of range from reading past the list.
    const int k = std::clamp(modVars::iStzInstrument, 1, Counts::kInstruments) - 1;
    mnuStzInst[2]->SetText(modVars::sInstrumentList[k] + "...");
  }
  mnuStzInst[mode]->SetChecked(true);
  if (mode <= 2) {
    notStrazzo.SetInstrument(modVars::iStzInstrument);
    modVars::bStzInstRand = false;
  } else {
    modVars::bStzInstRand = true;
  }
  modInputOutput::IOPrefs(true);
}
