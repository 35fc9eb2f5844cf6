/*
 * Opens the statistics window in two ways, straight from the fixture over stored days and through
 * the frog game's menu over saved records, and checks its figures and the way back to the game.
 */
#include "core/modInputOutput.h"
#include "games/chordstats/dlgChordConfusions.h"
#include "games/frog/frmFrundle.h"
#include "tests/games/chordstats/Fixture.h"

namespace {

using platform::Implicit;

TEST_F(ChordStatsTest, TitleSizeAndFigures) {
  StoreDays(3);
  frmChordStats& w = Open();
  EXPECT_EQ(w.Title(), "Frundle Statistics");
  EXPECT_EQ(w.Width(), 775);
  EXPECT_EQ(w.Height(), 484);
  EXPECT_EQ(w.drpDateBound[0]->ListCount(), 3);
  EXPECT_EQ(w.lblNumGames->Text(), "3");
}

// The frog game's statistics command opens the window over its saved games; closing it shows
// the frog game again, and Escape leaves both windows as they are.
TEST_F(ChordStatsTest, FromTheFrogGameAndBack) {
  frmFrundle& frog = Implicit<frmFrundle>::Get();
  frog.Show();
  Store({Record(Day(3, 9), 700, 40, {{3, 4, 8}}, {0, 0, 8}), Record(Day(3, 10), 900, 60, {})});
  modInputOutput::IOChordScores(true, false);
  // Memory is cut to one empty record after the save, so the 2 games and the high score of 900
  // expected below have to come from the file.
  modScores::dChordStats.assign(1, modScores::ChordStatsRecord{});
  messages.Answer(platform::mb::OK);
  tqtest::ChooseMenu(*frog.mnuChordStats);
  ASSERT_TRUE(Implicit<frmChordStats>::Exists());
  frmChordStats& w = Implicit<frmChordStats>::Get();
  EXPECT_TRUE(w.Visible());
  EXPECT_FALSE(frog.Visible());
  EXPECT_EQ(w.lblNumGames->Text(), "2");
  EXPECT_EQ(w.lblHighestScore->Text(), "900");

  Type(w, platform::key::Escape);
  EXPECT_TRUE(w.Visible());
  // Chord 3 has a wrong answer to list: the first record holds it answered with chord 4.
  w.CurrentChord = 3;
  w.ShowConfusions();
  dlgChordConfusions& d = Implicit<dlgChordConfusions>::Get();
  Type(d, platform::key::Escape);
  EXPECT_TRUE(d.Visible());
  Type(d, platform::key::Return);
  EXPECT_TRUE(w.Visible());

  tqtest::Click(*w.cnvOK);
  // The click ends the window's life, so w must not be used from here on.
  EXPECT_FALSE(Implicit<frmChordStats>::Exists());
  EXPECT_TRUE(frog.Visible());
}

}  // namespace
