// The results window: the report shown, its menu bar, the pop-up of later dates and the graphs.
#include "tests/games/benchmark/Fixture.h"

namespace {

// Writes benchmark files of known content, opens the results window on them and checks what it
// draws. Each test stores its files before it first asks for the window, then drives that window
// through its menus, its shortcuts or the pop-up of dates. Small readers turn bars, scale labels
// and pop-up rows into plain vectors, so that a whole graph is compared at once. Expected bar
// heights follow one rule: 212 pixels times the count over the graph's maximum, cut to a whole
// number. The last tests cover the way from a finished run to the results, the ways out, and the
// menu bar.
class ResultsTest : public BenchmarkTest {
 protected:
  // Writes kind's file with these records (header counting them unless told otherwise).
  void Store(int kind, const std::vector<std::pair<std::string, std::vector<int>>>& records,
             int games = 0, int headerCount = -1) {
    BenchBytes b;
    b.Text("Somebody").Int(headerCount < 0 ? static_cast<int>(records.size()) : headerCount);
    // Each record gets a games figure one higher than the record before it, so the figure shown
    // tells which record was picked: with games = 10, three records carry 10, 11 and 12.
    int g = games;
    for (const auto& [date, counts] : records) b.Record(date, g++, counts);
    prefs.write("TQLHarmonyBench" + std::to_string(kind), b.bytes);
  }
  // Get returns the window that is already open, so a test that wants a window built from new
  // files must reset the UI first.
  static frmHTestScores& Results() { return platform::Implicit<frmHTestScores>::Get(); }

