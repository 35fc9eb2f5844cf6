// Answer classification and the statistics of a period: figures, answer tables, bar heights.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/Counts.h"
#include "core/FileRules.h"
#include "core/Kord.h"
#include "core/modScores.h"
#include "core/modVars.h"
#include "games/chordstats/dlgChordStatsLoading.h"
#include "games/chordstats/frmChordStats.h"
#include "platform/base/Clock.h"
#include "platform/base/Date.h"
#include "platform/base/Format.h"

namespace {

constexpr int kHops = 50;
constexpr int kLastChord = Counts::kLastChord;
constexpr std::int64_t kFrameMs = 16;

int ChordIndex(double v) {
  return std::clamp(FileRules::WholeInt(v), 0, kLastChord);
}

// Dates are seconds of local time, so one day is a run of 86,400 seconds: two dates share
// their short date text exactly when they share their day.
double DayOf(double seconds) {
  return std::floor(seconds / 86400.0);
}

}  // namespace

int frmChordStats::GiveErrorType(int played, int answered) {
  if (played == answered) return 0;
  const Kord p{std::clamp(played, 0, kLastChord)};
  const Kord a{std::clamp(answered, 0, kLastChord)};
  int result = 5;
  if (p.Chroma() == a.Chroma()) result = 1;
  const bool near = std::abs(p.Height() - a.Height()) <= modVars::iChordHeightTolerance;
  const bool same = p.Structure() == a.Structure();
  if (near && !same) result = 2;
  if (same && !near) result = 3;
  if (near && same) result = 4;
  return result;
}

void frmChordStats::StatCalc(bool bFirst) {
  const auto& stats = modScores::dChordStats;
  const double now = platform::Date::Now().TotalSeconds();

  // Period bounds; a text that does not parse leaves the bound at now.
  auto bound = [&](int i) {
    auto d = platform::Date::ParseShortDate(drpDateBound[i]->Text());
    return d ? d->TotalSeconds() : now;
  };
  const double from = bound(0), to = bound(1);
  const double fromDay = DayOf(from), toDay = DayOf(to);

  // The progress bar only moves in a recomputation; the first runs before the window shows.
  dlgChordStatsLoading* loading = nullptr;
  int fullWidth = dlgChordStatsLoading::kFullBar;
  if (!bFirst) {
    loading = &platform::Implicit<dlgChordStatsLoading>::Get();
    loading->MoveTo(Left(), Top());
    loading->recProgress->SetWidth(0);
    loading->ShowNow();  // on the screen before the scan, so that its bar is seen to move
    fullWidth = loading->Width() - 10 - loading->recProgress->Left();
  }
  // Counted straight into full-size tables; the rows above the highest level stay empty and
  // are cut off below.
  std::vector<std::array<int, 6>> errors(kLastChord + 1, std::array<int, 6>{});
  std::vector<std::array<int, 75>> confusions(kLastChord + 1, std::array<int, 75>{});
  int records = 0, highest = 0, zeroScores = 0, u = 0;
  std::int64_t distance = 0;
  int barShown = -1;
  std::int64_t paintedAt = 0;
  std::size_t scanned = 0;

  for (const auto& r : stats) {
    ++scanned;
    if (loading) {
      // The bar follows the scan, which takes the time, whatever the period; the window is
      // painted again at most once a frame.
      const int w = static_cast<int>(fullWidth * (static_cast<double>(scanned) / stats.size()));
      const std::int64_t nowMs = platform::ClockMs();
      if (w != barShown && (barShown < 0 || nowMs - paintedAt >= kFrameMs || w == fullWidth)) {
        barShown = w;
        paintedAt = nowMs;
        loading->recProgress->SetWidth(w);
        loading->Refresh();
      }
    }
    const double date = r[0][0];
    if (date == 0) continue;  // the empty record is no game
    const double day = DayOf(date);
    const bool inPeriod = (date >= from && date <= to) || day == toDay || day == fromDay;
    if (!inPeriod) continue;
    ++records;
    const int score = FileRules::WholeInt(r[0][1]);
    if (score == 0) ++zeroScores;
    highest = std::max(highest, score);
    distance += FileRules::WholeInt(r[0][2]);
    for (int q = 0; q < kHops; ++q) {
      const int played = ChordIndex(r[1][q]);
      const int answered = ChordIndex(r[2][q]);
      // A played chord above its recorded level (a damaged file) still gets its row.
      u = std::max({u, ChordIndex(r[3][q]), played});
      const int t = GiveErrorType(played, answered);
      ++errors[played][t];
      if (t > 0) ++confusions[played][answered];
    }
  }

  // Column sets for every column of the period; they only grow while the window is open.
  if (bFirst) {
    for (int k = 0; k <= u + 1; ++k) MakeColumnSet(k);
    iRecQty = u + 1;
  } else if (u + 1 > iRecQty) {
    for (int k = iRecQty + 1; k <= u + 1; ++k) MakeColumnSet(k);
    iRecQty = u + 1;
  }

  lblDistance->SetText(platform::Format(static_cast<double>(distance), "###,###,###") + " m");
  lblHighestScore->SetText(platform::Format(highest, "###,###,###"));
  errors.resize(static_cast<std::size_t>(u) + 1);
  confusions.resize(static_cast<std::size_t>(u) + 1);
  ChordErrors = std::move(errors);
  ChordConfusions = std::move(confusions);
  // The two records of a challenge score 0 and count as one game.
  lblNumGames->SetText(
      platform::Format(static_cast<int>(records - zeroScores / 2.0), "###,###,###"));

  std::array<int, 6> total{};
  for (const auto& row : ChordErrors)
    for (int t = 0; t < 6; ++t) total[t] += row[t];
  const std::int64_t answers = static_cast<std::int64_t>(records) * kHops;

  SizeTangles();

  const int chartTop = sepAxis[1]->Top() + 2;
  const int chartBottom = sepAxis[0]->Top() + 2;
  const int h = chartBottom - chartTop;
  const bool exact = chkShowCorrect->Value();
  for (int k = 0; k <= u + 1; ++k) {
    std::array<int, 6> c = k == 0 ? total : ChordErrors[k - 1];
    double colTotal = k == 0 ? static_cast<double>(answers)
                             : static_cast<double>(c[0] + c[1] + c[2] + c[3] + c[4] + c[5]);
    if (!exact) colTotal -= c[0];
    const bool empty = colTotal == 0;
    if (empty) colTotal = 1;
    auto segment = [&](int t) { return static_cast<int>(h * (c[t] / colTotal)); };
    const auto set = ColumnSet(k);
    int top = chartTop;
    for (int t = 5; t >= 2; --t) {
      set[t]->SetTop(top);
      set[t]->SetHeight(segment(t));
      top += segment(t);
    }
    // The lowest segment drawn takes what the dropped fractions leave.
    set[1]->SetTop(top);
    if (exact) {
      set[1]->SetHeight(segment(1));
    } else {
      const bool noErrors = c[1] + c[2] + c[3] + c[4] + c[5] == 0;
      set[1]->SetHeight(noErrors ? 0 : chartBottom - top);
    }
    top = set[1]->Top() + set[1]->Height();
    set[0]->SetTop(top);
    set[0]->SetHeight(exact && !empty ? chartBottom - top : 0);
  }

  if (loading) loading->Hide();
  Refresh();
}
