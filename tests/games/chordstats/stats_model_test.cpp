// The statistics without a window: records counted by chord and category, the period's bounds
// and figures, the progress of the scan, and the segments of a chart column.
#include "games/chordstats/StatsModel.h"

#include <cmath>
#include <limits>

#include "tests/games/chordstats/Fixture.h"

namespace {

using namespace StatsModel;
using Records = std::vector<modScores::ChordStatsRecord>;

// Every chord apart from every other, except that chords 1 to 4 share one property each with
// chord 0 (at a tolerance of 150): chroma, height, structure, height and structure.
class StatsModelTest : public ChordStatsTest {
 protected:
  void SetUp() override {
    ChordStatsTest::SetUp();
    for (int c = 0; c <= 74; ++c)
      modVars::KordProperties[static_cast<std::size_t>(c)] = {c + 1, c * 1000, c + 1, 0};
    modVars::KordProperties[1] = {1, 1000, 2, 0};  // chroma only
    modVars::KordProperties[2] = {3, 100, 3, 0};   // height only
    modVars::KordProperties[3] = {4, 3000, 1, 0};  // structure only
    modVars::KordProperties[4] = {5, 150, 1, 0};   // height (at the tolerance) and structure
  }

  static Period OneDay(int month, int day) { return {Day(month, day, 0), Day(month, day, 0)}; }
  static Options Tolerance(int t) { return {t, true}; }
};

TEST_F(StatsModelTest, AnswersCountedByChordPlayedAndCategory) {
  // Chord 0 answered by itself and by chords 0 to 5, chord 6 answered by chord 1.
  const Records records = {
      modScores::ChordStatsRecord{},
      Record(Day(3, 10), 100, 10,
             {{0, 0, 6}, {0, 1, 6}, {0, 2, 6}, {0, 3, 6}, {0, 4, 6}, {0, 5, 6}, {6, 1, 6}},
             {0, 0, 6}),
  };
  struct Case {
    int tolerance;
    CategoryCounts chord0;
  } cases[] = {
      {150, {44, 1, 1, 1, 1, 1}},
      {100, {44, 1, 1, 2, 0, 1}},  // chord 4 no longer near
      {0, {44, 1, 0, 2, 0, 2}},    // chord 2 neither
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tolerance);
    const Stats s = Compute(records, OneDay(3, 10), Tolerance(c.tolerance));
    ASSERT_EQ(s.highestLevel, 6);
    ASSERT_EQ(s.chordErrors.size(), 7u);
    ASSERT_EQ(s.chordConfusions.size(), 7u);
    EXPECT_EQ(s.chordErrors[0], c.chord0);
    EXPECT_EQ(s.chordErrors[6], (CategoryCounts{0, 0, 0, 0, 0, 1}));
    for (int r = 1; r <= 5; ++r)
      EXPECT_EQ(s.chordErrors[static_cast<std::size_t>(r)], CategoryCounts{});
    // Wrong answers only: never the chord itself, whatever the tolerance.
    ConfusionRow row0{};
    for (int a = 1; a <= 5; ++a) row0[static_cast<std::size_t>(a)] = 1;
    EXPECT_EQ(s.chordConfusions[0], row0);
    EXPECT_EQ(s.chordConfusions[6][1], 1);
    EXPECT_EQ(s.Totals(), (CategoryCounts{c.chord0[0], c.chord0[1], c.chord0[2], c.chord0[3],
                                          c.chord0[4], c.chord0[5] + 1}));
  }
}

TEST_F(StatsModelTest, PeriodHoldsWholeDaysFromFromToTo) {
  const Period period{Day(3, 10, 0), Day(3, 12, 0)};
  struct Case {
    double date;
    bool held;
  } cases[] = {
      {0, false},  // the empty record
      {Day(3, 10, 0), true},
      {Day(3, 10, 0) - 1, false},  // the last second of the day before
      {Day(3, 11, 13), true},
      {Day(3, 12, 0) + 86399, true},  // late on the To day, after its bound
      {Day(3, 13, 0), false},
      {Day(2, 10, 12), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << Text(c.date) << " + " << std::fmod(c.date, 86400.0));
    EXPECT_EQ(period.Holds(c.date), c.held);
    const Stats s = Compute({Record(c.date, 10, 1, {}, {2, 2, 3})}, period, Tolerance(150));
    EXPECT_EQ(s.records, c.held ? 1 : 0);
    EXPECT_EQ(s.highestLevel, c.held ? 3 : 0);
    EXPECT_EQ(s.chordErrors.size(), c.held ? 4u : 1u);
  }
}

