// With TQ_SHOTS_DIR set, grabs the street window in its main states to PNG files there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/games/street/StrazzoTest.h"

TEST_F(StrazzoTest, GrabsWhenAsked) {
  const char* dir = std::getenv("TQ_SHOTS_DIR");
  if (!dir) GTEST_SKIP() << "set TQ_SHOTS_DIR to a folder to grab the windows there";
  const std::string d = dir;
  modVars::iStzCurrentLevel = 12;
  modScores::iStzLevels[0] = 12;
  frmStrazzo& w = Open();
  EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/street_open.png"));
  StartGame(w);
  ListenAll(w);
  Colour(w, 3);
  w.iNumLit = 1;
  Type(w, "\t");
  EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/street_painted.png"));
  Type(w, platform::key::Return);
  clock.Advance(1200);
  EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/street_walking.png"));
}