  static std::vector<int> Heights(const std::array<platform::RectangleShape*, 12>& bars) {
    std::vector<int> h;
    for (auto* b : bars) h.push_back(b->Height());
    return h;
  }
  static std::vector<std::string> Scale(const std::array<platform::StaticText*, 4>& labels) {
    std::vector<std::string> s;
    for (auto* t : labels) s.push_back(t->Text());
    return s;
  }
  static std::vector<std::string> Rows(const platform::PopupMenu& p) {
    std::vector<std::string> r;
    for (int i = 0; i < p.ListCount(); ++i) r.push_back(p.List(i));
    return r;
  }
  static bool LowerGraphShows(frmHTestScores& w) {
    // A visible element clears none and a hidden one clears all. If bars, lines and labels
    // disagree, both flags end up false and the expectation below fails, so a half-hidden graph
    // can't pass for either state.
    bool all = true, none = true;
    for (auto* b : w.recBotBar) (b->Visible() ? none : all) = false;
    for (auto* l : w.linPost) (l->Visible() ? none : all) = false;
    for (auto* t : w.txtScaleBot) (t->Visible() ? none : all) = false;
    EXPECT_TRUE(all || none) << "the lower graph shows only in part";
    return all;
  }
};

TEST_F(ResultsTest, BarsScalesAndGamesForStoredRuns) {
  const std::vector<int> r1 = {5, 4, 1, 0, 2, 3, 5, 5, 0, 1, 2, 3};
  const std::vector<int> r2 = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 5};
  const std::vector<int> r3 = {3, 0, 5, 2, 4, 1, 0, 0, 5, 5, 5, 5};
  struct Case {
    std::string name;
    int report;  // 0..6
    bool cumulative;
    int row;                        // pop-up row, -1 the default (the last)
    std::vector<int> upper, lower;  // bar heights; lower empty: the lower graph hidden
    std::vector<std::string> upperScale, lowerScale;
    std::string games;
  };
  // The expected heights are cut, not rounded: a count of 4 with a maximum of 5 gives 169.6 and so
  // 169, and with a maximum of 10 gives 84.
  auto h = [](const std::vector<int>& counts, int max) {
    std::vector<int> out;
    for (int c : counts) out.push_back(static_cast<int>(212.0 * c / max));
    return out;
  };
  std::vector<int> sum23(12);
  // Cumulative mode adds up the later runs without the first one, which stays in the upper graph.
  // Interval 0 gives 1 + 3 = 4, and two runs of five draws each raise the maximum to 10.
  for (std::size_t i = 0; i < 12; ++i) sum23[i] = r2[i] + r3[i];
  const Case cases[] = {
      {"one record",
       1,
       false,
       -1,
       {212, 169, 42, 0, 84, 127, 212, 212, 0, 42, 84, 127},
       {},
       {"5", "4", "3", "2"},
       {},
       "7"},
      {"double kind", 4, false, -1, h(r1, 10), {}, {"10", "8", "6", "4"}, {}, "20"},
      {"snapshot, last",
       0,
       false,
       -1,
       h(r1, 5),
       h(r3, 5),
       {"5", "4", "3", "2"},
       {"5", "4", "3", "2"},
       "12"},
      {"snapshot, row 0",
       0,
       false,
       0,
       h(r1, 5),
       h(r2, 5),
       {"5", "4", "3", "2"},
       {"5", "4", "3", "2"},
       "11"},
      {"cumulative, last",
       0,
       true,
       -1,
       h(r1, 5),
       h(sum23, 10),
       {"5", "4", "3", "2"},
       {"10", "8", "6", "4"},
       "12"},
      {"cumulative, row 0",
       0,
       true,
       0,
       h(r1, 5),
       h(r2, 5),
       {"5", "4", "3", "2"},
       {"5", "4", "3", "2"},
       "11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Store(0, {{"01/05/26", r1}, {"02/06/26", r2}, {"03/07/26", r3}}, 10);
    Store(1, {{"01/05/26", r1}}, 7);
    Store(4, {{"04/01/26", r1}}, 20);
    frmHTestScores& w = Results();
    // Report 0 needs no menu choice, because the window opens on the lowest kind with a record and
    // kind 0 has one. The other cases choose the shortcut numbered one above the report, so report
    // 4 is Cmd+5.
    if (c.report != 0)
      tqtest::ChooseMenu(*w.GetMenuBar()->FindShortcut("Cmd+" + std::to_string(c.report + 1)));
    if (c.cumulative) tqtest::ChooseMenu(*w.mnuCume);
    // Row -1 leaves the pop-up alone, which tests the row the window selects by itself. Row 0 is
    // the second record of the file, since the first is not listed.
    if (c.row >= 0) w.drpPostDate->SetListIndex(c.row);
    EXPECT_EQ(w.iReportType, c.report);
    EXPECT_EQ(Heights(w.recPreBar), c.upper);
    EXPECT_EQ(Scale(w.txtScaleTop), c.upperScale);
    // An empty lower vector stands for a kind with a single record: there is no later run to
    // compare, so both the lower graph and the pop-up must be hidden.
    EXPECT_EQ(LowerGraphShows(w), !c.lower.empty());
    EXPECT_EQ(w.drpPostDate->Visible(), !c.lower.empty());
    if (!c.lower.empty()) {
      EXPECT_EQ(Heights(w.recBotBar), c.lower);
      EXPECT_EQ(Scale(w.txtScaleBot), c.lowerScale);
    }
    // The figure belongs to the chosen record and is not a sum, even in cumulative mode: 12 for
    // the last record, 11 for row 0. With a single record it is that record's own, such as 7.
    EXPECT_EQ(w.txtGamesPlayed->Text(), c.games);
    // Every bar stands on its graph's base line.
    for (auto* b : w.recPreBar) EXPECT_EQ(b->Top() + b->Height(), 226);
    if (!c.lower.empty()) {
      for (auto* b : w.recBotBar) EXPECT_EQ(b->Top() + b->Height(), 499);
    }
    // Without this reset the next case would get the same window back, still with this case's
    // report, mode and row.
    tqtest::ResetUi();
  }
}

TEST_F(ResultsTest, AGamesFigureOfMoreThanThreeDigitsGetsSmallerTypeToFitItsBox) {
  struct Case {
    int games, size;
  };
  // The steps lie at the digit count: three digits keep size 24, four take 18 and five take 14.
  for (const Case& c : {Case{7, 24}, Case{888, 24}, Case{1234, 18}, Case{12345, 14}}) {
    SCOPED_TRACE(c.games);
    Store(0, {{"01/02/26", {1}}}, c.games);
    frmHTestScores& w = Results();
    EXPECT_EQ(w.txtGamesPlayed->Text(), std::to_string(c.games));
    EXPECT_EQ(w.txtGamesPlayed->Style().size, c.size);
    tqtest::ResetUi();
  }
}

TEST_F(ResultsTest, EachScaleLineStandsAtTheValueOfItsLabel) {
  // The first record fills the upper graph. The other four add up to 20, 15, 10 and 5 for the
  // first four intervals, so each of those bars should end exactly on one scale line.
  Store(0, {{"01/01/26", {5, 4, 3, 2}},
            {"01/02/26", {5, 5, 5, 5}},
            {"01/03/26", {5, 5, 5, 0}},
            {"01/04/26", {5, 5, 0, 0}},
            {"01/05/26", {5, 0, 0, 0}}});
  frmHTestScores& w = Results();
  tqtest::ChooseMenu(*w.mnuCume);
  auto ys = [](const auto& lines) {
    std::vector<int> y;
    for (auto* l : lines) y.push_back(l->Y1());
    return y;
  };
  // Maximum 5: "5", "4", "3", "2" where bars of 5, 4, 3 and 2 end.
  EXPECT_EQ(Scale(w.txtScaleTop), (std::vector<std::string>{"5", "4", "3", "2"}));
  // The lines use the same cut heights as the bars, measured up from the base line at 226: heights
  // 212, 169, 127 and 84 give 14, 57, 99 and 142.
  EXPECT_EQ(ys(w.linLine), (std::vector<int>{14, 57, 99, 142}));
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(w.txtScaleTop[i]->Top(), w.linLine[i]->Y1());
    EXPECT_EQ(w.recPreBar[i]->Top(), w.linLine[i]->Y1());
  }
  // Maximum 20 (four later runs added up): the quarters, where the bars of 20, 15 ... end.
  EXPECT_EQ(Scale(w.txtScaleBot), (std::vector<std::string>{"20", "15", "10", "5"}));
  // Here the base line is 499 and the heights are 212, 159, 106 and 53. With a maximum of 20 the
  // labels step by quarters, whereas 5, 10 and 15 step by fifths.
  EXPECT_EQ(ys(w.linPost), (std::vector<int>{287, 340, 393, 446}));
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(w.recBotBar[i]->Top(), w.linPost[i]->Y1());
}

