#pragma once
// The statistics of a period of play, apart from the window that shows them: which recorded
// games the period holds, its figures, every answer's response category counted by chord
// played, the wrong answers by chord played and chord answered, and the bar segments of a
// chart column. The scan reports how far it has gone.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/Counts.h"
#include "core/modScores.h"

namespace StatsModel {

constexpr int kCategories = 6;      // response categories 0 (exact match) .. 5 (no match)
constexpr int kHops = 50;           // hop slots of a record
constexpr int kProgressEvery = 64;  // records scanned between two progress reports

using CategoryCounts = std::array<int, kCategories>;
using ConfusionRow = std::array<int, Counts::kChords>;  // by chord answered

// The response category of an answer to a played chord, both chord-table indices: 0 only for
// the chord itself, else by what the two chords share (height within the tolerance, structure,
// chroma).
int GiveErrorType(int played, int answered, int heightTolerance);

// The play dates from the From day to the To day, both days whole.
struct Period {
  double from = 0, to = 0;  // dates as total seconds

  // Whether a game of this date was played in the period; the empty record (date 0) never is.
  bool Holds(double date) const;
};

struct Options {
  int heightTolerance = 0;  // in the units of a chord's height
  bool showExact = true;    // exact matches take part in a column's total and its bars
};

struct Stats {
  int records = 0;  // records in the period
  int zeroScores = 0;
  int highestScore = 0;
  std::int64_t distance = 0;
  int highestLevel = 0;                       // u, the last row of the two tables
  std::vector<CategoryCounts> chordErrors;    // (chord played 0..u, category)
  std::vector<ConfusionRow> chordConfusions;  // wrong answers, (chord played 0..u, answered)

  // The two score-0 records of a challenge count as one game.
  int Games() const;
  std::int64_t Answers() const { return std::int64_t{records} * kHops; }
  CategoryCounts Totals() const;  // by category, over every chord
};

// Called with the fraction of the stored records scanned so far, after every kProgressEvery-th
// record and after the last: it rises and ends at 1.
using Progress = std::function<void(double scanned)>;

// The statistics of the period over every stored record.
Stats Compute(const std::vector<modScores::ChordStatsRecord>& records, const Period& period,
              const Options& options, const Progress& progress = {});

struct Segment {
  int top = 0, height = 0;
  bool operator==(const Segment&) const = default;
};
// The six segments of chart column k (0 the Total column, 1 .. u + 1 chord k - 1), by category,
// stacked from "No match" at the chart top down; a column with answers to show fills the chart,
// its lowest segment taking what the dropped fractions leave.
std::array<Segment, kCategories> ColumnSegments(const Stats& stats, int column,
                                                const Options& options, int chartTop,
                                                int chartBottom);

}  // namespace StatsModel
