// The box's road through the factory: the claw or the tube, the belts, the piles; the cadence
// chords on the upper belts; what follows once everything stands still.
#include <algorithm>

#include "core/modVars.h"
#include "games/interval/Timing.h"
#include "games/interval/frmHarmonicGame.h"
#include "launcher/frmMain.h"
#include "platform/base/MessageBox.h"

namespace {

namespace T = interval::timing;

frmMain& Main() {
  return platform::Implicit<frmMain>::Get();
}

// A pending one-shot counts as running too, since only the Off mode is ruled out.
bool Running(const platform::Timer* t) {
  return t->Mode() != platform::Timer::Off;
}

constexpr int kTubeDown = 0, kTubeUp = -35;

}  // namespace

// Aims the box but doesn't start it moving; DropBox must follow. The codes 1 and 4 mean a fresh
// box, placed at Top -60 over station 0 (the claw) or station 3 (the tube). Any other n is itself
// the Top to fall to, with the box left where it is, so a computed height must never come out as 1
// or 4.
void frmHarmonicGame::SetBoxDrop(int n) {
  int left = cnvBoxMain->Left(), top = cnvBoxMain->Top();
  int destination;
  if (n == 1 || n == 4) {
    int station = n == 1 ? 0 : 3;
    left = LocationLefts[station];
    destination = LocationTops[station];
    top = -60;
    cnvBoxMain->SetVisible(true);
  } else {
    destination = n;
  }
  BoxDestinationTop = destination;
  cnvBoxMain->Move(left, top);
}

// Start and tick in one: the first call only starts tmrDropBox, and the timer's later calls move
// the box. The claw ride is recognised by its destination alone, the height of the top belt.
void frmHarmonicGame::DropBox() {
  const bool claw = BoxDestinationTop == LocationTops[0];
  if (!Running(tmrDropBox)) {
    iCycleMove = 1;
    tmrDropBox->SetMode(platform::Timer::Multiple);
    return;
  }
  // The claw lowers at a steady pace, while a free box speeds up because each step feeds the next
  // through iCycleMove. With smooth steps it falls 1, 2, 3 pixels; with rough ones 2, 6, 14.
  int step = claw ? Mov(T::kClawDrop) : Mov(iCycleMove);
  int top = cnvBoxMain->Top();
  // The box is set exactly on its destination, because WhichConveyor and PlayInterval compare Top
  // for equality. A box that arrives exactly by itself is finished off on the next tick.
  if (top + step > BoxDestinationTop) {
    top = BoxDestinationTop;
    cnvBoxMain->SetTop(top);
    if (iLabelMoved >= 0) cnvLabelMain->SetTop(top + 13);
    if (claw) {
      cnvClaw[0]->SetTop(top - 20);
      cnvClaw[1]->SetTop(top - 20);
      ClawReturn();
    }
    tmrDropBox->SetMode(platform::Timer::Off);
    // Once the game is off, the box just lands and nothing follows. Otherwise a landing above the
    // main belt plays a cadence chord, and one on the main belt or on a pile goes on to BounceBox.
    if (bHGameOn) {
      if (top < LocationTops[3])
        ChordBox(true);
      else
        BounceBox();
    }
    return;
  }
  top += step;
  cnvBoxMain->SetTop(top);
  if (iLabelMoved >= 0) cnvLabelMain->SetTop(top + 13);
  if (claw) {
    cnvClaw[0]->SetTop(top - 20);
    cnvClaw[1]->SetTop(top - 20);
  }
  iCycleMove = step + 1;
}

// Serves both tube timers and tells the phase by which one is running. Unlike DropBox, the opening
// call already moves the tube. Reaching the bottom swaps tmrTubeSpit for tmrTubeYank, and reaching
// -35 ends the cycle.
void frmHarmonicGame::TubeSpit() {
  int top = cnvDropTube->Top();
  const bool spitting = Running(tmrTubeSpit), yanking = Running(tmrTubeYank);
  int step = 0;
  if (!spitting && !yanking) {
    tmrTubeSpit->SetMode(platform::Timer::Multiple);
    step = Mov(T::kTubeJerk);
  } else if (spitting) {
    step = Mov(T::kTubeJerk);
    if (top + step >= kTubeDown) {
      step = kTubeDown - top;  // the tube always stops fully down
      tmrTubeSpit->SetMode(platform::Timer::Off);
      tmrTubeYank->SetMode(platform::Timer::Multiple);
    }
  } else {
    step = -Mov(T::kTubeClimb);
    if (top + step <= kTubeUp) {
      step = kTubeUp - top;
      tmrTubeYank->SetMode(platform::Timer::Off);
    }
  }
  cnvDropTube->SetTop(top + step);
}