TEST_F(ResultsTest, EverythingAddsUpEveryKindAndIsAlwaysCumulative) {
  const std::vector<int> a = {5, 5, 5, 5, 5, 5, 0, 0, 0, 0, 0, 0};
  const std::vector<int> b = {10, 0, 5, 10, 0, 5, 10, 0, 5, 10, 0, 5};
  const std::vector<int> c = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
  // Kind 0 has a first run but no later one, while kind 4 has both. The upper graph therefore adds
  // a and b, and the lower one holds c alone.
  Store(0, {{"01/01/26", a}}, 4);
  Store(4, {{"02/01/26", b}, {"03/01/26", c}}, 8);
  frmHTestScores& w = Results();
  EXPECT_EQ(w.txtPretestDate->Text(), "01/01/26");
  tqtest::TypeShortcut(w, "Cmd+E");
  EXPECT_EQ(w.Title(), "Quarrow Results - Everything");
  EXPECT_EQ(w.txtNoteName[1]->Text(), "Di / Ra");
  EXPECT_TRUE(w.mnuCume->Checked());
  EXPECT_FALSE(w.mnuSnap->Checked());
  EXPECT_FALSE(w.drpPostDate->Visible());
  EXPECT_EQ(w.txtPretestDate->Text(), "01/01/26");
  std::vector<int> upper, lower;
  for (std::size_t i = 0; i < 12; ++i) {
    // The maxima of the kinds add up too: 5 for kind 0 and 10 for kind 4 make 15. Interval 1 has 5
    // + 0, which gives 70.
    upper.push_back(static_cast<int>(212.0 * (a[i] + b[i]) / 15));
    // The maximum is what a run could reach, not the best count in it: c holds nothing above 3,
    // yet it is measured against kind 4's 10, so each bar is 63 high.
    lower.push_back(static_cast<int>(212.0 * c[i] / 10));
  }
  EXPECT_EQ(Heights(w.recPreBar), upper);
  EXPECT_EQ(Scale(w.txtScaleTop), (std::vector<std::string>{"15", "12", "9", "6"}));
  EXPECT_TRUE(LowerGraphShows(w));
  EXPECT_EQ(Heights(w.recBotBar), lower);
  EXPECT_EQ(Scale(w.txtScaleBot), (std::vector<std::string>{"10", "8", "6", "4"}));
  EXPECT_EQ(w.txtGamesPlayed->Text(), "13");  // 4 from kind 0's record, 9 from kind 4's last

  // Snapshot changes nothing here; Cumulative says why.
  tqtest::ChooseMenu(*w.mnuSnap);
  EXPECT_TRUE(w.mnuCume->Checked());
  // The refused Snapshot choice is silent; the message comes only with the Cumulative choice that
  // follows.
  EXPECT_EQ(messages.count(), 0u);
  tqtest::ChooseMenu(*w.mnuCume);
  ASSERT_EQ(messages.count(), 1u);
  EXPECT_EQ(messages.last().text, "Showing everything is automatically cumulative.");
  EXPECT_TRUE(w.mnuCume->Checked());

  // A single kind afterwards keeps the cumulative mode.
  tqtest::ChooseMenu(*w.mnuTwo);
  EXPECT_EQ(w.Title(), "Quarrow Results - Two Notes");
  EXPECT_TRUE(w.mnuCume->Checked());
  std::vector<std::string> labels;
  for (auto* t : w.txtNoteName) labels.push_back(t->Text());
  EXPECT_EQ(labels, (std::vector<std::string>{"P8", "m2", "M2", "m3", "M3", "P4", "TT", "P5", "m6",
                                              "M6", "m7", "M7"}));
  // Leaving the Everything view brings back the rule for a single kind: kind 0 has one record, so
  // the lower graph disappears.
  EXPECT_FALSE(LowerGraphShows(w));
  tqtest::ChooseMenu(*w.mnuCume);  // already checked: nothing
  EXPECT_TRUE(w.mnuCume->Checked());
  tqtest::ChooseMenu(*w.mnuSnap);
  EXPECT_TRUE(w.mnuSnap->Checked());
  EXPECT_FALSE(w.mnuCume->Checked());
  tqtest::ChooseMenu(*w.mnuSnap);  // already checked: nothing
  EXPECT_TRUE(w.mnuSnap->Checked());
  // Still the one message from the Everything view: with a single kind shown, both mode items can
  // be chosen freely, even when already checked.
  EXPECT_EQ(messages.count(), 1u);
}

