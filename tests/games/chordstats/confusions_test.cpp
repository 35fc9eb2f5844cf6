/*
 * Checks the dialog that lists which chords were answered in place of the one played, and the
 * notice that appears when there are none. A column or the sample tile opens it for CurrentChord,
 * using that chord's row of ChordConfusions; the statistics window hides meanwhile and comes back
 * when the dialog closes. Some tests take this path with the pointer, while others write the row
 * themselves through ShowFor. Both windows live in Implicit, so a closed one must be fetched again
 * rather than used through an old reference.
 */
#include "games/chordstats/Pictures.h"
#include "games/chordstats/dlgChordConfusions.h"
#include "tests/games/chordstats/Fixture.h"

namespace {

using platform::Implicit;
using platform::Picture;

class ConfusionsTest : public ChordStatsTest {
 protected:
  // Chord 0 answered wrongly with chord 4 twice, up to level 8.
  static frmChordStats& OpenOneConfusion() {
    // The other 48 slots repeat chord 0 answered with itself, and exact answers are no confusions.
    Store({Record(Day(3, 10), 10, 1, {{0, 4, 8}, {0, 4, 8}}, {0, 0, 8})});
    return Open();
  }
  // The dialog for chord 0 after a period whose confusions of chord 0 are `counts` by chord.
  static dlgChordConfusions& ShowFor(frmChordStats& w,
                                     const std::vector<std::pair<int, int>>& counts) {
    // Emptied first so that the stored game's two answers of chord 4 do not mix with the given
    // counts. Row 0 must already exist, so the window has to be open with a computed period.
    w.ChordConfusions[0] = {};
    for (const auto& [chord, n] : counts) w.ChordConfusions[0][static_cast<std::size_t>(chord)] = n;
    // Set by hand because no column is entered here, and ShowConfusions takes its chord from this
    // field.
    w.CurrentChord = 0;
    w.ShowConfusions();
    return Implicit<dlgChordConfusions>::Get();
  }
  static Picture Tile(int chord) { return Picture::Named(chordstats::pictures::ChordTile(chord)); }
};

TEST_F(ConfusionsTest, ClickingAColumnShowsItsConfusions) {
  frmChordStats& w = OpenOneConfusion();
  tqtest::Enter(*w.recCorrect[1]);
  tqtest::Click(*w.recCorrect[1]);
  ASSERT_TRUE(Implicit<dlgChordConfusions>::Exists());
  dlgChordConfusions& d = Implicit<dlgChordConfusions>::Get();
  EXPECT_TRUE(d.Visible());
  EXPECT_FALSE(w.Visible());
  EXPECT_EQ(d.Title(), "Chord Confusions");
  EXPECT_EQ(std::pair(d.Width(), d.Height()), std::pair(140, 154));
  ASSERT_EQ(d.cnvGuess.size(), 1u);
  EXPECT_EQ(d.cnvGuess[0]->Backdrop(), Tile(4));
  EXPECT_EQ(d.lblGuessNum[0]->Text(), "2");
  // The share is of the wrong answers, not of all 50: both of them went to chord 4.
  EXPECT_EQ(d.lblGuessPer[0]->Text(), "100.0%");
  EXPECT_EQ(d.cnvNowTile->Backdrop(), Tile(0));
  // The lower row is placed from the middle of the dialog: 140 / 2 - 59 = 11 for the label, and 71
  // further, at 82, for the check picture.
  EXPECT_EQ(std::pair(d.lblPlayed->Left(), d.lblPlayed->Top()), std::pair(11, 86));
  EXPECT_EQ(std::pair(d.cnvNowTile->Left(), d.cnvNowTile->Top()), std::pair(21, 106));
  EXPECT_EQ(std::pair(d.cnvOK1->Left(), d.cnvOK1->Top()), std::pair(82, 96));
  EXPECT_EQ(std::pair(d.sepSeppy->Top(), d.sepSeppy->Width()), std::pair(81, 120));
  tqtest::ExpectPicturesFit(d);

  // Released outside: only the picture comes back.
  ASSERT_TRUE(tqtest::Press(*d.cnvOK1, 10, 10));
  EXPECT_EQ(d.cnvOK1->Backdrop(), Picture::Named("imgCheckDn"));
  tqtest::Release(70, 10);
  EXPECT_EQ(d.cnvOK1->Backdrop(), Picture::Named("imgCheckUp"));
  EXPECT_FALSE(d.IsClosed());
  tqtest::Click(*d.cnvOK1);
  // Closing also removes the dialog from Implicit, so d must not be used after the click.
  EXPECT_FALSE(Implicit<dlgChordConfusions>::Exists());
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.lblNumGames->Text(), "1");
}

