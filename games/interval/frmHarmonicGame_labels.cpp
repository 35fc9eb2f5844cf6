// Labelling a box with an interval tile, the bounce on every landing, judging and scoring.
#include <algorithm>

#include "core/modLookups.h"
#include "core/modVars.h"
#include "games/interval/Timing.h"
#include "games/interval/frmHarmonicGame.h"
#include "platform/base/Format.h"

namespace {

namespace T = interval::timing;

// LabelMover, BounceBox and LabelReplace use this test to split their two jobs: with the timer off
// a call sets up the motion and arms the timer, with it on a call makes one step.
bool Running(const platform::Timer* t) {
  return t->Mode() != platform::Timer::Off;
}

// The degree of a note above the key, 1..12.
int Degree(int v) {
  // A single octave is folded each way, so inputs from -12 to 24 land in 1..12: -5 gives 7, 14
  // gives 2, and both 0 and -12 give 12.
  if (v < 0) v += 12;
  if (v > 12) v -= 12;
  return v == 0 ? 12 : v;
}

}  // namespace

bool frmHarmonicGame::cnvLabel_MouseDown(int, int, int) {
  return bLabelReady;
}

void frmHarmonicGame::cnvLabel_MouseUp(int index, int x, int y) {
  platform::Canvas* c = cnvLabel[index];
  // CheckMouseUp takes the height before the width, then x and y; swapping the first two would go
  // unnoticed on these square tiles.
  if (modLookups::CheckMouseUp(c->Height(), c->Width(), x, y)) SelectLabel(index);
}

bool frmHarmonicGame::cnvBoxMain_MouseDown(int, int) {
  // only a box that waits for its answer may sound again: a falling, flying or loading box
  // must not start a bounce under those motions
  return JustWaiting();
}

void frmHarmonicGame::cnvBoxMain_MouseUp(int x, int y) {
  if (x > 0 && x <= cnvBoxMain->Width() && y > 0 && y <= cnvBoxMain->Height()) RepeatSound();
}

void frmHarmonicGame::SelectLabel(int i) {
  if (i < 0 || i > 11) return;
  // a double-note box takes its label from the tube, never from the column
  if (iLevCycle == 6) return;
  // -1 in iLabelMoved means no tile is out. It stays set from here until LabelReplace has brought
  // the tile home, so a second tile can't be picked meanwhile.
  if (cnvLabel[i]->Enabled() && iLabelMoved == -1) {
    iLabelMoved = i;
    LabelMover();
  }
}

// Moves one step along the straight line to the target and returns true only on a call that finds
// the canvas already there, so arrival is reported one call after the last move. From left 0, top
// 100 towards left 100, top 0 the slope is -1; were n 10, the step would be 10 and the canvas
// would go to left 10, top 90.
bool frmHarmonicGame::FlightStep(platform::Canvas* c, int targetTop, int targetLeft) {
  const int t = c->Top(), l = c->Left();
  if (t == targetTop && l == targetLeft) return true;
  // The slope below divides by the horizontal distance, so a zero distance is handled here. The
  // jump also removes the rounding error that the truncated line leaves in the top.
  if (l == targetLeft) {  // straight down or up onto the target
    c->SetTop(targetTop);
    return false;
  }
  const double s = static_cast<double>(targetTop - t) / (targetLeft - l);
  const int b = static_cast<int>(t - s * l);
  const int n = T::kFlightDivisor / modVars::HarmonyAnimRuf;
  // The step is a share of the distance left, so the flight slows near its end. Integer division
  // gives 0 once fewer than n pixels remain, and the one-pixel step then keeps the canvas moving
  // until it arrives.
  int step = n != 0 ? (targetLeft - l) / n : 0;
  if (step == 0) step = targetLeft - l > 0 ? 1 : -1;
  const int left = l + step;
  c->Move(left, static_cast<int>(s * left) + b);
  return false;
}

void frmHarmonicGame::LabelMover() {
  if (!Running(tmrMoveLabel)) {
    StopIntervals();
    platform::Canvas* tile = cnvLabel[iLabelMoved];
    // The column tile itself stays put and is hidden; cnvLabelMain takes its place and picture and
    // does the flying.
    cnvLabelMain->Move(tile->Left(), tile->Top());
    cnvLabelMain->SetBackdrop(tile->Backdrop());
    tile->SetVisible(false);
    cnvLabelMain->SetVisible(true);
    bLabelReady = false;
    tmrMoveLabel->SetMode(platform::Timer::Multiple);
    txtMessage->SetText("");
    return;
  }
  // 13 centres the 32-pixel tile on the 58-pixel box: (58 - 32) / 2.
  if (FlightStep(cnvLabelMain, cnvBoxMain->Top() + 13, cnvBoxMain->Left() + 13)) {
    tmrMoveLabel->SetMode(platform::Timer::Off);
    CheckAnswer();
  }
}

void frmHarmonicGame::CheckAnswer() {
  if (iLevCycle <= 5) {
    SlideBox();
    return;
  }
  // Past cycle 5 an answer has several parts: both notes, and in cycle 7 a tile as well. Until
  // they are all there the player gets control back, unless tmrReplaceCargo is still running.
  bool complete = NoteGuess[0] != -1 && NoteGuess[1] != -1 && (iLevCycle != 7 || iLabelMoved != -1);
  if (complete)
    LoadCargo();
  else if (!Running(tmrReplaceCargo))
    bLabelReady = true;
}

