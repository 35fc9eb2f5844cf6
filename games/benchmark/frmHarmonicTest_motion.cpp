// Answer tiles and slots: choosing a tile sends a copy gliding into the first empty slot, a copy
// can be taken back, and after scoring the copies drop into the basket while the tiles return.
#include <cmath>

#include "core/modHTestVars.h"
#include "core/modVars.h"
#include "games/benchmark/frmHarmonicTest.h"
#include "launcher/dlgGenericOK.h"
#include "platform/base/MessageBox.h"

namespace {

constexpr int kTileHomeLeft = 67;
constexpr int kReplaceStartLeft = -40;  // just outside the window's left edge
constexpr int kReplaceFirstStep = 30;

int HomeTop(int tile) {
  return 504 - 45 * tile;
}

}  // namespace

bool frmHarmonicTest::Inside(const platform::Control& c, int x, int y) {
  return x >= 1 && x <= c.Width() && y >= 1 && y <= c.Height();
}

bool frmHarmonicTest::LabelWanted() const {
  if (!bNotesPlayed) return false;
  return !cnvMover[DoubleKind(modHTestVars::iWhichTest) ? 1 : 0]->Visible();
}

bool frmHarmonicTest::IsMoving() const {
  return tmrMoveLabel->Mode() != platform::Timer::Off ||
         tmrReplaceLabels->Mode() != platform::Timer::Off;
}

void frmHarmonicTest::MoveLabel(int n) {
  iMover = n;
  if (!tmrMoveLabel->Mode()) {
    if (n >= 0) {
      const std::size_t k = cnvMover[0]->Visible() ? 1 : 0;
      platform::Canvas* tile = cnvLabel[n];
      cnvMover[k]->Move(tile->Left(), tile->Top());
      cnvMover[k]->SetBackdrop(tile->Backdrop());
      tile->SetVisible(false);
      cnvMover[k]->SetVisible(true);
      iNoteGuess[k] = n;
    }
    tmrMoveLabel->SetMode(platform::Timer::Multiple);
    return;
  }

  const std::size_t k = n == -1 ? 0 : n == -2 ? 1 : (iNoteGuess[1] == -1 ? 0 : 1);
  platform::Canvas* mover = cnvMover[k];
  int targetLeft, targetTop;
  if (n >= 0) {
    targetLeft = recChoix[k]->Left() + 4;
    targetTop = recChoix[k]->Top() + 4;
  } else {
    targetLeft = kTileHomeLeft;
    targetTop = HomeTop(iNoteGuess[k]);
  }
  const int left = mover->Left(), top = mover->Top();
  if (left != targetLeft || top != targetTop) {
    const int dx = targetLeft - left, dy = targetTop - top;
    if (dx == 0) {
      mover->SetTop(targetTop);
      return;
    }
    // A third of the way along the straight line, at least a pixel; the last step lands.
    const double m = static_cast<double>(dy) / dx;
    const long b = std::lround(top - m * left);
    int s = dx / 3;
    if (s == 0) s = dx > 0 ? 1 : -1;
    const int newLeft = left + s;
    mover->Move(newLeft, static_cast<int>(std::lround(m * newLeft) + b));
    return;
  }

  // Arrival.
  tmrMoveLabel->SetMode(platform::Timer::Off);
  const bool twoSlots = DoubleKind(modHTestVars::iWhichTest);
  if (n < 0) {
    // A tile placed in both slots stays out of its row until both copies are back, except that
    // in the double kinds the tile of slot 0 is in its row anyway (see the landing below).
    const bool otherCopyOut = cnvMover[1 - k]->Visible() && iNoteGuess[1 - k] == iNoteGuess[k];
    if (!otherCopyOut || (twoSlots && k == 1)) cnvLabel[iNoteGuess[k]]->SetVisible(true);
    mover->SetVisible(false);
    iNoteGuess[k] = -1;
    txtMessage->SetText(ChangeMessage(twoSlots ? 5 : 4));
  } else if (!bResettingNow) {
    // The second note of a double item may be the same interval (the last item of a run can
    // draw it twice), so the tile of slot 0 is back in its row to be chosen again.
    if (twoSlots && k == 0) cnvLabel[n]->SetVisible(true);
    if (!LabelWanted()) {
      if (mnuAutoDrop->Checked()) {
        SubmitNotes();
      } else {
        txtMessage->SetText(ChangeMessage(2));
      }
    }
    return;
  }
  if (bResettingNow) {
    // A reset takes back whatever still stands in a slot, slot 0 first.
    if (cnvMover[0]->Visible()) {
      MoveLabel(-1);
    } else if (cnvMover[1]->Visible()) {
      MoveLabel(-2);
    } else {
      bResettingNow = false;
      txtMessage->SetText(ChangeMessage(1));
    }
  }
}