// Gives the belt whose height equals the box's Top exactly, or 4 when the box is between belts or
// on a pile.
int frmHarmonicGame::WhichConveyor() const {
  int found = 4;
  for (int k = 0; k <= 3; ++k)
    if (cnvBoxMain->Top() == LocationTops[k]) found = k;
  return found;
}

// Plays one chord of the cadence and arranges what comes next. On a belt the stage is the belt
// number; in a repeat it is iRepeatCycle, which moves up by one with each tick of tmrRepeatChord.
// A repeat starting at -1 plays entries 0, 1, 2 and 0 of iCadence, then stops at stage 3.
void frmHarmonicGame::ChordBox(bool bOnBelt) {
  const int stage = bOnBelt ? WhichConveyor() : iRepeatCycle;
  if (stage < 3) Main().StopMainNotes();
  bLabelReady = false;
  if (stage == 0 || (!bOnBelt && !Running(tmrRepeatChord))) CadencePicker();
  switch (stage) {
    case 0:
      Main().PlayMainChord(iCadence[1]);
      break;
    case 1:
      Main().PlayMainChord(iCadence[2]);
      break;
    case 2:
    case -1:
      Main().PlayMainChord(iCadence[0]);
      break;
    default:
      break;
  }
  if (bOnBelt) {
    // The two upper belts carry the box on while the chord sounds. On the third, tmrOneNoteDelay
    // lets the chord ring first, then silences it and calls SlideBox.
    if (stage == 0 || stage == 1)
      SlideBox();
    else if (stage >= 2)
      tmrOneNoteDelay->SetMode(platform::Timer::Single);
    return;
  }
  if (!Running(tmrRepeatChord)) tmrRepeatChord->SetMode(platform::Timer::Multiple);
  iRepeatCycle += 1;
  if (stage == 3) {
    Main().StopMainNotes();
    tmrBounceDelay->SetMode(platform::Timer::Single);
    // Must come after the increment above, so that the next repeat begins at -1 again.
    iRepeatCycle = -1;
    tmrRepeatChord->SetMode(platform::Timer::Off);
  }
}

// The first call settles the speed and the destination; later calls, from the timer, move the box.
// The destination is fixed at the start, so the whole slide follows one verdict of CheckGuess.
void frmHarmonicGame::SlideBox() {
  if (!Running(tmrSlideBox)) {
    int conv = WhichConveyor();
    // The main belt has a base period of its own and ignores the chord speed; the upper belts
    // shorten theirs when fast chords are chosen.
    int period = conv == 3 ? Scaled(interval::timing::kSlideMainBeltMs)
                           : std::max(1, static_cast<int>(Scaled(interval::timing::kSlideBoxMs) *
                                                          (modVars::HarmonyChordSpeed
                                                               ? interval::timing::kFastChordShare
                                                               : 1.0)));
    if (tmrSlideBox->Period() != period) tmrSlideBox->SetPeriod(period);
    // A right guess heads for LocationLefts[5], a wrong one for LocationLefts[4].
    if (conv == 3 && CheckGuess()) conv = 4;
    BoxDestinationLeft = LocationLefts[std::min(conv + 1, 6)];
    tmrSlideBox->SetMode(platform::Timer::Multiple);
    return;
  }
  const int left = cnvBoxMain->Left();
  const int dest = BoxDestinationLeft;
  const int conv = WhichConveyor();
  FlipConveyor(conv);
  const int step = left < dest ? Mov(T::kBeltSlide) : -Mov(T::kBeltSlide);
  const int moved = left + step;
  // Holds only while the step stays short of the destination, whichever side the box comes from.
  // Reaching or passing it falls through to the exact placement below.
  if ((moved < dest && left < dest) || (moved > dest && left > dest)) {
    cnvBoxMain->SetLeft(moved);
    if (iLabelMoved >= 0) cnvLabelMain->SetLeft(moved + 13);
    return;
  }
  cnvBoxMain->SetLeft(dest);
  if (iLabelMoved >= 0) cnvLabelMain->SetLeft(dest + 13);
  // The direction tells the verdict: a box that went right of station 3 joins the loaded pile,
  // otherwise the rejected one. Each box in a pile takes 58 pixels, so with two already there the
  // third lands 116 above the base.
  int top;
  if (conv == 3 && dest > LocationLefts[3])
    top = LocationTops[5] - 58 * PileLoaded;
  else if (conv == 3)
    top = LocationTops[4] - 58 * PileRejected;
  else
    top = LocationTops[std::min(conv + 1, 6)];
  SetBoxDrop(top);
  tmrSlideBox->SetMode(platform::Timer::Off);
  DropBox();
}