TEST_F(StatsModelTest, FiguresOfThePeriodsRecordsOnly) {
  const Records records = {
      modScores::ChordStatsRecord{},
      Record(Day(3, 10, 9), 500, 1200, {}, {1, 1, 8}),
      Record(Day(3, 9, 0) + 86399, 9999, 7, {}, {1, 1, 20}),
      Record(Day(3, 10, 0) + 23.5 * 3600, 0, 34, {}, {1, 1, 8}),
      modScores::ChordStatsRecord{},  // another empty record between the games
      Record(Day(3, 11, 0), 0, 5, {}, {1, 1, 30}),
  };
  struct Case {
    Period period;
    int records, zeroScores, games, highest;
    std::int64_t distance;
    int level;
  } cases[] = {
      {OneDay(3, 10), 2, 1, 1, 500, 1234, 8},
      {{Day(3, 9, 0), Day(3, 11, 0)}, 4, 2, 3, 9999, 1246, 30},
      {OneDay(3, 12), 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Text(c.period.from));
    const Stats s = Compute(records, c.period, Tolerance(150));
    EXPECT_EQ(s.records, c.records);
    EXPECT_EQ(s.zeroScores, c.zeroScores);
    EXPECT_EQ(s.Games(), c.games);
    EXPECT_EQ(s.highestScore, c.highest);
    EXPECT_EQ(s.distance, c.distance);
    EXPECT_EQ(s.highestLevel, c.level);
    EXPECT_EQ(s.Answers(), c.records * 50);
    EXPECT_EQ(s.chordErrors[1][0], c.records * 50);
  }
}

// Indices of a damaged file land in the table; the usual whole ones are taken as they are.
TEST_F(StatsModelTest, ChordIndicesOutsideTheTableAreClamped) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double stored;
    int chord;
  } cases[] = {{3, 3},    {3.7, 3},  {74.9, 74}, {75, 74},   {1e300, 74},
               {-0.5, 0}, {-1e9, 0}, {nan, 0},   {-1e300, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // One hop played and answered with the stored value, at that level.
    auto r = Record(Day(3, 10), 1, 1, {}, {10, 10, 10});
    r[1][0] = r[2][0] = r[3][0] = c.stored;
    const Stats s = Compute({r}, OneDay(3, 10), Tolerance(150));
    ASSERT_EQ(s.highestLevel, std::max(10, c.chord));
    EXPECT_EQ(s.chordErrors[static_cast<std::size_t>(c.chord)][0], 1);
    EXPECT_EQ(s.chordErrors[10][0], 49);
  }
}

TEST_F(StatsModelTest, ProgressRisesOverEveryStoredRecordToOne) {
  struct Case {
    int stored;
    std::vector<double> reported;
  } cases[] = {
      {1, {1.0}},
      {64, {1.0}},
      {130, {64 / 130.0, 128 / 130.0, 1.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // The empty record first, then games of which only the last day's are in the period.
    Records records(1);
    for (int r = 1; r < c.stored; ++r) records.push_back(Record(Day(3, 1 + r % 2), 10, 1, {}));
    std::vector<double> reported;
    const Stats s = Compute(records, OneDay(3, 2), Tolerance(150),
                            [&](double scanned) { reported.push_back(scanned); });
    EXPECT_EQ(reported, c.reported);
    EXPECT_EQ(s.records, c.stored / 2);
  }
}

TEST_F(StatsModelTest, ColumnSegmentsStackFromTheChartTop) {
  // One record's 50 answers: chord 0 three exact and one "Height only"; chord 1 one exact,
  // one "Height only", one "No match"; chord 2 the other 43, all exact; chord 3 none.
  Stats s;
  s.records = 1;
  s.highestLevel = 3;
  s.chordErrors = {{3, 0, 1, 0, 0, 0}, {1, 0, 1, 0, 0, 1}, {43, 0, 0, 0, 0, 0}, {}};
  constexpr int kTop = 105, kBottom = 413;
  using Column = std::array<Segment, kCategories>;  // categories 0..5
  auto flat = [](int y) { return Column{{{y, 0}, {y, 0}, {y, 0}, {y, 0}, {y, 0}, {y, 0}}}; };
  struct Case {
    int column;
    bool exact;
    Column segments;
  } cases[] = {
      {1, true, {{{182, 231}, {182, 0}, {105, 77}, {105, 0}, {105, 0}, {105, 0}}}},
      {1, false, {{{413, 0}, {413, 0}, {105, 308}, {105, 0}, {105, 0}, {105, 0}}}},
      // a third each, the fractions dropped: the lowest takes the rest
      {2, true, {{{309, 104}, {309, 0}, {207, 102}, {207, 0}, {207, 0}, {105, 102}}}},
      {2, false, {{{413, 0}, {413, 0}, {259, 154}, {259, 0}, {259, 0}, {105, 154}}}},
      {3, true, {{{105, 308}, {105, 0}, {105, 0}, {105, 0}, {105, 0}, {105, 0}}}},
      {3, false, flat(kTop)},  // only exact answers: nothing to show
      {4, true, flat(kTop)},   // never played
      {4, false, flat(kTop)},
      // Total: 2 "Height only" and 1 "No match" of every answer of the period
      {0, true, {{{123, 290}, {123, 0}, {111, 12}, {111, 0}, {111, 0}, {105, 6}}}},
      {0, false, {{{413, 0}, {412, 1}, {207, 205}, {207, 0}, {207, 0}, {105, 102}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "column " << c.column << " exact " << c.exact);
    EXPECT_EQ(ColumnSegments(s, c.column, {150, c.exact}, kTop, kBottom), c.segments);
  }
}

}  // namespace
