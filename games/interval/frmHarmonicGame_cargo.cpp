// Cargo rounds: double-note and combination boxes loaded with two cargo tiles naming their
// notes, the undo of a pick, and the label that drops from the tube onto a double-note box.
#include <algorithm>
#include <cstdlib>

#include "core/modLookups.h"
#include "core/modVars.h"
#include "games/interval/Timing.h"
#include "games/interval/frmHarmonicGame.h"
#include "platform/base/Array.h"

namespace {

namespace T = interval::timing;

// Takes two cargo picks from click to loaded box. SelectCargo stores a pick in the first free slot
// of NoteGuess (-1 means empty), CargoMover flies a copy of the tile to the box, and CargoReplace
// slides the tile home; LoadCargo then sinks, sounds and scores both picks and passes on to
// SpitLabel or SlideBox. The animated methods share one pattern: a call that finds its timer off
// sets up and starts it, later calls advance one step, and the last stops it. bLabelReady is false
// while the mouse must be ignored.
bool Running(const platform::Timer* t) {
  return t->Mode() != platform::Timer::Off;
}

constexpr int kPickLeft = 343;
// Indexed by the slot in NoteGuess: the second pick rests 29 pixels above the first.
constexpr platform::Array<int, 2> kPickTops = {172, 143};
constexpr int kLoadedTop = 212;  // the picks sink inside the box
constexpr int kSpitLeft = 345, kSpitTop = 214;
constexpr int kCargoHome = 56;
constexpr int kUndoTop = 21;  // a taken-back pick rises into the tube

}  // namespace

bool frmHarmonicGame::cnvLabelX_MouseDown(int index, int, int) {
  // Tiles at rest stand at 56 after a slide home or at 57 after ShowCargo, both under this limit.
  return cnvLabelX[index]->Left() < 60 && bLabelReady;
}

void frmHarmonicGame::cnvLabelX_MouseUp(int index, int x, int y) {
  platform::Canvas* c = cnvLabelX[index];
  if (modLookups::CheckMouseUp(c->Height(), c->Width(), x, y)) SelectCargo(index);
}

bool frmHarmonicGame::cnvXMover_MouseDown(int, int, int) {
  return bLabelReady;
}

void frmHarmonicGame::cnvXMover_MouseUp(int index, int x, int y) {
  platform::Canvas* c = cnvXMover[index];
  // The index is not passed on: CargoUndo takes back the latest pick, whichever of the two was
  // clicked.
  if (modLookups::CheckMouseUp(c->Height(), c->Width(), x, y) && NoteGuess[0] >= 0) CargoUndo();
}

void frmHarmonicGame::ShowCargo() {
  if (modVars::HarmonyGameType == 1) return;
  // True from level 73 on: 72 / 12 = 6, while level 72 gives 71 / 12 = 5.
  const bool show = (modVars::HarmonyGameLevel - 1) / 12 > 5;
  for (platform::Canvas* c : cnvLabelX) {
    c->SetLeft(57);
    c->SetVisible(show);
  }
  const platform::Color black = platform::RGB(0, 0, 0), white = platform::RGB(255, 255, 255);
  for (std::size_t i = 0; i < 7; ++i) linBox[i]->SetLineColor(i <= 2 ? black : white);
  linBox[4]->SetLineWidth(3);
  if (show) {
    linBox[4]->SetLineWidth(1);
    // Must follow the colour loop above, which has just painted this line white.
    linBox[4]->SetLineColor(platform::RGB(153, 209, 255));
  }
  for (std::size_t i : {2u, 5u, 6u}) linBox[i]->SetVisible(show);
}

void frmHarmonicGame::CargoOnOff(int i, bool bOn) {
  cnvLabelX[i]->SetBackdrop(bOn ? welTilesX[i].Image() : welTilesXOff[i].Image());
}

void frmHarmonicGame::SelectCargo(int i) {
  if (i < 0 || i > 11) return;
  // only a double-note or combination box takes cargo; a pick on any other box would send it
  // to the rejects unlabelled and leave the pick lying on the spot
  if (iLevCycle < 6) return;
  if (!cnvLabelX[i]->Enabled()) return;
  if (NoteGuess[0] != -1 && NoteGuess[1] != -1) return;
  // Slot 0 fills before slot 1 and CargoUndo empties slot 1 first, so a filled slot 1 marks the
  // latest pick; the other methods rely on this.
  if (NoteGuess[0] == -1)
    NoteGuess[0] = i;
  else
    NoteGuess[1] = i;
  CargoMover();
}

void frmHarmonicGame::CargoMover() {
  const std::size_t k = NoteGuess[1] != -1 ? 1 : 0;
  const int j = NoteGuess[k];
  if (j < 0) return;
  platform::Canvas* mover = cnvXMover[k];
  if (!Running(tmrMoveCargo)) {
    StopIntervals();
    platform::Canvas* tile = cnvLabelX[j];
    mover->Move(tile->Left(), tile->Top());
    mover->SetBackdrop(tile->Backdrop());
    tile->SetVisible(false);
    mover->SetVisible(true);
    bLabelReady = false;
    tmrMoveCargo->SetMode(platform::Timer::Multiple);
    txtMessage->SetText("");
    return;
  }
  if (FlightStep(mover, kPickTops[k], kPickLeft)) {
    // Stopped before anything else runs, because a running timer is what tells CargoMover to
    // continue a flight instead of setting up a new one.
    tmrMoveCargo->SetMode(platform::Timer::Off);
    CargoReplace();
    CheckAnswer();
  }
}

