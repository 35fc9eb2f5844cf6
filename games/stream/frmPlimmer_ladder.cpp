// The level ladder: a level names its newest chord, block or broken, and a note order; the
// composition of a stream from the level; and the level's moves up and down.
#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "core/modInputOutput.h"
#include "core/modLookups.h"
#include "core/modVars.h"
#include "games/stream/frmPlimmer.h"
#include "platform/base/Array.h"
#include "platform/base/Random.h"

using modLookups::PlimChordCount;
using modLookups::PlimChordFinalLevel;
using modLookups::PlimChordPerms;

namespace {

// Both ends can be drawn: callers index a list with Random(0, size - 1) and test Random(0, p) ==
// 0.
int Random(int lo, int hi) {
  return modVars::XX.InRange(lo, hi);
}

// The last level of the ladder, that of the table's last chord: a win there stays there.
int LastLevel() {
  return PlimChordFinalLevel(Counts::kLastChord);
}

}  // namespace

// Resets iNotABox to the plain order: 0 1 2 with -1 in slot 3 for a chord with fewer than 20
// orders, else 0 1 2 3. SpinNotBox reads that -1 to tell the chord's size, so this has to run
// before the first spin.
void frmPlimmer::FillNotBox(int k) {
  iNotABox[3] = -1;
  const int last = PlimChordPerms(k) < 20 ? 2 : 3;
  for (int i = 0; i <= last; ++i) iNotABox[i] = i;
}

// Steps to the next order in counting sequence and wraps after the last: 0 3 2 1 becomes 1 0 2 3,
// and 3 2 1 0 becomes 0 1 2 3. With -1 in slot 3 just the first three slots turn.
void frmPlimmer::SpinNotBox() {
  const int L = iNotABox[3] == -1 ? 2 : 3;
  platform::Array<int, 4> A = iNotABox;
  if (A[L - 1] < A[L]) {
    std::swap(A[L - 1], A[L]);
  } else {
    // The last two notes already descend, so the note before them rises to the next value not used
    // ahead of it; past L, the carry goes to slot 0.
    const int m = L - 2;
    int v = A[m] + 1;
    if (L == 3 && v == A[0]) ++v;
    if (v <= L) {
      A[m] = v;
    } else if (L == 2) {
      A[0] = 0;
    } else {
      A[0] = A[0] + 1 > L ? 0 : A[0] + 1;
      A[1] = A[0] == 0 ? 1 : 0;
    }
    // Two values remain, and the rising t puts them in ascending order, the lowest ending for the
    // new start.
    std::vector<int> rest;
    for (int t = 0; t <= L; ++t)
      if (std::find(A.begin(), A.begin() + m + 1, t) == A.begin() + m + 1) rest.push_back(t);
    A[m + 1] = rest[0];
    A[L] = rest[1];
  }
  for (int i = 0; i <= L; ++i) iNotABox[i] = A[i];
}

// Leaves the level's note order in iNotABox and returns the row's kind, 1 when the chord is new
// (pos 0) and -1 for a broken order. Each further level adds a spin from pos 2 on, so pos 3 means
// two spins. Chord 0 starts at pos 1 and so has no block level. Past p the order is drawn at
// random, so two calls for one level can differ.
int frmPlimmer::PermIntoNotBox(int level) {
  const int k = PlimChordCount(level);
  const int f = level > 0 ? PlimChordFinalLevel(k - 1) : 0;
  const int p = PlimChordPerms(k);
  const int pos = k == 0 ? level + 1 : level - f - 1;
  const int r = pos > p ? Random(0, p + 1) : pos;
  FillNotBox(k);
  for (int i = 1; i < r; ++i) SpinNotBox();
  return r == 0 ? 1 : -1;
}

bool frmPlimmer::IsCustomGame() {
  for (int k = 0; k <= PlimChordCount(iPlimCurrentLevel); ++k)
    if (!bChordActive[k]) return true;
  return false;
}