TEST_F(ResultsTest, EverythingWithoutALaterRunHidesTheLowerGraph) {
  Store(0, {{"01/01/26", {1}}}, 0);
  Store(2, {{"01/01/26", {2}}}, 0);
  frmHTestScores& w = Results();
  tqtest::ChooseMenu(*w.mnuEverything);
  EXPECT_FALSE(LowerGraphShows(w));
  EXPECT_FALSE(w.drpPostDate->Visible());
  // Two kinds of five draws each make a maximum of 10, and their first runs give 1 + 2 = 3 right,
  // so the bar is 63 high.
  EXPECT_EQ(w.recPreBar[0]->Height(), static_cast<int>(212.0 * 3 / 10));
  EXPECT_EQ(w.txtGamesPlayed->Text(), "0");
}

TEST_F(ResultsTest, OpensOnTheLowestKindWithARecordInSnapshotMode) {
  // Kinds 0 to 2 have no file at all, so the window must pass over them and stop at 3, although
  // kind 5 has a record as well.
  Store(3, {{"05/01/26", {}}, {"05/09/26", {}}});
  Store(5, {{"05/02/26", {}}});
  frmHTestScores& w = Results();
  EXPECT_EQ(w.iReportType, 3);
  EXPECT_EQ(w.Title(), "Quarrow Results - One Note Advanced");
  EXPECT_EQ(w.BackColor(), platform::RGB(87, 151, 184));
  EXPECT_TRUE(w.mnuSnap->Checked());
  EXPECT_FALSE(w.mnuCume->Checked());
  EXPECT_EQ(Rows(*w.drpPostDate), (std::vector<std::string>{"05/09/26"}));
  EXPECT_EQ(w.drpPostDate->ListIndex(), 0);
  EXPECT_EQ(w.txtPretestDate->Text(), "05/01/26");
  EXPECT_EQ(w.txtNoteName[0]->Text(), "Do");
  tqtest::ExpectPicturesFit(w);
}

TEST_F(ResultsTest, ThePopUpListsTheLaterDatesInFileOrderTheLastSelected) {
  // The dates are neither sorted nor unique on purpose. Equal dates are separate runs and need a
  // row each, and the last row is the last record written, even if its date is earlier.
  Store(0, {{"01/01/26", {}}, {"02/02/26", {}}, {"02/02/26", {}}, {"01/15/26", {}}});
  frmHTestScores& w = Results();
  EXPECT_EQ(Rows(*w.drpPostDate), (std::vector<std::string>{"02/02/26", "02/02/26", "01/15/26"}));
  EXPECT_EQ(w.drpPostDate->ListIndex(), 2);
  EXPECT_TRUE(w.drpPostDate->Visible());
}

