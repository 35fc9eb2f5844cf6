// The reject pile: the punch glove knocking its bottom box into the trash, the boxes above
// dropping one place, and the dump of the whole pile.
#include <algorithm>

#include "games/interval/Timing.h"
#include "games/interval/frmHarmonicGame.h"

namespace {

namespace T = interval::timing;

bool Running(const platform::Timer* t) {
  return t->Mode() != platform::Timer::Off;
}

// The glove's Left at rest and at full reach.
constexpr int kGloveHome = 100, kGloveOut = 180;
constexpr int kTrashLeft = 287, kTrashTop = 560;

}  // namespace

// Start and tick for both glove timers. The glove goes out and pushes the bottom box, then draws
// back while the box falls, and at home the box is hidden and TrashPlop closes the gap. Every call
// but the last one's early exit ends by asking CheckBoxInPlay whether the next box may come.
void frmHarmonicGame::PunchOut() {
  const int b = TrashBoxes[0];
  const int g = cnvPunchGlove->Left();
  const bool out = Running(tmrPunchOut), back = Running(tmrPunchBack);
  if (!out && !back && b < 0) {  // nothing to punch
    CheckBoxInPlay();
    return;
  }
  int step = 0, dx = 0, dy = 0;
  bool home = false;
  if (!out && !back) {
    tmrPunchOut->SetMode(platform::Timer::Multiple);
    step = Mov(T::kGloveOut);
    cnvPunchGlove->SetVisible(true);
  } else if (out) {
    step = Mov(T::kGloveOut);
    if (g + step >= kGloveOut) {
      step = kGloveOut - g;
      tmrPunchOut->SetMode(platform::Timer::Off);
      tmrPunchBack->SetMode(platform::Timer::Multiple);
    }
    // The glove meets the box only past 120; until then it moves alone.
    if (g + step > 120) dx = Mov(T::kGlovePush);
  } else {
    if (b >= 0) {
      auto u = static_cast<std::size_t>(b);
      // The push may end short of the trash, so the first tick back sets the box over it, and the
      // fall begins on the next.
      if (cnvBox[u]->Left() < kTrashLeft) {
        cnvBox[u]->SetLeft(kTrashLeft);
        cnvLabelBox[u]->SetLeft(kTrashLeft + 13);
      } else {
        // the fall quickens as the glove draws back; the fraction goes after the subtraction
        dy = Mov(static_cast<int>(19 - g / 10.0));
      }
    }
    step = -Mov(T::kGloveBack);
    if (g + step <= kGloveHome) {
      step = kGloveHome - g;
      home = true;
    }
  }
  cnvPunchGlove->SetLeft(g + step);
  if (b >= 0) {
    auto u = static_cast<std::size_t>(b);
    cnvBox[u]->Move(cnvBox[u]->Left() + dx, cnvBox[u]->Top() + dy);
    cnvLabelBox[u]->Move(cnvLabelBox[u]->Left() + dx, cnvLabelBox[u]->Top() + dy);
  }
  // The timer goes off before CheckBoxInPlay below, which would otherwise still see the glove at
  // work.
  if (home) {
    if (b >= 0) {
      cnvBox[static_cast<std::size_t>(b)]->SetVisible(false);
      cnvLabelBox[static_cast<std::size_t>(b)]->SetVisible(false);
    }
    tmrPunchBack->SetMode(platform::Timer::Off);
    cnvPunchGlove->SetVisible(false);
    TrashPlop();
  }
  CheckBoxInPlay();
}