// Swaps between two frames to make the belt seem to run. Any picture other than frame a is
// replaced by a, so the belt recovers from whatever it showed before.
void frmHarmonicGame::FlipConveyor(int k) {
  if (k < 0 || k > 5) return;
  platform::Canvas* c = cnvConveyor[k];
  const char* a = "imgConveyor5";
  const char* b = "imgConveyor6";
  if (k == 3) {
    a = "imgConveyor3";
    b = "imgConveyor4";
  } else if (k == 5) {
    a = "imgConveyor1";
    b = "imgConveyor2";
  }
  c->SetBackdrop(c->Backdrop() == platform::Picture::Named(a) ? b : a);
}

// Leaves a copy of the main box and its label in the pile, so the main pair can be hidden and used
// for the next box. CheckGuess must still give the verdict of this box here, as it decides which
// pile is counted.
void frmHarmonicGame::ReplaceBox() {
  int slot = -1;
  // CountBox is the highest index, not the number of boxes, hence the <=. A box that is hidden or
  // has left the scene can be taken over.
  for (int i = 0; i <= CountBox; ++i) {
    platform::Canvas* b = cnvBox[static_cast<std::size_t>(i)];
    if (!b->Visible() || b->Left() > 775 || b->Top() > 590) {
      slot = i;
      break;
    }
  }
  if (slot < 0) {
    // Both lists grow together, because a box and its label share one index.
    cnvBox.push_back(cnvBox[0]->Clone());
    cnvLabelBox.push_back(cnvLabelBox[0]->Clone());
    CountBox += 1;
    slot = CountBox;
    RestackScene();
  }
  auto s = static_cast<std::size_t>(slot);
  cnvBox[s]->SetBackdrop(cnvBoxMain->Backdrop());
  cnvBox[s]->Move(cnvBoxMain->Left(), cnvBoxMain->Top());
  cnvLabelBox[s]->SetBackdrop(cnvLabelMain->Backdrop());
  cnvLabelBox[s]->Move(cnvBoxMain->Left() + 13, cnvBoxMain->Top() + 13);
  cnvBoxMain->SetVisible(false);
  cnvLabelMain->SetVisible(false);
  cnvBox[s]->SetVisible(true);
  cnvLabelBox[s]->SetVisible(true);
  if (CheckGuess()) {
    PileLoaded += 1;
  } else {
    // Only the five lowest rejected boxes are remembered by slot, though PileRejected goes on
    // counting beyond them.
    if (PileRejected >= 0 && PileRejected < 5) TrashBoxes[PileRejected] = slot;
    PileRejected += 1;
  }
}

// Can be called at any moment, as it does nothing until the main box is hidden and the four timers
// are off. Whichever movement ends last therefore gets through, and then either the next box comes
// by itself or the switch goes off and waits for a click.
void frmHarmonicGame::CheckBoxInPlay() {
  if (cnvBoxMain->Visible() || Running(tmrReplaceLabel) || Running(tmrMoveLoaded) ||
      Running(tmrPunchOut) || Running(tmrPunchBack))
    return;
  BoxInPlay = false;
  if (mnuAutoInterval->Checked() && bHGameOn) {
    NextBox();
  } else {
    cnvSwitch->SetBackdrop("imgSwitchOff");
    txtMessage->SetText(std::string("Click the ON switch to ") +
                        (bHGameOn ? "continue." : "begin."));
  }
}

void frmHarmonicGame::NoLoader() {
  platform::MsgBox("You must load this box before restarting the game.");
  if (mnuAutoInterval->Checked()) {
    mnuAutoInterval->SetChecked(false);
    // Only a switch showing auto is redrawn, so one that is off stays off.
    if (cnvSwitch->Backdrop() == platform::Picture::Named("imgSwitchAuto"))
      cnvSwitch->SetBackdrop("imgSwitchOn");
  }
}
