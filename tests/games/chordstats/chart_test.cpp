/*
 * Checks where the chart's columns stand and how wide they are, what the label and the sample tile
 * show for the column under the pointer, and which presses are ignored. Apart from the spelling
 * check, the tests store a few made-up days through OpenLevels, open the window and drive it with
 * pointer events. Column 0 is the total and chord c stands in column c + 1, so a highest level of
 * 74 gives 76 columns.
 */
#include "games/chordstats/Pictures.h"
#include "tests/games/chordstats/Fixture.h"

namespace {

using platform::Picture;

class ChartTest : public ChordStatsTest {
 protected:
  // One game a day for `days` days, the last reaching `level`.
  static frmChordStats& OpenLevels(int days, int level) {
    std::vector<modScores::ChordStatsRecord> recs;
    // Earlier days stay at level 0, so a test can shrink the chart by leaving the last day out of
    // the period.
    for (int d = 1; d <= days; ++d)
      recs.push_back(Record(Day(3, d), 10, 1, {{0, 1, d == days ? level : 0}}, {0, 0, 0}));
    Store(recs);
    return Open();
  }
  static std::pair<int, int> LeftAndWidth(frmChordStats& w, int k) {
    auto set = w.ColumnSet(k);
    // One Left and Width must hold for the whole set before its first rectangle can speak for the
    // column.
    for (auto* r : set) {
      EXPECT_EQ(r->Left(), set[0]->Left());
      EXPECT_EQ(r->Width(), set[0]->Width());
    }
    return {set[0]->Left(), set[0]->Width()};
  }
};

TEST_F(ChartTest, ColumnsInBothWidthModes) {
  frmChordStats& w = OpenLevels(1, 74);  // 76 columns
  EXPECT_EQ(LeftAndWidth(w, 0), std::pair(20, 7));
  // The step is 9: 20 + 75 * 9 = 695, with a gap of 2 beside each bar of 7.
  EXPECT_EQ(LeftAndWidth(w, 75), std::pair(695, 7));
  w.Close();
  platform::ProcessEvents();

  frmChordStats& v = OpenLevels(1, 8);  // 10 columns
  EXPECT_EQ(LeftAndWidth(v, 1), std::pair(93, 58));
  tqtest::Enter(*v.recCorrect[2]);
  // Column 2 starts at 20 + 2 * 73 = 166; half the bar (58 / 2) is added and half the label (60 /
  // 2) taken off.
  EXPECT_EQ(v.lblChord->Left(), 166 + 29 - 30);
  tqtest::Click(*v.optBarWidth[1]);
  EXPECT_EQ(LeftAndWidth(v, 1), std::pair(93, 71));
  EXPECT_EQ(LeftAndWidth(v, 9), std::pair(677, 71));
  EXPECT_EQ(v.lblChord->Left(), 166 + 35 - 30);  // still under its column
}

TEST_F(ChartTest, FixedWidthKeepsItsStepForShorterPeriods) {
  frmChordStats& w = OpenLevels(2, 12);  // sets 0..13
  tqtest::Click(*w.optBarWidth[1]);
  EXPECT_EQ(LeftAndWidth(w, 1), std::pair(72, 50));
  w.drpDateBound[1]->SetListIndex(0);  // the first day: level 0, columns 0 and 1
  // The step of 52 still fits the 14 sets, though two columns are left in view.
  EXPECT_EQ(LeftAndWidth(w, 1), std::pair(72, 50));
  EXPECT_FALSE(w.recCorrect[2]->Visible());
  tqtest::Click(*w.optBarWidth[1]);  // back to proportional
  EXPECT_EQ(LeftAndWidth(w, 1), std::pair(387, 293));
}

TEST_F(ChartTest, ExactlyOneWidthModeIsChecked) {
  frmChordStats& w = OpenLevels(1, 8);
  // The clicks add up in one window: a click on either box, checked or not, swaps both values.
  const std::pair<int, std::pair<bool, bool>> clicks[] = {
      {0, {false, true}}, {0, {true, false}}, {1, {false, true}}, {1, {true, false}}};
  for (const auto& [box, values] : clicks) {
    tqtest::Click(*w.optBarWidth[box]);
    EXPECT_EQ(std::pair(w.optBarWidth[0]->Value(), w.optBarWidth[1]->Value()), values);
  }
}

TEST_F(ChartTest, CaptionAndTileOfTheColumnUnderThePointer) {
  // Spelled with sharps below row 54, with flats from 54 to 65.
  modVars::KordTones[54] = {58, 62, 65, 0};
  // A tone of 0 adds no name, so this row gives three; row 10 fills its four places.
  modVars::KordTones[45] = {57, 61, 64, 0};
  modVars::KordTones[60] = {60, 64, 67, 0};
  modVars::KordTones[10] = {60, 64, 67, 70};
  frmChordStats& w = OpenLevels(1, 74);
  const std::pair<int, const char*> cases[] = {
      {54, "Bb D F"}, {45, "A C# E"}, {60, "C E G"}, {10, "C E G A#"}};
  for (const auto& [chord, caption] : cases) {
    tqtest::Enter(*w.recWrong[static_cast<std::size_t>(chord + 1)]);
    EXPECT_EQ(w.lblChord->Text(), caption);
    EXPECT_EQ(w.CurrentChord, chord);
    EXPECT_EQ(w.cnvSample->Backdrop(), Picture::Named(chordstats::pictures::ChordTile(chord)));
  }
  // Centred under its column: 20 + 11 * 9 + 7 / 2 - 60 / 2.
  EXPECT_EQ(w.lblChord->Left(), 92);
  tqtest::Enter(*w.recCorrect[0]);
  EXPECT_EQ(w.lblChord->Text(), "Total");
  EXPECT_EQ(w.cnvSample->Backdrop(), Picture::Named("imgTileBlank"));
  // The total is no chord, so the last chord entered stays current.
  EXPECT_EQ(w.CurrentChord, 10);
}

TEST_F(ChartTest, SpellingOfTheBlackKeys) {
  // True means sharps; rows 72 to 74 go back to flats.
  for (int c = 0; c <= 74; ++c)
    EXPECT_EQ(frmChordStats::AccidentalCheck(c), c < 54 || (c >= 66 && c <= 71)) << c;
}

TEST_F(ChartTest, PressesThatDoNothing) {
  // Chord 0 answered 1 once: it has a confusion to show.
  frmChordStats& w = OpenLevels(1, 8);
  // Neither the total nor the tile takes a press while no chord column has been entered.
  EXPECT_FALSE(tqtest::Press(*w.recCorrect[0], 2, 2) && w.recCorrect[0]->PressTaken());
  EXPECT_FALSE(tqtest::Press(*w.cnvSample, 20, 20) && w.cnvSample->PressTaken());
  tqtest::Enter(*w.recCorrect[1]);
  ASSERT_TRUE(tqtest::Press(*w.recCorrect[1], 2, 2));
  ASSERT_TRUE(w.recCorrect[1]->PressTaken());
  // Released above the bar. Had it counted, the confusions dialog would have opened and hidden
  // this window.
  tqtest::Release(2, -5);
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(messages.count(), 0u);
}

}  // namespace
