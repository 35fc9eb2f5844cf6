// The menu bar kept for the run and the tests' reset.
#include <gtest/gtest.h>

#include "tests/games/street/Fixture.h"

// The tests' reset makes the bar afresh, so a mark one test leaves never reaches the next.
TEST_F(StreetTest, TheTestsResetMakesTheKeptMenuBarAfresh) {
  frmStrazzo& w = Open();
  modScores::iStzLevels[0] = 99;
  tqtest::ChooseMenu(*w.mnuStzPitchRand);
  ASSERT_TRUE(w.mnuStzPitchRand->Checked());
  TearDown();
  SetUp();
  frmStrazzo& again = Open();
  EXPECT_FALSE(modVars::bStzPitchRand);
  EXPECT_FALSE(again.mnuStzPitchRand->Checked());
}
