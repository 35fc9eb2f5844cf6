// The game's timers, the animation speed and the roughness of its steps.
#include <algorithm>
#include <cmath>

#include "core/modVars.h"
#include "games/interval/HarmonicTiming.h"
#include "games/interval/frmHarmonicGame.h"
#include "launcher/frmMain.h"
#include "platform/base/MessageBox.h"

namespace {

namespace T = HarmonicTiming;

void SetPeriodIfChanged(platform::Timer* t, int ms) {
  if (t->Period() != ms) t->SetPeriod(ms);  // a new period would restart a running countdown
}

// Every scaled timer with its base period.
struct ScaledTimer {
  // A member pointer, so the table can exist before the form does. The timer is looked up on the
  // form when ChangeSpeed runs, which therefore needs BuildTimers to have run first.
  platform::Timer* frmHarmonicGame::*timer;
  int base;
};
// A timer missing here keeps its period at every speed, as the one-note, shut-up, bounce-delay,
// repeat-chord and cargo-undo timers do.
const ScaledTimer kScaled[] = {
    {&frmHarmonicGame::tmrMoveLabel, T::MoveLabel},
    {&frmHarmonicGame::tmrReplaceLabel, T::ReplaceLabel},
    {&frmHarmonicGame::tmrBounceBox, T::BounceBox},
    {&frmHarmonicGame::tmrDropBox, T::DropBox},
    {&frmHarmonicGame::tmrSlideBox, T::SlideBox},
    {&frmHarmonicGame::tmrTubeSpit, T::TubeSpit},
    {&frmHarmonicGame::tmrTubeYank, T::TubeYank},
    {&frmHarmonicGame::tmrMainChord, T::MainChord},
    {&frmHarmonicGame::tmrPlayInterval, T::PlayInterval},
    {&frmHarmonicGame::tmrMoveLoaded, T::MoveLoaded},
    {&frmHarmonicGame::tmrClawReturn, T::ClawReturn},
    {&frmHarmonicGame::tmrDumpTrash, T::DumpTrash},
    {&frmHarmonicGame::tmrPunchOut, T::PunchOut},
    {&frmHarmonicGame::tmrPunchBack, T::PunchBack},
    {&frmHarmonicGame::tmrTrashPlop, T::TrashPlop},
    {&frmHarmonicGame::tmrMoveCargo, T::MoveCargo},
    {&frmHarmonicGame::tmrReplaceCargo, T::ReplaceCargo},
    {&frmHarmonicGame::tmrLoadCargo, T::LoadCargo},
    {&frmHarmonicGame::tmrSpitLabel, T::SpitLabel},
};

}  // namespace

// Binds one of the form's methods to a new timer. The action keeps a bare pointer to the form, so
// it must not run after the form is gone.
platform::Timer* frmHarmonicGame::MakeTimer(int periodMs, void (frmHarmonicGame::*step)()) {
  auto* t = new platform::Timer(this, periodMs);
  t->Action = [this, step] { (this->*step)(); };
  return t;
}

void frmHarmonicGame::BuildTimers() {
  using G = frmHarmonicGame;
  tmrMoveLabel = MakeTimer(T::MoveLabel, &G::LabelMover);
  tmrBounceBox = MakeTimer(T::BounceBox, &G::BounceBox);
  tmrDropBox = MakeTimer(T::DropBox, &G::DropBox);
  tmrPlayInterval = MakeTimer(T::PlayInterval, &G::PlayInterval);
  tmrSlideBox = MakeTimer(T::SlideBox, &G::SlideBox);
  tmrMainChord = new platform::Timer(this, T::MainChord);
  tmrMainChord->Action = [this] {
    // Switched off before the box drops, so the chord's wait happens once and does not repeat.
    tmrMainChord->SetMode(platform::Timer::Off);
    DropBox();
  };
  tmrReplaceLabel = MakeTimer(T::ReplaceLabel, &G::LabelReplace);
  tmrMoveLoaded = MakeTimer(T::MoveLoaded, &G::MoveLoaded);
  tmrClawReturn = MakeTimer(T::ClawReturn, &G::ClawReturn);
  tmrTubeSpit = MakeTimer(T::TubeSpit, &G::TubeSpit);
  // Spit and yank share one step method, as the two punch timers do further down. Separate timers
  // let each direction have its own period.
  tmrTubeYank = MakeTimer(T::TubeYank, &G::TubeSpit);
  tmrDumpTrash = MakeTimer(T::DumpTrash, &G::DumpTrash);
  tmrMoveCargo = MakeTimer(T::MoveCargo, &G::CargoMover);
  tmrReplaceCargo = MakeTimer(T::ReplaceCargo, &G::CargoReplace);
  tmrLoadCargo = MakeTimer(T::LoadCargo, &G::LoadCargo);
  tmrSpitLabel = MakeTimer(T::SpitLabel, &G::SpitLabel);
  tmrPunchOut = MakeTimer(T::PunchLayout, &G::PunchOut);
  tmrPunchBack = MakeTimer(T::PunchLayout, &G::PunchOut);
  tmrTrashPlop = MakeTimer(T::PunchLayout, &G::TrashPlop);
  tmrOneNoteDelay = new platform::Timer(this, T::OneNoteDelay);
  tmrOneNoteDelay->Action = [this] {
    platform::Implicit<frmMain>::Get().StopMainNotes();
    SlideBox();
  };
  tmrShutUp = MakeTimer(T::ShutUp, &G::StopIntervals);
  tmrBounceDelay = new platform::Timer(this, T::BounceDelay);
  tmrBounceDelay->Action = [this] {
    // The cadence is silenced and the box set back to its plain picture without the lid before the
    // bounce begins.
    platform::Implicit<frmMain>::Get().StopMainNotes();
    cnvLid->SetVisible(false);
    cnvBoxMain->SetBackdrop("imgBox");
    BounceBox();
  };
  tmrRepeatChord = new platform::Timer(this, T::RepeatChord);
  tmrRepeatChord->Action = [this] { ChordBox(false); };
  tmrCargoUndo = MakeTimer(T::CargoUndo, &G::CargoUndo);
}

