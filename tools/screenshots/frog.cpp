// The frog game's window in its main states.
#include <gtest/gtest.h>

#include <string>

#include "games/frog/dlgChordScores.h"
#include "tests/games/frog/Fixture.h"
#include "tools/screenshots/Shots.h"

// Takes the frog game from its opening to the pitch circle and grabs it on the way. Small clock
// advances catch a movement half done, and Settle runs it out; the test stops there if the window
// does not come to rest. The crossing with the pitch circle is set up through the window's fields
// instead of being played up to.
class FrogShots : public FrogTest {};

TEST_F(FrogShots, MainStates) {
  const std::string& d = shots::Dir();
  modVars::iChordLevel = 2;
  modVars::iChordFlyCount = 5;
  frmFrundle& w = Open();
  EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/frog_open.png"));
  tqtest::Click(*w.cnvNext);
  clock.Advance(300);
  EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/frog_midhop.png"));
  ASSERT_TRUE(Settle(w));
  tqtest::Enter(*w.cnvChord[2]);
  EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/frog_glow.png"));
  ClickRight(w);
  clock.Advance(300);
  EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/frog_answered.png"));
  ASSERT_TRUE(Settle(w));
  // The next crossing brings the pitch circle: one tone entered, mid-round.
  w.iCurrentDistance = 2 * modVars::iChordLevel + 3;
  // The position and the picture's left edge are separate values, so both are set.
  w.iFrogPosition = 4;
  w.cnvFrog->SetLeft(572);
  if (!w.Aktive()) Type(w, platform::key::Return);
  ClickRight(w);
  clock.Advance(1200 + 400);
  EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/frog_circle_dropping.png"));
  clock.Advance(600);
  // The remainder drops the octave: note 64 picks tile 4.
  tqtest::Click(*w.cnvTilePitchBig[w.KordPlaying[0] % 12]);
  EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/frog_circle.png"));
}