TEST_F(ConfusionsTest, TheTileOpensItTooAndReturnLeavesIt) {
  frmChordStats& w = OpenOneConfusion();
  tqtest::Enter(*w.recWrong[1]);
  tqtest::Click(*w.cnvSample);
  dlgChordConfusions& d = Implicit<dlgChordConfusions>::Get();
  ASSERT_TRUE(d.Visible());
  Type(d, "a");
  // Enter and Return are separate keys: this one leaves the dialog open, as the letter does.
  Type(d, platform::key::Enter);
  EXPECT_FALSE(d.IsClosed());
  Type(d, platform::key::Return);
  EXPECT_FALSE(Implicit<dlgChordConfusions>::Exists());
  EXPECT_TRUE(w.Visible());
}

TEST_F(ConfusionsTest, OrderedByCountThenByChord) {
  // The index is the chord and the value its count. Zeros drop out, and chords 1 and 7, tied at 3,
  // keep their chord order.
  EXPECT_EQ(dlgChordConfusions::ConfusionList({0, 3, 5, 0, 0, 0, 0, 3, 0, 1}),
            (std::vector<std::pair<int, int>>{{2, 5}, {1, 3}, {7, 3}, {9, 1}}));
  frmChordStats& w = OpenOneConfusion();
  dlgChordConfusions& d = ShowFor(w, {{7, 3}, {2, 5}, {1, 3}, {9, 1}});
  // Shares of 12 wrong answers: 5 / 12 is 41.7%, 3 / 12 is 25.0% and 1 / 12 is 8.3%.
  const std::pair<int, const char*> rows[] = {
      {2, "41.7%"}, {1, "25.0%"}, {7, "25.0%"}, {9, "8.3%"}};
  ASSERT_EQ(d.cnvGuess.size(), 4u);
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(d.cnvGuess[k]->Backdrop(), Tile(rows[k].first));
    EXPECT_EQ(d.lblGuessPer[k]->Text(), rows[k].second);
    EXPECT_EQ(d.cnvGuess[k]->Top(), 20 + 46 * static_cast<int>(k));
    EXPECT_EQ(d.lblGuessNum[k]->Top(), 25 + 46 * static_cast<int>(k));
    EXPECT_EQ(d.lblGuessPer[k]->Left(), 68);
  }
}