// Turns the speed step into a factor for the periods, where a larger one means slower: -10 gives
// 1/11, -1 gives 1/2, 0 gives 1, 1 gives about 1.11 and 9 gives 2. Step 10 returns early, which
// keeps the division below from meeting zero.
double frmHarmonicGame::GetSpeed() const {
  int s = std::clamp(modVars::HarmonyAnimSpeed, T::FastestSpeed, T::SlowestSpeed);
  if (s >= T::SlowestSpeed) return T::SlowestFactor;
  if (s >= 1) return 1.0 + 1.0 / (10 - s);
  if (s == 0) return 1.0;
  return 1.0 / (-s + 1);
}

int frmHarmonicGame::Scaled(int baseMs) const {
  // The fraction is cut off and the result held to at least 1 ms: a base of 10 at speed -10 comes
  // to 0.9, which would otherwise become a period of 0.
  return std::max(1, static_cast<int>(baseMs * GetSpeed()));
}

void frmHarmonicGame::ChangeSpeed() {
  // A step past either end is answered once; a stored value out of range is simply held in.
  if (modVars::HarmonyAnimSpeed == T::SlowestSpeed + 1)
    platform::MsgBox("That's as slow as it gets!");
  else if (modVars::HarmonyAnimSpeed == T::FastestSpeed - 1)
    platform::MsgBox("That's as fast as it gets! ");
  // Clamped only after the two tests above, which need to see the step past the end.
  modVars::HarmonyAnimSpeed =
      std::clamp(modVars::HarmonyAnimSpeed, T::FastestSpeed, T::SlowestSpeed);
  for (const ScaledTimer& s : kScaled) SetPeriodIfChanged(this->*s.timer, Scaled(s.base));
  // Has to follow the loop, which has just given the slide and main chord timers their full scaled
  // periods without the chord share.
  ApplyChordSpeed();
}

void frmHarmonicGame::ApplyChordSpeed() {
  double share = modVars::HarmonyChordSpeed ? T::FastChordShare : 1.0;
  // At speed 0 with fast chords the slide goes from 60 to 30 ms, and the main chord below from 750
  // to 375.
  SetPeriodIfChanged(tmrSlideBox, std::max(1, static_cast<int>(Scaled(T::SlideBox) * share)));
  SetPeriodIfChanged(tmrMainChord, std::max(1, static_cast<int>(Scaled(T::MainChord) * share)));
}

void frmHarmonicGame::ChangeRuf(int r) {
  // anything but smooth is rough: other multipliers would stretch or reverse every step
  modVars::HarmonyAnimRuf = r == 1 ? 1 : 2;
  // Both marks follow the stored value, so exactly one of them is checked.
  mnuAnimSmooth->SetChecked(modVars::HarmonyAnimRuf == 1);
  mnuAnimRuf->SetChecked(modVars::HarmonyAnimRuf != 1);
}

// Rough animation doubles the step: 10 pixels become 20 a tick, while the timer periods stay as
// they are.
int frmHarmonicGame::Mov(int n) const {
  return n * modVars::HarmonyAnimRuf;
}