bool frmHarmonicTest::cnvLabel_MouseDown(int index, int x, int y) {
  return LabelWanted() && !IsMoving();
}

void frmHarmonicTest::cnvLabel_MouseUp(int index, int x, int y) {
  // A key may have filled the slot or started a motion while the button was held.
  if (!LabelWanted() || IsMoving()) return;
  if (Inside(*cnvLabel[index], x, y)) MoveLabel(index);
}

bool frmHarmonicTest::cnvMover_MouseDown(int index, int x, int y) {
  return true;
}

void frmHarmonicTest::cnvMover_MouseUp(int index, int x, int y) {
  if (!Inside(*cnvMover[index], x, y) || IsMoving()) return;
  if (index == 1) {
    MoveLabel(-2);
  } else if (cnvMover[1]->Visible()) {
    platform::MsgBox("You must undo your second choice before you can undo this one.");
  } else {
    MoveLabel(-1);
  }
}

void frmHarmonicTest::_mnuAutoDrop_Action() {
  if (mnuAutoDrop->Checked()) {
    mnuAutoDrop->SetChecked(false);
    return;
  }
  modVars::sGenericOKCancel =
      "Are you sure you want to enable autodrop?\nThis means you will not be able to undo your "
      "selections.";
  modVars::iGenericOKCancelBug = 2;
  modVars::bGenericOKCancel = false;
  platform::Implicit<dlgGenericOK>::Get().ShowModal();
  mnuAutoDrop->SetChecked(modVars::bGenericOKCancel);
}

void frmHarmonicTest::ReplaceLabels() {
  const int g0 = iNoteGuess[0];
  const int g1 = iNoteGuess[1] >= 0 ? iNoteGuess[1] : g0;
  platform::Canvas* t0 = cnvLabel[g0];
  platform::Canvas* t1 = cnvLabel[g1];
  if (!tmrReplaceLabels->Mode()) {
    t0->SetLeft(kReplaceStartLeft);
    t1->SetLeft(kReplaceStartLeft);
    t0->SetVisible(true);
    t1->SetVisible(true);
    iReplaceCycle = 1;
    tmrReplaceLabels->SetMode(platform::Timer::Multiple);
    return;
  }
  const int x = t0->Left();
  if (cnvMover[0]->Top() < cnvBasket->Top()) {
    for (auto* m : cnvMover) m->SetTop(m->Top() + iReplaceCycle);
  } else {
    for (auto* m : cnvMover) m->SetVisible(false);
  }
  if (x < kTileHomeLeft) {
    const int step = std::max(kReplaceFirstStep / iReplaceCycle, 1);
    const int next = std::min(x + step, kTileHomeLeft);
    t0->SetLeft(next);
    t1->SetLeft(next);
  }
  if (x == kTileHomeLeft && cnvBasket->Top() <= cnvMover[0]->Top()) {
    bNotesPlayed = false;
    tmrReplaceLabels->SetMode(platform::Timer::Off);
    if (mnuAutoPlayH->Checked()) {
      StartNotes();
    } else if (!bFreshRun) {
      // After a run ends or a reset, its own message stays until the next item.
      txtMessage->SetText(ChangeMessage(2));
    }
  } else {
    iReplaceCycle += 1;
  }
}