TEST_F(ConfusionsTest, DialogGrowsToFitTheList) {
  // A column holds eleven entries 46 apart, so eleven need a height of 154 + 10 * 46 = 614, and
  // the twelfth starts a second column, 110 wider. Seven columns at that step would take 140 + 6 *
  // 110 = 800; the 775 expected for 74 entries means they stand closer together.
  struct Case {
    int entries, width, height;
  } cases[] = {{1, 140, 154}, {4, 140, 292}, {11, 140, 614}, {12, 250, 614}, {74, 775, 614}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entries);
    frmChordStats& w = OpenOneConfusion();
    std::vector<std::pair<int, int>> counts;
    // Equal counts leave the list in chord order, so entry k shows chord k + 1. With 74 entries,
    // every chord of the table except the played one is listed.
    for (int i = 1; i <= c.entries; ++i) counts.push_back({i, 1});
    dlgChordConfusions& d = ShowFor(w, counts);
    EXPECT_EQ(std::pair(d.Width(), d.Height()), std::pair(c.width, c.height));
    EXPECT_EQ(d.cnvGuess.size(), static_cast<std::size_t>(c.entries));
    EXPECT_EQ(d.sepSeppy->Width(), c.width - 20);
    EXPECT_EQ(d.cnvOK1->Left(), c.width / 2 - 59 + 71);
    if (c.entries >= 12) {
      EXPECT_EQ(std::pair(d.cnvGuess[11]->Left(), d.cnvGuess[11]->Top()), std::pair(120, 20));
      EXPECT_EQ(d.cnvGuess[11]->Backdrop(), Tile(12));
    }
    if (c.entries == 74) {
      // Entry 73 is 6 * 11 + 7, which puts it in the seventh column, eighth row.
      EXPECT_EQ(std::pair(d.cnvGuess[73]->Left(), d.cnvGuess[73]->Top()),
                std::pair(645, 20 + 46 * 7));
    }
    // Return brings the statistics window back, and it is then closed too, so that the next pass
    // opens a new one.
    Type(d, platform::key::Return);
    w.Close();
    platform::ProcessEvents();
  }
}

TEST_F(ConfusionsTest, NoConfusionsGiveTheNotice) {
  // Chord 1 answered right every time; "Show exact" off leaves its tile to click.
  Store({Record(Day(3, 10), 10, 1, {{0, 4, 8}}, {1, 1, 8})});
  frmChordStats& w = Open();
  tqtest::Enter(*w.recCorrect[2]);
  tqtest::Click(*w.chkShowCorrect);
  // The recomputation after the click leaves the readouts as they were, so they are asked for
  // again.
  w.ShowPercents(2);
  EXPECT_EQ(w.lblStat[0]->Text(), "N/A");
  tqtest::Click(*w.cnvSample);
  ASSERT_EQ(messages.count(), 1u);
  EXPECT_EQ(messages.last().text, "You did not confuse this chord\nwith any other chords.");
  EXPECT_FALSE(Implicit<dlgChordConfusions>::Exists());
  EXPECT_TRUE(w.Visible());
}

// The chord shown last stays after a change to a period of lower levels; its tile still
// answers, and it reads nothing beyond that period's table.
TEST_F(ConfusionsTest, ChordAboveTheLevelsOfANewPeriod) {
  Store({Record(Day(3, 9), 10, 1, {{20, 4, 20}}, {0, 0, 20}),
         Record(Day(3, 10), 10, 1, {{0, 4, 8}}, {0, 0, 8})});
  frmChordStats& w = Open();
  tqtest::Enter(*w.recWrong[21]);
  ASSERT_EQ(w.CurrentChord, 20);
  // This leaves March 10 alone, whose table ends at row 8, so the current chord 20 has no row to
  // read.
  w.drpDateBound[0]->SetListIndex(1);
  ASSERT_EQ(w.HighestRow(), 8);
  EXPECT_EQ(w.CurrentChord, 20);
  EXPECT_EQ(w.cnvSample->Backdrop(), Tile(20));
  tqtest::Click(*w.cnvSample);
  ASSERT_EQ(messages.count(), 1u);
  EXPECT_EQ(messages.last().text, "You did not confuse this chord\nwith any other chords.");
  EXPECT_FALSE(Implicit<dlgChordConfusions>::Exists());
  // Opened anyway, the dialog lists nothing.
  dlgChordConfusions& d = Implicit<dlgChordConfusions>::Get();
  // The first tile exists even when the list is empty, so it is hidden rather than missing.
  EXPECT_FALSE(d.cnvGuess[0]->Visible());
  EXPECT_EQ(d.cnvNowTile->Backdrop(), Tile(20));
}

}  // namespace
