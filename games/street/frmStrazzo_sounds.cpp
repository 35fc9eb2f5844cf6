// The queries' sound structures, built once per opening from their names, and the sound each
// query egg gets from them: a query near the level, a pitch class and an octave.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/modLookups.h"
#include "core/modVars.h"
#include "games/street/QuerySounds.h"
#include "games/street/frmStrazzo.h"

namespace {

constexpr int kEnd = QuerySounds::kEndTone;
constexpr int kEndMark = -100;  // any tone below this ends a list

int InRange(int lo, int hi) {
  return modVars::XX.InRange(lo, hi);
}

int PitchClass(int tone) {
  return ((tone % 12) + 12) % 12;
}

}  // namespace

void frmStrazzo::BuildChords() {
  iSdTriads = QuerySounds::kTriads;
  iSdSevenths = QuerySounds::kSevenths;
}

void frmStrazzo::BuildQrySounds() {
  const QuerySounds::Draw draw = [](int lo, int hi) { return InRange(lo, hi); };
  std::vector<std::vector<QryRow>> sounds;
  sounds.reserve(sSdQryNames.size());
  std::size_t rows = 7;  // the largest figure and its end row
  for (const std::string& name : sSdQryNames) {
    sounds.push_back(
        QuerySounds::Sound(QuerySounds::Parse(name), iSdTriads, iSdSevenths, draw, iOneBeat));
    rows = std::max(rows, sounds.back().size());
  }
  // Every query gets as many rows as the longest, those it does not use holding 0.
  for (auto& sound : sounds) sound.resize(rows, QryRow{0, 0, 0});
  iSdQryStructures = std::move(sounds);
}

void frmStrazzo::EggSdChoose(bool bTarget, int egg) {
  EggSdFill(bTarget, egg, EggQuery());
}

int frmStrazzo::EggQuery() {
  const int Q = static_cast<int>(sSdQryNames.size()) - 1;
  int L = modVars::iStzCurrentLevel;
  bool capped = false;
  // Level Q + 1 is the level of the last query (index Q), so the cap keeps it within reach.
  if (L > Q + 1) {
    L = Q + 1;
    capped = true;
  }
  int q = 1;
  if (L < 4 || capped) {
    q = InRange(1, std::max(L, 1));
  } else if (InRange(1, 4) == 1) {
    q = L;
  } else {
    const int d = InRange(1, 100);
    const int a = L / 4;
    int lo = L - a;
    if (d <= 25) lo = L / 2;
    if (d <= 10) lo = a;
    if (d <= 3) lo = 1;
    q = InRange(lo, lo + a);
  }
  return std::clamp(q - 1, 0, Q);
}

void frmStrazzo::EggSdFill(bool bTarget, int egg, int i) {
  const int P = modVars::iStzCurrentPitch;
  bProgPop[egg] = IsProg(i);
  int p = P;
  if (!bTarget) {
    do p = modLookups::RandInt(0, 11);
    while (p == P);
  }
  int o = 0;
  if (i >= iStzOctLoop[1]) {
    o = InRange(-1, 1);
  } else if (i >= iStzOctLoop[0]) {
    o = InRange(0, 1);
    if (o == 0) o = -1;
    if (InRange(1, 100) > 80) o = 0;
  }
  const int base = 60 + 12 * o;
  auto& list = iTonePlayEgg[egg];
  const int beat = iOneBeat;
  const int v = IsInterval(i);
  if (v >= 0) {
    list[0] = {base + p - (p > 9 ? 12 : 0), 0, 2 * beat, 100};
    const std::size_t end = v == 0 ? 1 : 2;
    list[end][0] = kEnd;
    list[end][1] = 2 * beat;
    if (v == 0) return;
    int p2 = 0;
    do p2 = InRange(0, 11);
    while (p2 == P || p2 == p);
    list[1] = {base + p2, 0, 2 * beat, 100};
    const bool harmonic = v == 1 || v == 6;
    list[0][2] = list[1][2] = harmonic ? 2 * beat : beat;
    // The egg's tone goes above (top) or below (bottom) its partner, within an octave; the
    // pitch classes 10 and 11, which sound below the base, are placed by their real tones too.
    const bool top = v == 1 || v == 2 || v == 4;
    int& other = list[1][0];
    const int own = list[0][0];
    if (top) {
      while (other > own) other -= 12;
      while (other < own - 12) other += 12;
    } else {
      while (other < own) other += 12;
      while (other > own + 12) other -= 12;
    }
    if (v >= 2 && v <= 5) {
      const std::size_t h = list[1][0] >= list[0][0] ? 1 : 0;
      const bool ascending = v == 2 || v == 5;
      list[ascending ? h : 1 - h][1] = beat;
    }
    return;
  }
  const auto& rows = iSdQryStructures[static_cast<std::size_t>(i)];
  const bool prog = bProgPop[egg];
  auto holdsTarget = [&](int pitch) {
    for (const auto& r : rows) {
      if (r[0] < kEndMark || (prog && r[2] == 0)) break;  // the end, or past the last chord
      if (PitchClass(r[0] + pitch) == P) return true;
    }
    return false;
  };
  if (!bTarget && holdsTarget(p)) {
    // Try the other pitch classes in a random order; one that covers every pitch class gets
    // no choice but a single tone.
    bool found = false;
    for (int tries = 0; tries < 64 && !found; ++tries) {
      do p = InRange(0, 11);
      while (p == P);
      found = !holdsTarget(p);
    }
    for (int c = 0; c < 12 && !found; ++c)
      if (c != P && !holdsTarget(c)) {
        p = c;
        found = true;
      }
    if (!found) {
      bProgPop[egg] = false;
      list[0] = {base + p - (p > 9 ? 12 : 0), 0, 2 * beat, 100};
      list[1] = {kEnd, 2 * beat, 0, 0};
      return;
    }
  }
  const int shift = (p > 9 ? p - 12 : p) + base;
  std::size_t r = 0;
  int lastEnd = 0;
  for (; r < rows.size() && r + 1 < list.size(); ++r) {
    const auto& row = rows[r];
    if (!prog && row[0] < kEndMark) {
      list[r] = {row[0] + shift, row[1], row[2], 0};
      return;
    }
    if (prog && row[2] == 0) break;  // past the progression's last chord
    list[r] = {row[0] + shift, row[1], row[2], 100};
    lastEnd = std::max(lastEnd, row[1] + row[2]);
  }
  // A progression has no end row of its own: it ends when its last tone does.
  list[r] = {kEnd, lastEnd, 0, 0};
}