void frmPlimmer::MakeStream() {
  const int L = iPlimCurrentLevel;
  const int n = iTotalBoxes + 1;
  const int a = static_cast<int>(n * 0.3);
  const int b = static_cast<int>(n * 0.2);
  const int e = static_cast<int>(n * 0.2);
  // iTotalBoxes is the last index, not the count. With 25 slots a is 7, b 5, e 5 and d 7, and the
  // loop at the end deals 7, 5, 6 and 7 rows.
  const int d = iTotalBoxes - a - b - e;
  const int newest = PlimChordCount(L);

  std::vector<int> active;
  for (int k = 0; k <= newest; ++k)
    if (bChordActive[k]) active.push_back(k);
  // The palette keeps one chord on; should it ever not, the level's own chord plays.
  if (active.empty()) active.push_back(newest);
  // True on the last two levels of the highest chord switched on, and also when that chord is
  // older than the level's newest, since its final level then lies below L.
  const bool near = PlimChordFinalLevel(active.back()) - L <= 1;
  const bool custom = IsCustomGame();

  auto fromLevel = [this](Row& row, int lv) {
    row.chord = PlimChordCount(lv);
    row.kind = PermIntoNotBox(lv);
    row.tones = iNotABox;
  };

  // Levels under 4 must stay out of the shares below: at level 3, (L - 2) / 2 is 0 and the last
  // share would ask for Random(0, -1).
  if (near || custom || L < 4) {
    for (int s = 0; s < n; ++s) {
      Row& row = iStreamChords[s];
      const int k =
          active[static_cast<std::size_t>(Random(0, static_cast<int>(active.size()) - 1))];
      const int p = PlimChordPerms(k);
      const int last = p < 20 ? 2 : 3;
      row.tones[3] = -1;
      bool block;
      if (!near && k == newest) {
        // The range shrinks by one for each level left to the chord's last, which holds back
        // orders not yet reached. With p at 6 and 3 levels to go, q runs from 0 to 5: 0 is the
        // block, 1 the plain order, 5 the order after four spins.
        const int q = Random(0, p + 2 - (PlimChordFinalLevel(k) - L));
        FillNotBox(k);
        for (int i = 1; i < q; ++i) SpinNotBox();
        for (std::size_t j = 0; j < 4; ++j)
          row.tones[j] = q == 0 ? static_cast<int>(j) : iNotABox[j];
        block = q == 0;
      } else {
        platform::Array<int, 4> tones = {0, 1, 2, 3};
        platform::Shuffle(tones.begin(), tones.begin() + last + 1, modVars::XX);
        block = Random(0, p) == 0;
        for (int j = 0; j <= last; ++j) row.tones[j] = block ? j : tones[j];
      }
      row.chord = k;
      row.kind = block ? Row::kBlock : Row::kBroken;
    }
    return;
  }

  // These two rows are drawn once and copied, so their whole share repeats the same chord and
  // order; the older shares draw anew for each slot.
  Row rowN{}, rowP{};
  fromLevel(rowN, L);
  const int k1 = PlimChordCount(L - 1);
  // On a chord's first level the level before belongs to the previous chord, and the row comes
  // from two levels below that chord's last: if it ended at 9, level 7.
  fromLevel(rowP, k1 < newest ? PlimChordFinalLevel(k1) - 2 : L - 1);
  std::vector<int> order(static_cast<std::size_t>(n));
  std::iota(order.begin(), order.end(), 0);
  platform::Shuffle(order.begin(), order.end(), modVars::XX);
  for (int i = 0; i < n; ++i) {
    Row& row = iStreamChords[order[static_cast<std::size_t>(i)]];
    if (i < a)
      row = rowN;
    else if (i < a + b)
      row = rowP;
    else if (i < a + b + d - 1)
      fromLevel(row, Random((L - 2) / 2, L - 2));
    else
      fromLevel(row, Random(0, (L - 2) / 2 - 1));
  }
}

// A step of 0 still cancels the game. The level is stored just when it passes the highest one
// reached, and ShowCxTiles switches all of the new level's chords back on.
void frmPlimmer::LevelChange(int step) {
  GameCancel();
  if (step == 0) return;
  iPlimCurrentLevel = std::clamp(iPlimCurrentLevel + step, 0, LastLevel());
  if (iPlimCurrentLevel > modVars::iPlimLevel) {
    modVars::iPlimLevel = iPlimCurrentLevel;
    modInputOutput::IOPlimmer(true);
  }
  SetArrowImg();
  lblLevel->SetText(std::to_string(iPlimCurrentLevel + 1));
  ShowCxTiles();
}

// Takes the arrow's index, so 0 means down. The step is trimmed to the range from 0 to the highest
// level reached: from level 3, Shift and the minus arrow ask for -7 and get -3. Climbing past that
// top is left to GameWin, which calls LevelChange itself.
void frmPlimmer::LevelShift(int direction) {
  int step = direction == 0 ? -1 : direction;
  if (platform::ShiftKeyDown()) step *= 7;
  if (iPlimCurrentLevel + step < 0) step = -iPlimCurrentLevel;
  if (iPlimCurrentLevel + step > modVars::iPlimLevel)
    step = modVars::iPlimLevel - iPlimCurrentLevel;
  LevelChange(step);
}
