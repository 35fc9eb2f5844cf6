#include "games/chordstats/dlgChordStatsLoading.h"
#include "tests/games/chordstats/Fixture.h"

namespace {

using platform::Implicit;

// Every chord apart from every other, except chords 7 and 8, whose heights lie near those of
// chords 5 and 6: answering 7 for 5, or 8 for 6, is "Height only"; any other wrong answer is
// "No match".
class CalcTest : public ChordStatsTest {
 protected:
  void SetUp() override {
    ChordStatsTest::SetUp();
    for (int c = 0; c <= 74; ++c)
      modVars::KordProperties[static_cast<std::size_t>(c)] = {c + 1, c * 1000, c + 1, 0};
    modVars::KordProperties[7][1] = 5100;
    modVars::KordProperties[8][1] = 6050;
  }

  // March 9 to 11; the 10th has a game in the morning (score 500, 1,200 m) and one just
  // before midnight (score 0, 34 m); the neighbouring days have one game each close to it.
  static void StoreFixture() {
    Store({
        Record(Day(3, 10, 10), 500, 1200,
               {{5, 5, 8}, {5, 5, 8}, {5, 5, 8}, {5, 7, 8}, {6, 6, 8}, {6, 8, 8}, {6, 20, 8}},
               {0, 0, 8}),
        Record(Day(3, 10, 0) + 23.5 * 3600, 0, 34, {}, {1, 1, 8}),
        Record(Day(3, 9, 0) + 86399, 9999, 5, {}, {2, 3, 9}),
        Record(Day(3, 11, 0), 9999, 5, {}, {2, 3, 9}),
    });
  }
  // The 10th alone.
  static frmChordStats& OpenTenth() {
    StoreFixture();
    frmChordStats& w = Open();
    w.drpDateBound[0]->SetListIndex(1);
    w.drpDateBound[1]->SetListIndex(1);
    return w;
  }

