// A street game's end writes its statistics, scores and preferences: a kill at any file
// system call of that save leaves the next start the whole game or none of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/modInputOutput.h"
#include "platform/base/Date.h"
#include "tests/games/street/Fixture.h"
#include "tests/support/game/SaveKills.h"

TEST_F(StreetTest, AKillDuringTheGameEndSaveLeavesTheWholeGameOrNone) {
  platform::SetNowSource([] { return 3.8e9; });
  frmStrazzo& w = Open();
  const std::vector<std::string> files = {"TQLStrazzoStats", "TQLStrazzoScores", "TQLPrefs6"};
  modVars::iStzCurrentPitch = 3;
  modScores::iStzStatShot = {1, 1, 1};
  modInputOutput::IOPitchStats(true);  // one game played before
  modInputOutput::IOPitchScores(true);
  modInputOutput::IOPrefs(true);
  auto arrange = [&] {
    modVars::iStzCurrentPitch = 3;
    modVars::iStzCurrentLevel = 2;
    modVars::bStzPitchRand = false;
    modScores::iStzLevels = {};
    modScores::iStzLevels[3] = 2;
    modScores::iStzChix = {};
    modScores::dStzTop = {};
    modScores::iStzStatShot = {4, 5, 6};
    w.iGameScore = 500;
    w.bStzGameOn = true;
  };
  std::vector<std::vector<std::uint8_t>> before;
  for (const auto& f : files) before.push_back(prefs.read(f));
  auto saved = [&](const std::vector<std::vector<std::uint8_t>>& after) {
    for (std::size_t i = 0; i < files.size(); ++i) ASSERT_NE(after[i], before[i]) << files[i];
  };
  const std::int64_t calls = tqtest::ExpectEveryKillLeavesAllOrNone(
      prefs, files, arrange, [&] { w.GameEnd(true); }, saved);
  RecordProperty("file_system_calls", static_cast<int>(calls));
  platform::SetNowSource({});
}