TEST_F(ResultsTest, AKindWithoutARecordIsRefusedAndNothingChanges) {
  Store(0, {{"01/01/26", {5}}, {"01/02/26", {4}}, {"01/03/26", {3}}});
  frmHTestScores& w = Results();
  // Moves off the default row, which would be 1, so that a refused choice that reloaded the graphs
  // or the pop-up would show up in the checks below.
  w.drpPostDate->SetListIndex(0);
  const auto heights = Heights(w.recBotBar);
  tqtest::ChooseMenu(*w.mnuDoubleA);
  ASSERT_EQ(messages.count(), 1u);
  EXPECT_EQ(messages.last().text, "You have not completed any benchmarks for that game.");
  EXPECT_EQ(messages.last().title, "");
  EXPECT_EQ(w.iReportType, 0);
  EXPECT_EQ(w.Title(), "Quarrow Results - Two Notes");
  EXPECT_EQ(w.drpPostDate->ListIndex(), 0);
  EXPECT_EQ(Heights(w.recBotBar), heights);
}

TEST_F(ResultsTest, AHeaderCountingMoreRecordsThanTheFileHoldsReadsOnlyTheRecordsHeld) {
  // Header 5, two whole records and half of a third.
  BenchBytes b;
  b.Text("Somebody").Int(5).Record("01/01/26", 2, {5, 5}).Record("02/01/26", 3, {1, 2});
  // This record stops after its games figure and one count. Its 99s would stand out in the bars or
  // the games figure if the reader took it for a whole record.
  b.Text("03/01/26").Int(99).Int(99);
  prefs.write("TQLHarmonyBench0", b.bytes);
  // Header 2, no record at all.
  prefs.write("TQLHarmonyBench1", BenchBytes().Text("Somebody").Int(2).bytes);
  frmHTestScores& w = Results();
  EXPECT_EQ(Rows(*w.drpPostDate), (std::vector<std::string>{"02/01/26"}));
  EXPECT_EQ(w.recBotBar[0]->Height(), 42);
  EXPECT_EQ(w.recBotBar[1]->Height(), 84);
  // The figure comes from the second record, the last whole one, and not from the 99 of the broken
  // third.
  EXPECT_EQ(w.txtGamesPlayed->Text(), "3");
  tqtest::ChooseMenu(*w.mnuOne);
  ASSERT_EQ(messages.count(), 1u);
  EXPECT_EQ(messages.last().text, "You have not completed any benchmarks for that game.");
  tqtest::ChooseMenu(*w.mnuEverything);
  // Kind 1 has a header but no record, so it must not raise the maximum: 5 of 5 gives 212, whereas
  // a maximum of 10 would give 106.
  EXPECT_EQ(w.recPreBar[0]->Height(), 212);
  EXPECT_EQ(w.txtGamesPlayed->Text(), "3");
}

TEST_F(ResultsTest, WithNoFirstRecordAnywhereTheGraphsAreEmpty) {
  // The header promises a record that the file does not hold. The window still opens, gives the
  // usual message and has a maximum of 0 to cope with, so bars and labels must come out as 0.
  prefs.write("TQLHarmonyBench0", BenchBytes().Text("Somebody").Int(1).bytes);
  frmHTestScores& w = Results();
  ASSERT_EQ(messages.count(), 1u);
  EXPECT_EQ(messages.last().text, "You have not completed any benchmarks for that game.");
  EXPECT_EQ(Heights(w.recPreBar), std::vector<int>(12, 0));
  EXPECT_EQ(Scale(w.txtScaleTop), (std::vector<std::string>{"0", "0", "0", "0"}));
  EXPECT_EQ(w.linLine[1]->Y1(), 67);  // the layout's lines
  EXPECT_FALSE(LowerGraphShows(w));
  EXPECT_EQ(w.txtGamesPlayed->Text(), "0");
  tqtest::ChooseMenu(*w.mnuEverything);
  EXPECT_EQ(Heights(w.recPreBar), std::vector<int>(12, 0));
}