// Lets each box above the punched one sink one place, then moves the slots down to match. The
// first call only starts the timer.
void frmHarmonicGame::TrashPlop() {
  if (PileRejected <= 1) {  // the punched box was the only one
    PileRejected = 0;
    TrashBoxes[0] = -1;
    PunchTwo = false;  // nothing is left for a second strike
    tmrTrashPlop->SetMode(platform::Timer::Off);
    return;
  }
  if (!Running(tmrTrashPlop)) {
    iPlopCycle = 1;
    tmrTrashPlop->SetMode(platform::Timer::Multiple);
    return;
  }
  bool settled = true;
  for (int i = 1; i <= PileRejected - 1 && i < 5; ++i) {
    int b = TrashBoxes[i];
    if (b < 0) continue;
    auto u = static_cast<std::size_t>(b);
    // Lower boxes fall faster, so the pile opens from below. On cycle 2 box 1 gets 6 on top of
    // kPlopFall, while box 4 gets nothing extra and moves by kPlopFall alone.
    int step = Mov(iPlopCycle * (4 - i) + T::kPlopFall);
    int place = LocationTops[4] - 58 * (i - 1);
    if (cnvBox[u]->Top() + step > place) {
      cnvBox[u]->SetTop(place);
      cnvLabelBox[u]->SetTop(place + 13);
    } else {
      cnvBox[u]->SetTop(cnvBox[u]->Top() + step);
      cnvLabelBox[u]->SetTop(cnvLabelBox[u]->Top() + step);
    }
    if (cnvBox[u]->Top() != place) settled = false;
  }
  iPlopCycle += 1;
  if (!settled) return;
  // Done only when all have landed, since the loop above finds each box's place from its old
  // index.
  for (std::size_t j = 0; j < 4; ++j) TrashBoxes[j] = TrashBoxes[j + 1];
  PileRejected -= 1;
  tmrTrashPlop->SetMode(platform::Timer::Off);
  // A second strike waits until now, when slot 0 holds the new bottom box.
  if (PunchTwo) {
    PunchTwo = false;
    PunchOut();
  }
  if (!bHGameOn && PileRejected > 0) DumpTrash();
}

// Slides the whole pile over the trash, then drops it. The bottom box sets the Left of all the
// others, so they move as one column.
void frmHarmonicGame::DumpTrash() {
  if (!Running(tmrDumpTrash)) {
    if (PileRejected == 0 || TrashBoxes[0] == -1) return;
    txtMessage->SetVisible(false);
    TrashDropCycle = 1;
    tmrDumpTrash->SetMode(platform::Timer::Multiple);
  }
  // The pile count can pass five, but only five slots are kept.
  const int count = std::min(PileRejected, 5);
  const int left = cnvBox[static_cast<std::size_t>(TrashBoxes[0])]->Left();
  if (left < kTrashLeft) {
    int moved = std::min(kTrashLeft, left + Mov(T::kDumpSlide));
    for (int i = 0; i < count; ++i) {
      FlipConveyor(4);
      int b = TrashBoxes[i];
      if (b < 0) continue;
      cnvBox[static_cast<std::size_t>(b)]->SetLeft(moved);
      cnvLabelBox[static_cast<std::size_t>(b)]->SetLeft(moved + 13);
    }
    return;
  }
  bool fell = false;
  for (int i = 0; i < count; ++i) {
    int b = TrashBoxes[i];
    if (b < 0) continue;
    auto u = static_cast<std::size_t>(b);
    if (cnvBox[u]->Top() >= kTrashTop) continue;
    // The bottom box falls fastest and every tick adds speed. With three boxes the shares are 3, 2
    // and 1, so no box overtakes the one below it.
    int step = (count - i) * Mov(T::kDumpFall) * TrashDropCycle;
    cnvBox[u]->SetTop(cnvBox[u]->Top() + step);
    cnvLabelBox[u]->SetTop(cnvLabelBox[u]->Top() + step);
    fell = true;
  }
  TrashDropCycle += 1;
  // The dump ends on the first tick in which every box was already past the trash line.
  if (fell) return;
  tmrDumpTrash->SetMode(platform::Timer::Off);
  txtMessage->SetVisible(mnuMessages->Checked());
  TrashBoxes.fill(-1);
}
