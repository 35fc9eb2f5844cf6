/*
 * Checks how the statistics window chooses its period: the dates offered in the two pop-ups, the
 * period it opens with, the arrows that shift it, and the way back to the frog game. The tests
 * store games, open the window and then compare list indexes, arrow pictures and the figures
 * recomputed for the period. Index 0 is the oldest date, and both bounds belong to the period.
 * Tests that open the window repeatedly close it and process events between passes, so that each
 * pass starts with a new one.
 */
#include "core/GameId.h"
#include "tests/games/chordstats/Fixture.h"

namespace {

using platform::Implicit;
using platform::Picture;

class PeriodTest : public ChordStatsTest {
 protected:
  static std::pair<int, int> Period(frmChordStats& w) {
    return {w.drpDateBound[0]->ListIndex(), w.drpDateBound[1]->ListIndex()};
  }
  // Whether the back and forward arrows can be pressed.
  static std::pair<bool, bool> Arrows(frmChordStats& w) {
    // Read from the pictures: the Off picture marks an arrow as greyed.
    return {!(w.cnvArrow[0]->Backdrop() == Picture::Named("imgCArrowLtOff")),
            !(w.cnvArrow[1]->Backdrop() == Picture::Named("imgCArrowRtOff"))};
  }
  static bool Move(frmChordStats& w, int arrow) { return tqtest::Click(*w.cnvArrow[arrow]); }
};

TEST_F(PeriodTest, DefaultPeriodIsTheLastSixDates) {
  // Six dates are five steps from first to last. Ten days open at 4..9, where five steps back from
  // 4 would pass the oldest date, so the back arrow is greyed; twelve days open at 6..11 and leave
  // room for the move.
  struct Case {
    int days;
    std::pair<int, int> period;
    std::pair<bool, bool> arrows;
  } cases[] = {
      {1, {0, 0}, {false, false}},  {4, {0, 3}, {false, false}},  {6, {0, 5}, {false, false}},
      {10, {4, 9}, {false, false}}, {12, {6, 11}, {true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.days);
    StoreDays(c.days);
    frmChordStats& w = Open();
    EXPECT_EQ(w.drpDateBound[1]->ListCount(), c.days);
    EXPECT_EQ(Period(w), c.period);
    EXPECT_EQ(Arrows(w), c.arrows);
    w.Close();
    platform::ProcessEvents();
  }
}

TEST_F(PeriodTest, OneRowPerPlayDateOldestFirst) {
  // Out of order, three on one day, and the empty record in front.
  Store({Record(Day(3, 5, 9), 1, 1, {}), Record(Day(3, 2, 20), 1, 1, {}),
         Record(Day(3, 5, 8), 1, 1, {}), Record(Day(3, 5, 23), 1, 1, {})});
  frmChordStats& w = Open();
  ASSERT_EQ(w.drpDateBound[0]->ListCount(), 2);
  EXPECT_EQ(w.drpDateBound[0]->List(0), Text(Day(3, 2)));
  EXPECT_EQ(w.drpDateBound[0]->List(1), Text(Day(3, 5)));
  EXPECT_EQ(w.drpDateBound[1]->List(1), Text(Day(3, 5)));
  // Three games share one row, yet every stored game of that day counts.
  EXPECT_EQ(w.lblNumGames->Text(), "4");
}

// Dates far outside the calendar (a damaged file) have texts that do not read back as their
// day; as bounds they would empty the period of the games really played.
TEST_F(PeriodTest, DatesBeyondTheCalendarGetNoRow) {
  // Several days of one such year, and of a real one, among them.
  Store({Record(-1e300, 5, 5, {}), Record(Day(3, 1), 7, 7, {}), Record(1e18, 5, 5, {}),
         Record(1e300, 5, 5, {}), Record(1e14, 5, 5, {}), Record(1e14 + 86400, 5, 5, {}),
         Record(Day(3, 2), 6, 6, {})});
  frmChordStats& w = Open();
  ASSERT_EQ(w.drpDateBound[0]->ListCount(), 2);
  EXPECT_EQ(w.drpDateBound[0]->List(0), Text(Day(3, 1)));
  EXPECT_EQ(w.drpDateBound[0]->List(1), Text(Day(3, 2)));
  // Two of the seven stored records count: the five damaged ones get no row and add no games
  // either.
  EXPECT_EQ(w.lblNumGames->Text(), "2");
  EXPECT_EQ(w.lblHighestScore->Text(), "7");
}

TEST_F(PeriodTest, ArrowsMoveThePeriodByItsSpan) {
  StoreDays(12);
  frmChordStats& w = Open();
  Move(w, 1);  // greyed: takes no press
  EXPECT_EQ(Period(w), std::pair(6, 11));
  Move(w, 0);
  // The move is the distance between the bounds, 11 - 6 = 5, not the number of dates, so the old
  // and new periods share date 6.
  EXPECT_EQ(Period(w), std::pair(1, 6));
  EXPECT_EQ(Arrows(w), std::pair(false, true));  // 5 > 1
  EXPECT_EQ(w.lblNumGames->Text(), "6");
  Move(w, 1);
  EXPECT_EQ(Period(w), std::pair(6, 11));

  // A single date moves to its neighbour.
  w.drpDateBound[0]->SetListIndex(3);
  w.drpDateBound[1]->SetListIndex(3);
  // The two settings before this gave 3..11 and then 3..3. The distance is now 0, and the arrows
  // move by one date instead, or the period would stay where it is.
  Move(w, 0);
  EXPECT_EQ(Period(w), std::pair(2, 2));
  Move(w, 1);
  Move(w, 1);
  EXPECT_EQ(Period(w), std::pair(4, 4));
  EXPECT_EQ(w.lblNumGames->Text(), "1");
  EXPECT_EQ(w.lblDistance->Text(), "10 m");
}

TEST_F(PeriodTest, PopUpsKeepFromBeforeTo) {
  StoreDays(10);
  frmChordStats& w = Open();
  w.drpDateBound[0]->SetListIndex(2);
  w.drpDateBound[1]->SetListIndex(3);
  w.drpDateBound[0]->SetListIndex(7);  // From after To: To follows
  EXPECT_EQ(Period(w), std::pair(7, 7));
  w.drpDateBound[1]->SetListIndex(1);  // To before From: From follows
  EXPECT_EQ(Period(w), std::pair(1, 1));
  EXPECT_EQ(w.lblNumGames->Text(), "1");
  // A single date moves by one, and date 1 has a neighbour on both sides.
  EXPECT_EQ(Arrows(w), std::pair(true, true));
  w.drpDateBound[1]->SetListIndex(9);
  EXPECT_EQ(Arrows(w), std::pair(false, false));  // 8 > 1, and 9 is the last
}

TEST_F(PeriodTest, ArrowPicturesFollowThePress) {
  StoreDays(12);
  frmChordStats& w = Open();
  // The press alone changes the picture; the period would move on a release inside the arrow.
  ASSERT_TRUE(tqtest::Press(*w.cnvArrow[0], 20, 12));
  EXPECT_EQ(w.cnvArrow[0]->Backdrop(), Picture::Named("imgCArrowLtDn"));
  tqtest::Release(60, 12);  // outside: nothing moves
  EXPECT_EQ(w.cnvArrow[0]->Backdrop(), Picture::Named("imgCArrowLtUp"));
  EXPECT_EQ(Period(w), std::pair(6, 11));
  tqtest::ExpectPicturesFit(w);
}

TEST_F(PeriodTest, ReturnOrOkShowsTheFrogGameAgain) {
  class FrogStandIn : public platform::Window {
   public:
    FrogStandIn() : Window(100, 100, platform::WindowKind::Document, "Frundle") {}
  };
  // Leaving the statistics opens the window registered under this id, so the small window above
  // appears in place of the real game.
  GameIds::Register<FrogStandIn>(GameIds::Frog);
  StoreDays(3);
  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way);
    frmChordStats& w = Open();
    if (way == 0) {
      Type(w, platform::key::Enter);
      Type(w, "x");
      // Neither Enter nor a letter leaves the statistics, so the frog window has not been created
      // yet.
      EXPECT_FALSE(Implicit<FrogStandIn>::Exists());
      Type(w, platform::key::Return);
    } else {
      ASSERT_TRUE(tqtest::Press(*w.cnvOK, 5, 5));
      EXPECT_EQ(w.cnvOK->Backdrop(), Picture::Named("imgCheckDn"));
      tqtest::Release(-3, 5);
      EXPECT_FALSE(w.IsClosed());
      EXPECT_EQ(w.cnvOK->Backdrop(), Picture::Named("imgCheckUp"));
      tqtest::Click(*w.cnvOK);
    }
    // The window has closed and left Implicit, so w must not be used from here on.
    EXPECT_FALSE(Implicit<frmChordStats>::Exists());
    ASSERT_TRUE(Implicit<FrogStandIn>::Exists());
    EXPECT_TRUE(Implicit<FrogStandIn>::Get().Visible());
    // Closed before the next pass, so that finding it there shows that the OK picture opened it
    // anew.
    Implicit<FrogStandIn>::Get().Close();
    platform::ProcessEvents();
  }
}

}  // namespace
