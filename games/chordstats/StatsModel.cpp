#include "games/chordstats/StatsModel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/FileRules.h"
#include "core/Kord.h"

namespace StatsModel {

namespace {

constexpr int kLastChord = Counts::kLastChord;

[[gnu::noinline]] int ChordIndexOutOfRange(double v) {
  return std::clamp(FileRules::WholeInt(v), 0, kLastChord);
}

// clamp(WholeInt(v), 0, kLastChord), the usual whole index in range first: the scan asks it
// three times for every answer of years of play.
inline int ChordIndex(double v) {
  if (v >= 0 && v < kLastChord + 1) [[likely]]
    return static_cast<int>(v);
  return ChordIndexOutOfRange(v);
}

// Dates are seconds of local time, so one day is a run of 86,400 seconds: two dates share
// their short date text exactly when they share their day.
double DayOf(double seconds) {
  return std::floor(seconds / 86400.0);
}

}  // namespace

int GiveErrorType(int played, int answered, int heightTolerance) {
  if (played == answered) return 0;
  const Kord p{std::clamp(played, 0, kLastChord)};
  const Kord a{std::clamp(answered, 0, kLastChord)};
  int result = 5;
  if (p.Chroma() == a.Chroma()) result = 1;
  const bool near = std::abs(p.Height() - a.Height()) <= heightTolerance;
  const bool same = p.Structure() == a.Structure();
  if (near && !same) result = 2;
  if (same && !near) result = 3;
  if (near && same) result = 4;
  return result;
}

bool Period::Holds(double date) const {
  if (date == 0) return false;  // the empty record is no game
  const double day = DayOf(date);
  return (date >= from && date <= to) || day == DayOf(to) || day == DayOf(from);
}

int Stats::Games() const {
  return static_cast<int>(records - zeroScores / 2.0);
}

CategoryCounts Stats::Totals() const {
  CategoryCounts total{};
  for (const auto& row : chordErrors)
    for (int t = 0; t < kCategories; ++t) total[t] += row[t];
  return total;
}

Stats Compute(const std::vector<modScores::ChordStatsRecord>& records, const Period& period,
              const Options& options, const Progress& progress) {
  Stats s;
  // Counted straight into full-size tables; the rows above the highest level stay empty and
  // are cut off below.
  std::vector<CategoryCounts> errors(kLastChord + 1, CategoryCounts{});
  std::vector<ConfusionRow> confusions(kLastChord + 1, ConfusionRow{});
  int u = 0;

  // Every answer's category, by chord played and chord answered, for this computation.
  std::array<std::array<std::uint8_t, kLastChord + 1>, kLastChord + 1> types{};
  for (int p = 0; p <= kLastChord; ++p)
    for (int a = 0; a <= kLastChord; ++a)
      types[p][a] = static_cast<std::uint8_t>(GiveErrorType(p, a, options.heightTolerance));

  std::size_t scanned = 0;
  for (const auto& r : records) {
    ++scanned;
    // The scan takes the time, whatever the period: its progress is the records scanned.
    if (progress && (scanned % kProgressEvery == 0 || scanned == records.size()))
      progress(static_cast<double>(scanned) / records.size());
    if (!period.Holds(r[0][0])) continue;
    ++s.records;
    const int score = FileRules::WholeInt(r[0][1]);
    if (score == 0) ++s.zeroScores;
    s.highestScore = std::max(s.highestScore, score);
    s.distance += FileRules::WholeInt(r[0][2]);
    for (int q = 0; q < kHops; ++q) {
      const int played = ChordIndex(r[1][q]);
      const int answered = ChordIndex(r[2][q]);
      // A played chord above its recorded level (a damaged file) still gets its row.
      u = std::max({u, ChordIndex(r[3][q]), played});
      const int t = types[played][answered];
      ++errors[played][t];
      if (t > 0) ++confusions[played][answered];
    }
  }

  errors.resize(static_cast<std::size_t>(u) + 1);
  confusions.resize(static_cast<std::size_t>(u) + 1);
  s.highestLevel = u;
  s.chordErrors = std::move(errors);
  s.chordConfusions = std::move(confusions);
  return s;
}

std::array<Segment, kCategories> ColumnSegments(const Stats& stats, int column,
                                                const Options& options, int chartTop,
                                                int chartBottom) {
  const CategoryCounts c =
      column == 0 ? stats.Totals() : stats.chordErrors[static_cast<std::size_t>(column) - 1];
  // The Total column's answers are every answer of the period.
  double total = column == 0 ? static_cast<double>(stats.Answers())
                             : static_cast<double>(c[0] + c[1] + c[2] + c[3] + c[4] + c[5]);
  if (!options.showExact) total -= c[0];
  const bool empty = total == 0;
  if (empty) total = 1;
  const int h = chartBottom - chartTop;
  auto height = [&](int t) { return static_cast<int>(h * (c[t] / total)); };

  std::array<Segment, kCategories> s;
  int top = chartTop;
  for (int t = 5; t >= 2; --t) {
    s[t] = {top, height(t)};
    top += s[t].height;
  }
  // The lowest segment drawn takes what the dropped fractions leave.
  if (options.showExact) {
    s[1] = {top, height(1)};
  } else {
    const bool noErrors = c[1] + c[2] + c[3] + c[4] + c[5] == 0;
    s[1] = {top, noErrors ? 0 : chartBottom - top};
  }
  top = s[1].top + s[1].height;
  s[0] = {top, options.showExact && !empty ? chartBottom - top : 0};
  return s;
}

}  // namespace StatsModel
