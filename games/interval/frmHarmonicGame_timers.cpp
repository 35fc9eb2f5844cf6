// The game's timers, the animation speed and the roughness of its steps.
#include <algorithm>
#include <cmath>

#include "core/modVars.h"
#include "games/interval/Timing.h"
#include "games/interval/frmHarmonicGame.h"
#include "launcher/frmMain.h"
#include "platform/base/MessageBox.h"

namespace {

namespace T = interval::timing;

void SetPeriodIfChanged(platform::Timer* t, int ms) {
  if (t->Period() != ms) t->SetPeriod(ms);  // a new period would restart a running countdown
}

// Every scaled timer with its base period.
struct ScaledTimer {
  // A pointer to member, so the table can be constant and be applied to whichever form runs
  // ChangeSpeed.
  platform::Timer* frmHarmonicGame::*timer;
  int base;
};
// A timer missing here keeps its period at every animation speed, as the chord, bounce and shut-up
// delays do. A new timer for a movement needs a row.
const ScaledTimer kScaled[] = {
    {&frmHarmonicGame::tmrMoveLabel, T::kMoveLabelMs},
    {&frmHarmonicGame::tmrReplaceLabel, T::kReplaceLabelMs},
    {&frmHarmonicGame::tmrBounceBox, T::kBounceBoxMs},
    {&frmHarmonicGame::tmrDropBox, T::kDropBoxMs},
    {&frmHarmonicGame::tmrSlideBox, T::kSlideBoxMs},
    {&frmHarmonicGame::tmrTubeSpit, T::kTubeSpitMs},
    {&frmHarmonicGame::tmrTubeYank, T::kTubeYankMs},
    {&frmHarmonicGame::tmrMainChord, T::kMainChordMs},
    {&frmHarmonicGame::tmrPlayInterval, T::kPlayIntervalMs},
    {&frmHarmonicGame::tmrMoveLoaded, T::kMoveLoadedMs},
    {&frmHarmonicGame::tmrClawReturn, T::kClawReturnMs},
    {&frmHarmonicGame::tmrDumpTrash, T::kDumpTrashMs},
    {&frmHarmonicGame::tmrPunchOut, T::kPunchOutMs},
    {&frmHarmonicGame::tmrPunchBack, T::kPunchBackMs},
    {&frmHarmonicGame::tmrTrashPlop, T::kTrashPlopMs},
    {&frmHarmonicGame::tmrMoveCargo, T::kMoveCargoMs},
    {&frmHarmonicGame::tmrReplaceCargo, T::kReplaceCargoMs},
    {&frmHarmonicGame::tmrLoadCargo, T::kLoadCargoMs},
    {&frmHarmonicGame::tmrSpitLabel, T::kSpitLabelMs},
};

}  // namespace

// The action holds the form's address, so it must not fire once the form is gone.
platform::Timer* frmHarmonicGame::MakeTimer(int periodMs, void (frmHarmonicGame::*step)()) {
  auto* t = new platform::Timer(this, periodMs);
  t->Action = [this, step] { (this->*step)(); };
  return t;
}

