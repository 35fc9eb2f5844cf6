#include <gtest/gtest.h>

#include "core/modHTestVars.h"
#include "core/modScores.h"
#include "core/modVars.h"

// Bounds are inclusive upper bounds: (0..11) holds 12 entries.
TEST(StateGlobals, StartValuesAndBounds) {
  modVars::ResetToStart();
  modScores::ResetToStart();
  modHTestVars::ResetToStart();
  EXPECT_TRUE(modVars::sPlayerNames.empty());
  EXPECT_TRUE(modVars::bInstrumentRandom.empty());
  EXPECT_EQ(modVars::iRandomInstruments, std::vector<int>{0});
  EXPECT_EQ(modVars::sInstrumentList.size(), 76u);
  EXPECT_EQ(modVars::sChordKeys.size(), 75u);
  EXPECT_EQ(modVars::iTestCorrectH.size() * modVars::iTestCorrectH[0].size(), 72u);
  EXPECT_EQ(modVars::KordTones.size() * modVars::KordTones[0].size(), 300u);
  ASSERT_EQ(modScores::dChordStats.size(), 1u);
  EXPECT_EQ(modScores::dChordStats[0], modScores::ChordStatsRecord{});
  EXPECT_EQ(modScores::dStzTop.size() * modScores::dStzTop[0].size() * 3, 390u);
  for (const auto& p : modScores::dStzStats) EXPECT_EQ(p.size(), 1u);
  EXPECT_EQ(modScores::iChordTop.size(), 10u);
  EXPECT_EQ(modHTestVars::iPitchesAvailable.size(), 12u);
  EXPECT_EQ(modVars::HarmonyGameLevel, 0);
  EXPECT_FALSE(modVars::bStarter);
  EXPECT_EQ(modHTestVars::sUserNameH, "");
}