bool frmHarmonicGame::CheckGuess() const {
  const int tile = iLabelMoved + 1;
  const int c0 = NoteGuess[0] + 1, c1 = NoteGuess[1] + 1;
  // Tiles are numbered 1..12 here, so an interval of 0 is answered with 12.
  const int a = iIntervalTest == 0 ? 12 : iIntervalTest;
  const int b = iIntervalTest2 == 0 ? 12 : iIntervalTest2;
  if (iLevCycle <= 5) return tile == a;
  bool notes = c0 == Degree(a) && c1 == Degree(b);
  if (iLevCycle == 6) return notes;
  // In cycle 7 the tile names the distance between the two notes. With tests 4 and 7 the guesses
  // must be 4 and 7 and the tile 3.
  int distance = iIntervalTest > iIntervalTest2 ? iIntervalTest - iIntervalTest2
                                                : iIntervalTest2 - iIntervalTest;
  return notes && tile == distance;
}

void frmHarmonicGame::BounceBox() {
  if (!Running(tmrBounceBox)) {
    tmrBounceBox->SetMode(platform::Timer::Multiple);
    iCycleMove = -1;
    StopIntervals();
    return;
  }
  const int c = iCycleMove;
  // Taken before this frame's move. A box waiting at LocationTops[3] (201) is not below that
  // height, so the same bounce serves both the waiting place and the piles.
  const bool onPile = LocationTops[3] < cnvBoxMain->Top();
  // The first frame alone sounds the interval and scores, so a landing can't be counted twice.
  if (c == -1) {
    tmrPlayInterval->SetMode(platform::Timer::Off);
    PlayInterval();
    if (onPile && CheckGuess()) ScoreAdd(iLabelMoved);
  }
  // Ten frames, c from -1 to -10: the box rises 5, 4, 3, 2, 1 and falls 1, 2, 3, 4, 5, which
  // brings it back to the top it started from.
  if (c >= -5)
    cnvBoxMain->SetTop(cnvBoxMain->Top() - (6 + c));
  else
    cnvBoxMain->SetTop(cnvBoxMain->Top() + (-c - 5));
  iCycleMove = c - 1;
  if (iLabelMoved >= 0) cnvLabelMain->Move(cnvBoxMain->Left() + 13, cnvBoxMain->Top() + 13);
  if (iCycleMove > -11) return;

  tmrBounceBox->SetMode(platform::Timer::Off);
  tmrShutUp->SetMode(platform::Timer::Multiple);
  if (onPile) {
    ReplaceBox();
    if (PileLoaded == 5) MoveLoaded();
    LabelReplace();
    if (iLevCycle == 4 || iLevCycle == 5) PlaySecondNote();
    if (PileRejected == 5) GameOver();
    CheckBoxInPlay();
  } else if (iLevCycle >= 4) {
    PlaySecondNote();
  } else {
    bLabelReady = true;
    txtMessage->SetText("Click the label that matches the interval.");
  }
}

void frmHarmonicGame::LabelReplace() {
  if (iLevCycle == 6 || iLabelMoved < 0 || iLabelMoved > 11) {
    tmrReplaceLabel->SetMode(platform::Timer::Off);
    return;
  }
  platform::Canvas* tile = cnvLabel[iLabelMoved];
  if (!Running(tmrReplaceLabel)) {
    // -40 puts the 32-pixel tile wholly left of the window; it then slides in to 12, its left in
    // BuildControls.
    tile->SetLeft(-40);
    tile->SetVisible(true);
    tmrReplaceLabel->SetMode(platform::Timer::Multiple);
    return;
  }
  if (tile->Left() < 12) {
    tile->SetLeft(std::min(12, tile->Left() + Mov(T::kTileReturn)));
    return;
  }
  // Freed only once the tile is home, because SelectLabel takes a new one as soon as this is -1.
  iLabelMoved = -1;
  tmrReplaceLabel->SetMode(platform::Timer::Off);
  CheckBoxInPlay();
}

void frmHarmonicGame::LabelOnOff(int i, bool bOn) {
  cnvLabel[i]->SetBackdrop(bOn ? welTiles[i].Image() : welTilesOff[i].Image());
}

void frmHarmonicGame::ScoreAdd(int n) {
  int points = 1;
  // Values below 50 are tile indexes and earn their place in IntervalLevelNotes, so a tile in the
  // fifth slot gives 5 points; without a match the 1 stands. 50 and 75 stand for a full load and a
  // full stack: at level 3 they give 65 and 20, doubled while LoadCycle is 1.
  if (n < 50) {
    for (int k = 0; k < 12; ++k)
      if (modVars::IntervalLevelNotes[k] == n + 1) points = k + 1;
  } else {
    int base = n == 75 ? 5 : n;
    points = base + 5 * modVars::HarmonyGameLevel;
  }
  HarmonicScore += points * (LoadCycle + 1);
  std::string shown = platform::Format(HarmonicScore, "#,###,###");
  txtScore->SetText(shown.empty() ? "0" : shown);
}

bool frmHarmonicGame::JustWaiting() const {
  return !Running(tmrSlideBox) && !Running(tmrBounceBox) && bHGameOn && bLabelReady;
}