// Has to run before ChangeSpeed or any movement, which use these pointers without a check. The
// tube and the glove have two timers each on one method, and that method reads its phase from
// which of the two is running.
void frmHarmonicGame::BuildTimers() {
  using G = frmHarmonicGame;
  tmrMoveLabel = MakeTimer(T::kMoveLabelMs, &G::LabelMover);
  tmrBounceBox = MakeTimer(T::kBounceBoxMs, &G::BounceBox);
  tmrDropBox = MakeTimer(T::kDropBoxMs, &G::DropBox);
  tmrPlayInterval = MakeTimer(T::kPlayIntervalMs, &G::PlayInterval);
  tmrSlideBox = MakeTimer(T::kSlideBoxMs, &G::SlideBox);
  tmrMainChord = new platform::Timer(this, T::kMainChordMs);
  tmrMainChord->Action = [this] {
    // Off before the drop, so this repeating timer acts once for each start.
    tmrMainChord->SetMode(platform::Timer::Off);
    DropBox();
  };
  tmrReplaceLabel = MakeTimer(T::kReplaceLabelMs, &G::LabelReplace);
  tmrMoveLoaded = MakeTimer(T::kMoveLoadedMs, &G::MoveLoaded);
  tmrClawReturn = MakeTimer(T::kClawReturnMs, &G::ClawReturn);
  tmrTubeSpit = MakeTimer(T::kTubeSpitMs, &G::TubeSpit);
  tmrTubeYank = MakeTimer(T::kTubeYankMs, &G::TubeSpit);
  tmrDumpTrash = MakeTimer(T::kDumpTrashMs, &G::DumpTrash);
  tmrMoveCargo = MakeTimer(T::kMoveCargoMs, &G::CargoMover);
  tmrReplaceCargo = MakeTimer(T::kReplaceCargoMs, &G::CargoReplace);
  tmrLoadCargo = MakeTimer(T::kLoadCargoMs, &G::LoadCargo);
  tmrSpitLabel = MakeTimer(T::kSpitLabelMs, &G::SpitLabel);
  // The glove and plop timers begin with a common period; ChangeSpeed gives them their own scaled
  // ones.
  tmrPunchOut = MakeTimer(T::kPunchLayoutMs, &G::PunchOut);
  tmrPunchBack = MakeTimer(T::kPunchLayoutMs, &G::PunchOut);
  tmrTrashPlop = MakeTimer(T::kPunchLayoutMs, &G::TrashPlop);
  tmrOneNoteDelay = new platform::Timer(this, T::kOneNoteDelayMs);
  tmrOneNoteDelay->Action = [this] {
    platform::Implicit<frmMain>::Get().StopMainNotes();
    SlideBox();
  };
  tmrShutUp = MakeTimer(T::kShutUpMs, &G::StopIntervals);
  tmrBounceDelay = new platform::Timer(this, T::kBounceDelayMs);
  // Closes a repeated box again before it bounces, with the last chord silenced first.
  tmrBounceDelay->Action = [this] {
    platform::Implicit<frmMain>::Get().StopMainNotes();
    cnvLid->SetVisible(false);
    cnvBoxMain->SetBackdrop("imgBox");
    BounceBox();
  };
  tmrRepeatChord = new platform::Timer(this, T::kRepeatChordMs);
  tmrRepeatChord->Action = [this] { ChordBox(false); };
  tmrCargoUndo = MakeTimer(T::kCargoUndoMs, &G::CargoUndo);
}

// The result multiplies periods, so above 1 is slower. Within the allowed range, 5 gives 1.2, 0
// gives 1 and -3 gives 0.25.
double frmHarmonicGame::GetSpeed() const {
  int s = std::clamp(modVars::HarmonyAnimSpeed, T::kFastestSpeed, T::kSlowestSpeed);
  if (s >= T::kSlowestSpeed) return T::kSlowestFactor;
  if (s >= 1) return 1.0 + 1.0 / (10 - s);
  if (s == 0) return 1.0;
  return 1.0 / (-s + 1);
}

// Drops the fraction but never goes below 1 ms: a base of 50 at factor 0.25 gives 12.
int frmHarmonicGame::Scaled(int baseMs) const {
  return std::max(1, static_cast<int>(baseMs * GetSpeed()));
}

void frmHarmonicGame::ChangeSpeed() {
  // A step past either end is answered once; a stored value out of range is simply held in.
  if (modVars::HarmonyAnimSpeed == T::kSlowestSpeed + 1)
    platform::MsgBox("That's as slow as it gets!");
  else if (modVars::HarmonyAnimSpeed == T::kFastestSpeed - 1)
    platform::MsgBox("That's as fast as it gets! ");
  modVars::HarmonyAnimSpeed =
      std::clamp(modVars::HarmonyAnimSpeed, T::kFastestSpeed, T::kSlowestSpeed);
  // The table gives tmrSlideBox and tmrMainChord their plain periods, so ApplyChordSpeed must come
  // after it to put the chord share back.
  for (const ScaledTimer& s : kScaled) SetPeriodIfChanged(this->*s.timer, Scaled(s.base));
  ApplyChordSpeed();
}

// Works from the base periods, not the current ones, so repeated calls don't shorten them further.
// SlideBox sets its own period again at the start of each slide.
void frmHarmonicGame::ApplyChordSpeed() {
  double share = modVars::HarmonyChordSpeed ? T::kFastChordShare : 1.0;
  SetPeriodIfChanged(tmrSlideBox, std::max(1, static_cast<int>(Scaled(T::kSlideBoxMs) * share)));
  SetPeriodIfChanged(tmrMainChord, std::max(1, static_cast<int>(Scaled(T::kMainChordMs) * share)));
}

void frmHarmonicGame::ChangeRuf(int r) {
  // anything but smooth is rough: other multipliers would stretch or reverse every step
  modVars::HarmonyAnimRuf = r == 1 ? 1 : 2;
  mnuAnimSmooth->SetChecked(modVars::HarmonyAnimRuf == 1);
  mnuAnimRuf->SetChecked(modVars::HarmonyAnimRuf != 1);
}

// Every step length goes through here. Rough doubles the distance per tick and leaves the periods
// alone, so a step of 3 becomes 6 and things also move faster. Steps can therefore overshoot,
// which is why the movers stop at exact limits.
int frmHarmonicGame::Mov(int n) const {
  return n * modVars::HarmonyAnimRuf;
}