void frmHarmonicGame::CargoReplace() {
  const int j = NoteGuess[1] == -1 ? NoteGuess[0] : NoteGuess[1];
  if (j < 0) {
    tmrReplaceCargo->SetMode(platform::Timer::Off);
    return;
  }
  platform::Canvas* tile = cnvLabelX[j];
  if (!Running(tmrReplaceCargo)) {
    tile->SetLeft(-41);
    tile->SetVisible(true);
    tmrReplaceCargo->SetMode(platform::Timer::Multiple);
    return;
  }
  // The minimum stops the tile exactly at home: from -41 in steps of 4 it reaches 55 after 24
  // ticks, and the 25th is cut to 56.
  if (tile->Left() < kCargoHome)
    tile->SetLeft(std::min(kCargoHome, tile->Left() + Mov(T::kCargoReturn)));
  if (tile->Left() < kCargoHome) return;
  tmrReplaceCargo->SetMode(platform::Timer::Off);
  // After the first pick the mouse is freed for the second. After the second it stays blocked,
  // unless a combination box still waits for its interval label.
  if (NoteGuess[1] == -1 || (iLevCycle == 7 && iLabelMoved == -1)) bLabelReady = true;
}

namespace {

// The note a pick names, in the octave of the box's own note.
int PickedNote(int pick, int target) {
  // Tiles 0..11 name 1..12 semitones above the key. Tile 11 also names the key itself when the
  // target is 0. Otherwise the pick moves an octave towards the target: tile 6 gives 7, or 7 - 12
  // = -5 for a target below 0; tile 3 gives 4 + 12 = 16 for a target of 16.
  int v = pick + 1;
  if (v == 12 && target == 0) v = 0;
  if (target < 0)
    v -= 12;
  else if (target >= 13)
    v += 12;
  return v;
}

}  // namespace

void frmHarmonicGame::LoadCargo() {
  const int key = iHarmonicKey;
  // Both slots must be filled by now: an empty -1 would come out as 0 and pass for the key note.
  const int v0 = PickedNote(NoteGuess[0], iIntervalTest);
  const int v1 = PickedNote(NoteGuess[1], iIntervalTest2);
  if (!Running(tmrLoadCargo)) {
    tmrLoadCargo->SetMode(platform::Timer::Multiple);
    // A wrong pick is still played, but earns nothing.
    if (v0 == iIntervalTest) ScoreAdd(NoteGuess[0]);
    notIntervals.PlayNote(key + v0, 127);
    iNowPlaying[0] = key + v0;
    return;
  }
  // Returning after one move makes the first pick sink fully before the second starts; the second
  // note waits for both.
  for (platform::Canvas* m : cnvXMover) {
    if (m->Top() < kLoadedTop) {
      m->SetTop(m->Top() + Mov(T::kCargoSink));
      return;
    }
  }
  if (v1 == iIntervalTest2) ScoreAdd(NoteGuess[1]);
  notIntervals.PlayNote(key + v1, 127);
  iNowPlaying[1] = key + v1;
  cnvXMover[0]->SetVisible(false);
  cnvXMover[1]->SetVisible(false);
  cnvLid->SetVisible(false);
  cnvBoxMain->SetBackdrop("imgBox");
  tmrLoadCargo->SetMode(platform::Timer::Off);
  // A double-note box still needs an interval label, which SpitLabel derives from the picks; a
  // combination box goes straight to the slide.
  if (iLevCycle == 6)
    SpitLabel();
  else
    SlideBox();
}

void frmHarmonicGame::SpitLabel() {
  if (!Running(tmrSpitLabel)) {
    auto g = [](int pick) { return pick + 1 == 12 ? 0 : pick + 1; };
    cnvLabelSpit->Move(kSpitLeft, -2);
    TubeSpit();
    // The label names the distance between the two picks, with tile 11 counted as 0. Picks 3 and 6
    // give 4 and 7, distance 3, label 2; two equal picks give the octave label 11.
    int d = std::abs(g(NoteGuess[0]) - g(NoteGuess[1]));
    iLabelMoved = d == 0 ? 11 : d - 1;
    cnvLabelSpit->SetBackdrop(welTiles[iLabelMoved].Image());
    cnvLabelSpit->SetVisible(true);
    tmrSpitLabel->SetMode(platform::Timer::Multiple);
    return;
  }
  if (cnvLabelSpit->Top() < kSpitTop) {
    cnvLabelSpit->SetTop(std::min(kSpitTop, cnvLabelSpit->Top() + Mov(T::kLabelDrop)));
    return;
  }
  // The resting label is shown on the same spot before the falling one is hidden, so the label
  // does not blink.
  cnvLabelMain->SetBackdrop(cnvLabelSpit->Backdrop());
  cnvLabelMain->Move(kSpitLeft, kSpitTop);
  cnvLabelMain->SetVisible(true);
  cnvLabelSpit->SetVisible(false);
  tmrSpitLabel->SetMode(platform::Timer::Off);
  SlideBox();
}

void frmHarmonicGame::CargoUndo() {
  const std::size_t k = NoteGuess[1] != -1 ? 1 : 0;
  if (!Running(tmrCargoUndo)) {
    bLabelReady = false;
    tmrCargoUndo->SetMode(platform::Timer::Multiple);
    TubeSpit();
  }
  // The starting call falls through and already makes the first step. The slot is cleared only at
  // the end, since k is worked out afresh on each tick and would otherwise switch to the other
  // pick midway.
  platform::Canvas* mover = cnvXMover[k];
  if (mover->Top() < kUndoTop) {
    tmrCargoUndo->SetMode(platform::Timer::Off);
    NoteGuess[k] = -1;
    bLabelReady = true;
  } else {
    mover->SetTop(mover->Top() - Mov(T::kCargoSink));
  }
}
