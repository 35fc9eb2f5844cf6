// A frog game's end appends its record and rewrites the levels file: a kill at any file
// system call of that save leaves the next start the whole game or none of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/modInputOutput.h"
#include "core/modScores.h"
#include "platform/base/Date.h"
#include "tests/games/frog/Fixture.h"
#include "tests/support/game/SaveKills.h"

TEST_F(FrogTest, AKillDuringTheGameEndSaveLeavesTheWholeGameOrNone) {
  platform::SetNowSource([] { return 3.8e9; });
  frmFrundle& w = Open();
  modScores::ChordStatsRecord played{};
  played[0] = {3.7e9, 40, 20};
  modScores::dChordStats = {played};
  modInputOutput::IOChordScores(true, false);
  const std::vector<std::string> files = {"TQLFrundleStats", "TQLFrundleLevs"};
  auto arrange = [&] {
    modScores::dChordStats = {played};
    modScores::iChordTop = {};
    modVars::iChordFlyCount = 7;
    w.bChallengeOn = false;
    w.iPlayerScore = 90;
    w.iCurrentDistance = 30;
    w.KordAnswers.assign(50, {2, 3, 1});
  };
  const std::vector<std::uint8_t> stats = prefs.read(files[0]), levels = prefs.read(files[1]);
  auto saved = [&](const std::vector<std::vector<std::uint8_t>>& after) {
    ASSERT_EQ(after[0].size(), stats.size() + 1224u);  // the game's record appended
    ASSERT_NE(after[1], levels);
  };
  const std::int64_t calls = tqtest::ExpectEveryKillLeavesAllOrNone(
      prefs, files, arrange, [&] { w.ChordStatsAdd(); }, saved);
  RecordProperty("file_system_calls", static_cast<int>(calls));
  platform::SetNowSource({});
}