  struct Segment {
    int top, height;
    bool operator==(const Segment&) const = default;
  };
  // Column k's segments by category 0..5.
  static std::array<Segment, 6> Column(frmChordStats& w, int k) {
    std::array<Segment, 6> s;
    auto set = w.ColumnSet(k);
    for (int t = 0; t < 6; ++t) s[t] = {set[t]->Top(), set[t]->Height()};
    return s;
  }
  static std::vector<std::string> Readouts(frmChordStats& w) {
    std::vector<std::string> r;
    for (auto* l : w.lblStat) r.push_back(l->Text());
    return r;
  }
};

TEST_F(CalcTest, FiguresAndCountsOfOneDay) {
  frmChordStats& w = OpenTenth();
  EXPECT_EQ(w.drpDateBound[0]->Text(), Text(Day(3, 10)));
  // Two records, one of them scoring 0: 2 - 0.5 games.
  EXPECT_EQ(w.lblNumGames->Text(), "1");
  EXPECT_EQ(w.lblHighestScore->Text(), "500");
  EXPECT_EQ(w.lblDistance->Text(), "1,234 m");
  ASSERT_EQ(w.HighestRow(), 8);
  ASSERT_EQ(w.ChordConfusions.size(), 9u);
  using Row = std::array<int, 6>;
  EXPECT_EQ(w.ChordErrors[0], (Row{43, 0, 0, 0, 0, 0}));
  EXPECT_EQ(w.ChordErrors[1], (Row{50, 0, 0, 0, 0, 0}));
  EXPECT_EQ(w.ChordErrors[5], (Row{3, 0, 1, 0, 0, 0}));
  EXPECT_EQ(w.ChordErrors[6], (Row{1, 0, 1, 0, 0, 1}));
  EXPECT_EQ(w.ChordErrors[2], Row{});
  // Wrong answers only; the diagonal stays empty.
  int confusions = 0;
  for (const auto& row : w.ChordConfusions)
    for (int n : row) confusions += n;
  EXPECT_EQ(confusions, 3);
  EXPECT_EQ(w.ChordConfusions[5][7], 1);
  EXPECT_EQ(w.ChordConfusions[6][8], 1);
  EXPECT_EQ(w.ChordConfusions[6][20], 1);
}

TEST_F(CalcTest, WholePeriodAndItsNeighbours) {
  StoreFixture();
  frmChordStats& w = Open();  // all three days; the empty record adds nothing
  EXPECT_EQ(w.drpDateBound[0]->ListCount(), 3);
  EXPECT_EQ(w.lblNumGames->Text(), "3");
  EXPECT_EQ(w.lblHighestScore->Text(), "9,999");
  EXPECT_EQ(w.lblDistance->Text(), "1,244 m");
  EXPECT_EQ(w.HighestRow(), 9);
  EXPECT_EQ(w.ChordErrors[2][5], 100);
  EXPECT_EQ(w.ChordConfusions[2][3], 100);
  // The 11th alone: the game at its first second, not the one the second before.
  w.drpDateBound[0]->SetListIndex(2);
  EXPECT_EQ(w.lblNumGames->Text(), "1");
  EXPECT_EQ(w.lblDistance->Text(), "5 m");
  EXPECT_EQ(w.ChordErrors[2][5], 50);
}

TEST_F(CalcTest, SegmentHeightsWithAndWithoutExactMatches) {
  frmChordStats& w = OpenTenth();
  struct Case {
    bool exact;
    int column;
    std::array<Segment, 6> segments;  // categories 0..5
  } cases[] = {
      // chord 5: three exact, one "Height only"
      {true, 6, {{{182, 231}, {182, 0}, {105, 77}, {105, 0}, {105, 0}, {105, 0}}}},
      {false, 6, {{{413, 0}, {413, 0}, {105, 308}, {105, 0}, {105, 0}, {105, 0}}}},
      // chord 6: one each of exact, "Height only" and "No match"; the lowest takes the rest
      {true, 7, {{{309, 104}, {309, 0}, {207, 102}, {207, 0}, {207, 0}, {105, 102}}}},
      // chord 0: only exact answers, then nothing to show
      {false, 1, {{{105, 0}, {105, 0}, {105, 0}, {105, 0}, {105, 0}, {105, 0}}}},
      // chord 3: never played
      {true, 4, {{{105, 0}, {105, 0}, {105, 0}, {105, 0}, {105, 0}, {105, 0}}}},
      {false, 4, {{{105, 0}, {105, 0}, {105, 0}, {105, 0}, {105, 0}, {105, 0}}}},
      // Total: 97 exact, 2 "Height only", 1 "No match" of 100 answers
      {true, 0, {{{114, 299}, {114, 0}, {108, 6}, {108, 0}, {108, 0}, {105, 3}}}},
      // less the exact ones: 2 of 3 and 1 of 3, the dropped fractions at the bottom
      {false, 0, {{{413, 0}, {412, 1}, {207, 205}, {207, 0}, {207, 0}, {105, 102}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "column " << c.column << " exact " << c.exact);
    w.chkShowCorrect->SetValue(c.exact);
    EXPECT_EQ(Column(w, c.column), c.segments);
  }
}

TEST_F(CalcTest, ReadoutsOfAColumn) {
  frmChordStats& w = OpenTenth();
  using Texts = std::vector<std::string>;
  struct Case {
    bool exact;
    int column;
    Texts texts;
  } cases[] = {
      {true, 6, {"75.0% (3)", ".0% (0)", "25.0% (1)", ".0% (0)", ".0% (0)", ".0% (0)"}},
      {false, 6, {"N/A", ".0% (0)", "100.0% (1)", ".0% (0)", ".0% (0)", ".0% (0)"}},
      {true, 0, {"97.0% (97)", ".0% (0)", "2.0% (2)", ".0% (0)", ".0% (0)", "1.0% (1)"}},
      {false, 7, {"N/A", ".0% (0)", "50.0% (1)", ".0% (0)", ".0% (0)", "50.0% (1)"}},
      // no answer to count: no share
      {true,
       4,
       {"\u2013 (0)", "\u2013 (0)", "\u2013 (0)", "\u2013 (0)", "\u2013 (0)", "\u2013 (0)"}},
      {false, 1, {"N/A", "\u2013 (0)", "\u2013 (0)", "\u2013 (0)", "\u2013 (0)", "\u2013 (0)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "column " << c.column << " exact " << c.exact);
    w.chkShowCorrect->SetValue(c.exact);
    w.ShowPercents(c.column);
    EXPECT_EQ(Readouts(w), c.texts);
  }
  // A recomputation leaves the readouts of the column entered last.
  w.ShowPercents(6);
  const Texts before = Readouts(w);
  w.drpDateBound[0]->SetListIndex(0);
  EXPECT_EQ(Readouts(w), before);
}

TEST_F(CalcTest, ScoreZeroRecordsCountAsHalfGames) {
  for (int zeros = 0; zeros <= 3; ++zeros) {
    SCOPED_TRACE(zeros);
    std::vector<modScores::ChordStatsRecord> recs;
    for (int r = 0; r < 7; ++r)
      recs.push_back(Record(Day(3, 10, 8 + r), r < zeros ? 0 : 100, 1, {}));
    Store(recs);
    frmChordStats& w = Open();
    EXPECT_EQ(w.lblNumGames->Text(), std::to_string(7 - (zeros + 1) / 2));
    w.Close();
    platform::ProcessEvents();
  }
}

TEST_F(CalcTest, ShowExactChangesOnlyTheHeights) {
  frmChordStats& w = OpenTenth();
  const auto errors = w.ChordErrors;
  const auto confusions = w.ChordConfusions;
  const std::string games = w.lblNumGames->Text(), distance = w.lblDistance->Text();
  tqtest::Click(*w.chkShowCorrect);
  EXPECT_FALSE(w.chkShowCorrect->Value());
  EXPECT_EQ(w.ChordErrors, errors);
  EXPECT_EQ(w.ChordConfusions, confusions);
  EXPECT_EQ(w.lblNumGames->Text(), games);
  EXPECT_EQ(w.lblDistance->Text(), distance);
  EXPECT_EQ(Column(w, 6)[2], (Segment{105, 308}));
  // The recomputation showed its loading window and put it away.
  ASSERT_TRUE(Implicit<dlgChordStatsLoading>::Exists());
  EXPECT_FALSE(Implicit<dlgChordStatsLoading>::Get().Visible());
}

TEST_F(CalcTest, ColumnSetsGrowWithTheHighestLevel) {
  // March 1 reached level 12, the six days after it level 8.
  std::vector<modScores::ChordStatsRecord> recs = {Record(Day(3, 1), 10, 1, {}, {12, 12, 12})};
  for (int d = 2; d <= 7; ++d) recs.push_back(Record(Day(3, d), 10, 1, {}, {0, 0, 8}));
  Store(recs);
  frmChordStats& w = Open();
  EXPECT_EQ(w.iRecQty, 9);
  EXPECT_EQ(w.recWrong.size(), 10u);
  w.drpDateBound[0]->SetListIndex(0);
  EXPECT_EQ(w.iRecQty, 13);
  for (const auto* family :
       {&w.recCorrect, &w.recChroma, &w.recHeight, &w.recStructure, &w.recHSCombo, &w.recWrong})
    EXPECT_EQ(family->size(), 14u);
  EXPECT_TRUE(w.recCorrect[13]->Visible());
  EXPECT_EQ(w.ColumnSet(13)[0]->Height(), 308);  // chord 12, all exact
  w.drpDateBound[0]->SetListIndex(1);
  EXPECT_EQ(w.iRecQty, 13);
  for (int k = 0; k <= 13; ++k)
    for (auto* r : w.ColumnSet(k)) EXPECT_EQ(r->Visible(), k <= 9) << k;
}

// The bar follows the scan over every stored record, the empty one included, and ends full.
TEST_F(CalcTest, LoadingBarFillsOverEveryStoredGame) {
  Store({Record(Day(3, 10), 10, 1, {})});
  frmChordStats& w = Open();
  tqtest::Click(*w.chkShowCorrect);
  auto& loading = Implicit<dlgChordStatsLoading>::Get();
  EXPECT_EQ(loading.Title(), "Loading Stats");
  EXPECT_EQ(loading.recProgress->Width(), 281);
}

}  // namespace

namespace {

// A damaged record: a chord played above its recorded level, a score and a distance far beyond
// any game. The played chord gets its row and column; the figures stay whole numbers.
TEST_F(CalcTest, DamagedRecordReadsNothingPastTheTables) {
  auto r = Record(Day(3, 10), 0, 0, {{30, 31, 8}}, {0, 0, 8});
  r[0][1] = 1e12;
  r[0][2] = -1e300;
  Store({r, Record(Day(3, 10), 10, 20, {})});
  frmChordStats& w = Open();
  ASSERT_EQ(w.HighestRow(), 30);
  EXPECT_EQ(w.ChordErrors[30][5], 1);
  EXPECT_EQ(w.ChordConfusions[30][31], 1);
  EXPECT_EQ(w.iRecQty, 31);
  EXPECT_EQ(w.lblHighestScore->Text(), "2,147,483,647");
  EXPECT_EQ(w.lblNumGames->Text(), "2");
}

}  // namespace