TEST_F(ResultsTest, ARunOfTwoNotesToItsEndThenSeeResults) {
  frmHarmonicTest& t = Bench();
  // Right answers on the first three draws of every interval, wrong on the rest.
  std::array<int, 12> asked{};
  for (int item = 0; item < 60; ++item) {
    Type(t, platform::key::Return);
    Settle();
    const int i = t.iTestNotes[0];
    // Counts per interval, not per item, so the random order of the draws doesn't matter: each
    // interval is drawn five times and ends with 3 right, a bar of 127.
    const bool right = asked[static_cast<std::size_t>(i)]++ < 3;
    // The wrong answer is the next interval, wrapping from 11 to 0, so it can never match the one
    // drawn.
    Type(t, KeyOf(right ? i : (i + 1) % 12));
    Settle();
    Type(t, platform::key::Return);
    Settle();
  }
  Settle();
  ASSERT_EQ(modVars::iNumBenchH[0], 1);
  tqtest::ChooseMenu(*t.mnuScores);
  // The change of windows is complete only after pending events have run, so both windows are
  // checked after this call.
  platform::ProcessEvents();
  ASSERT_TRUE(ResultsOpen());
  EXPECT_FALSE(BenchOpen());
  frmHTestScores& w = Results();
  EXPECT_EQ(Heights(w.recPreBar), std::vector<int>(12, static_cast<int>(212.0 * 3 / 5)));
  EXPECT_EQ(Scale(w.txtScaleTop), (std::vector<std::string>{"5", "4", "3", "2"}));
  EXPECT_FALSE(LowerGraphShows(w));
  EXPECT_EQ(w.drpPostDate->ListCount(), 0);
  EXPECT_EQ(w.txtGamesPlayed->Text(), "0");
  EXPECT_EQ(w.Title(), "Quarrow Results - Two Notes");

  // Back to a new benchmark window, which opens on its first kind.
  modHTestVars::iWhichTest = 3;
  tqtest::TypeShortcut(w, "Cmd+Q");
  platform::ProcessEvents();
  EXPECT_FALSE(ResultsOpen());
  ASSERT_TRUE(BenchOpen());
  // The kind was set to 3 just before leaving, so a title naming Two Notes shows that the new
  // window starts on kind 0 by itself. It is number 2 because one run is stored.
  EXPECT_EQ(Bench().Title(), "Quarrow Benchmark #2 - Two Notes");
  EXPECT_EQ(quits, 0);
}

TEST_F(ResultsTest, QuitToQuarrowShowsTheIntervalGame) {
  GameIds::Unregister(GameIds::Interval);  // the real interval game is registered by the fixture
  Store(0, {{"01/01/26", {}}});
  frmHTestScores& w = Results();
  // With nothing registered under the interval game's id there is no window to go to, so the
  // choice must leave the results open.
  tqtest::ChooseMenu(*w.mnuQuitGame);  // no interval game yet: the results stay
  EXPECT_TRUE(ResultsOpen());
  FakeIntervalGame::Register();
  tqtest::TypeShortcut(w, "Cmd+I");
  platform::ProcessEvents();
  EXPECT_FALSE(ResultsOpen());
  EXPECT_FALSE(BenchOpen());
  // Register set the count to 0, so exactly 1 means that the shortcut opened the game once and the
  // earlier refused choice added nothing.
  EXPECT_EQ(FakeIntervalGame::opens, 1);
}

TEST_F(ResultsTest, TheMenuBar) {
  Store(0, {{"01/01/26", {}}});
  frmHTestScores& w = Results();
  struct Item {
    platform::MenuItem* item;
    const char* text;
    const char* key;
  };
  const Item items[] = {{w.mnuCategories, "&Categories", ""},
                        {w.mnuTwo, "&Two Notes", "Cmd+1"},
                        {w.mnuOne, "&One Note", "Cmd+2"},
                        {w.mnuTwoA, "T&wo Notes Advanced", "Cmd+3"},
                        {w.mnuOneA, "O&ne Note Advanced", "Cmd+4"},
                        {w.mnuDouble, "&Double Notes", "Cmd+5"},
                        {w.mnuDoubleA, "Do&uble Notes Advanced", "Cmd+6"},
                        {w.mnuEverything, "Show &Everything", "Cmd+E"},
                        {w.mnuQuit, "&Quit to Benchmarking", "Cmd+Q"},
                        {w.mnuQuitGame, "Quit to &Quarrow", "Cmd+I"},
                        {w.mnuOptionsR, "&Options", ""},
                        {w.mnuSnap, "&Snapshot", "Cmd+S"},
                        {w.mnuCume, "&Cumulative", "Cmd+C"}};
  for (const Item& i : items) {
    SCOPED_TRACE(i.text);
    EXPECT_EQ(i.item->Text(), i.text);
    EXPECT_EQ(i.item->Shortcut(), i.key);
    // The two menu headings have no shortcut. For the rest, the lookup must lead back to the same
    // item, which also catches a key given to two items.
    if (*i.key) {
      EXPECT_EQ(w.GetMenuBar()->FindShortcut(i.key), i.item);
    }
  }
  EXPECT_EQ(w.Width(), 750);
  EXPECT_EQ(w.Height(), 520);
}

}  // namespace
