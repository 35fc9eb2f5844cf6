#include "tests/games/chordstats/ChordStatsFixture.h"

namespace {

TEST_F(ChordStatsTest, OpensOnTheLastSixPlayDates) {
  StoreDays(3);
  frmChordStats& w = Open();
  EXPECT_EQ(w.Title(), "Frundle Statistics");
  EXPECT_EQ(w.Width(), 775);
  EXPECT_EQ(w.Height(), 484);
  EXPECT_EQ(w.drpDateBound[0]->ListCount(), 3);
  EXPECT_EQ(w.lblNumGames->Text(), "3");
}

}  // namespace
