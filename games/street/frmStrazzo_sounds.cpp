// The queries' sound structures, built once per opening from their names, and the sound each
// query egg gets from them: a query near the level, a pitch class and an octave.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/modLookups.h"
#include "core/modVars.h"
#include "games/street/frmStrazzo.h"

namespace {

constexpr int kEnd = -1000;     // the tone of an end row
constexpr int kEndMark = -100;  // any tone below this ends a list

int InRange(int lo, int hi) {
  return modVars::XX.InRange(lo, hi);
}

int PitchClass(int tone) {
  return ((tone % 12) + 12) % 12;
}

}  // namespace

void frmStrazzo::BuildChords() {
  iSdTriads = {{{4, 7}, {3, 7}, {4, 8}, {3, 6}, {5, 7}}};
  iSdSevenths = {
      {{4, 7, 11}, {3, 7, 10}, {4, 7, 10}, {3, 6, 10}, {3, 7, 11}, {3, 6, 9}, {5, 7, 11}}};
}

void frmStrazzo::BuildQrySounds() {
  const std::size_t n = sSdQryNames.size();
  std::vector<bool> trill(n, false);
  for (std::size_t i = 0; i < n; ++i)
    trill[i] =
        IsInterval(static_cast<int>(i)) < 0 && sSdQryNames[i].find("trill") != std::string::npos;
  iSdQryStructures.assign(n, std::vector<QryRow>(7, QryRow{0, 0, 0}));
  const int beat = iOneBeat;
  for (std::size_t qi = 0; qi < n; ++qi) {
    const int i = static_cast<int>(qi);
    if (IsInterval(i) >= 0) continue;
    auto& rows = iSdQryStructures[qi];
    const std::string& name = sSdQryNames[qi];
    if (IsProg(i)) {
      const std::size_t at = name.find("n, ");
      const std::string numbers = name.substr(at + 3);
      const auto intro = name.find("intro");
      const auto chords =
          ChordParse(numbers, intro == std::string::npos ? 0 : static_cast<int>(intro) + 1);
      const bool harm = name.find("harm") != std::string::npos;
      const bool inverted = name.find("inverted") != std::string::npos;
      const int dur = harm ? 2 * beat : beat;
      const std::size_t need = 3 * chords.size();
      if (need > iSdQryStructures.front().size())
        for (auto& s : iSdQryStructures) s.resize(need, QryRow{0, 0, 0});
      int t = 0;
      for (std::size_t c = 0; c < chords.size(); ++c) {
        int u = InRange(0, 1), v = InRange(0, 1);
        if (u == 0) u = -1;
        if (v == 0) v = -1;
        for (int k = 0; k < 3; ++k) {
          int tone = chords[c][static_cast<std::size_t>(k)];
          if (harm && (k == v || (u == 1 && k == 1) || (u == -1 && k == 2))) tone += 12 * u;
          rows[3 * c + static_cast<std::size_t>(k)] = {tone, t, dur};
          if (inverted) t += beat;
        }
        if (harm) t += 2 * beat;
        // Root-position arpeggios take their chords one after the other, a beat each, instead
        // of piling every chord onto the first tick.
        if (!harm && !inverted) t += beat;
      }
      continue;
    }
    const int t = ChordLookType(i);
    const int s = ChordLookStructure(i, t == 0);
    const int p = ChordLookNotePos(i);
    const int o = ChordLookPlayOrder(i);
    int count = 3;
    if (t == 1) count = 4;
    if (t >= 2 && t <= 4) count = t + 2;
    if (t >= 5) count = 6;
    if (s == 8) count = 4;
    const auto N = static_cast<std::size_t>(count);
    rows[0][0] = 0;
    rows[N][0] = kEnd;
    if (t == 0) {
      rows[1][0] = iSdTriads[static_cast<std::size_t>(s)][0];
      rows[2][0] = iSdTriads[static_cast<std::size_t>(s)][1];
    } else if (t == 1) {
      for (std::size_t k = 0; k < 3; ++k)
        rows[k + 1][0] = iSdSevenths[static_cast<std::size_t>(s)][k];
    } else if (t <= 4) {
      for (std::size_t r = 1; r < N; ++r) rows[r][0] = InRange(0, 11);
    } else {
      const int lo = 2 * (t - 5) + (t < 9 ? 1 : 0);
      const int hi = t == 8 ? lo : lo + 1;
      for (std::size_t r = 1; r < N; ++r) {
        if (r % 2 == 0)
          rows[r][0] = InRange(0, 11) - 3;
        else
          rows[r][0] = rows[r - 1][0] + InRange(lo, hi);
      }
    }
    std::array<int, 7> onset{};
    if (t >= 5) {
      const int b = 2 * InRange(0, 2) + 1;
      for (int m = 1; m <= 6; ++m) {
        const auto mm = static_cast<std::size_t>(m);
        if (m % 2 == 1)
          onset[mm] = onset[mm - 1] + (m == b && s != 8 ? beat : 0);
        else
          onset[mm] = onset[mm - 1] + (m - 1 == b && s != 8 ? beat : 2 * beat);
      }
    }
    const int ref = rows[std::min(static_cast<std::size_t>(p), N - 1)][0];
    for (std::size_t r = 0; r < N; ++r) rows[r][0] -= ref;
    for (std::size_t j = 0; j < N; ++j) {
      rows[j][2] = 2 * beat;
      if (o >= 1 && o <= 3) rows[j][2] = beat;
      if (t >= 5 && j > 0 && onset[j] == onset[j - 1]) {
        rows[j][2] = 2 * beat;
        rows[j - 1][2] = 2 * beat;
      }
      if (trill[qi]) rows[j][2] = 1;
    }
    const int step = trill[qi] ? 1 : beat;
    for (std::size_t j = 0; j < N; ++j) {
      const int jj = static_cast<int>(j);
      switch (o) {
        case 0:
          rows[j][1] = 0;
          break;
        case 1:
          rows[j][1] = jj * beat;
          break;
        case 2:
          rows[j][1] = (t + 2 - jj) * beat;
          break;
        case 3:
          rows[j][1] = t >= 5 ? onset[j] : jj * step;
          break;
        default:
          rows[j][1] = j < 2 ? 0 : beat;
          break;
      }
    }
    switch (o) {
      case 0:
        rows[N][1] = 2 * beat;
        break;
      case 1:
        rows[N][1] = count * beat;
        break;
      case 2:
        rows[N][1] = (t + 3) * beat;
        break;
      case 3:
        rows[N][1] = t >= 5 ? rows[N - 1][1] + rows[N - 1][2] : count * step;
        break;
      default:
        // The second pair enters a beat after the first and sounds its two beats: the
        // figure ends with it, not while it still sounds.
        rows[N][1] = 3 * beat;
        break;
    }
  }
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
  const auto e = static_cast<std::size_t>(egg);
  bProgPop[e] = IsProg(i);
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
  auto& list = iTonePlayEgg[e];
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
  const bool prog = bProgPop[e];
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
      bProgPop[e] = false;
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
