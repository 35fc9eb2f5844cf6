// A street game's end writes its statistics, scores and preferences: a kill at any file
// system call of that save leaves the next start the whole game or none of it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/modInputOutput.h"
#include "platform/base/Date.h"
#include "tests/games/street/Fixture.h"
#include "tests/support/base/FolderSpellings.h"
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
  std::map<std::string, std::vector<std::uint8_t>> before, after;
  for (const auto& f : files) before[f] = prefs.read(f);
  const std::vector<std::string> names = prefs.names();

  auto arrange = [&] {
    for (const auto& f : files) prefs.write(f, before[f]);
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
  auto save = [&] { w.GameEnd(true); };
  int whole = 0, none = 0;
  std::vector<int> landings, asWritten;  // how many files landed, kill by kill
  auto judge = [&](std::int64_t n) {
    if (n == 0) {
      for (const auto& f : files) after[f] = prefs.read(f);
      for (const auto& f : files) ASSERT_NE(after[f], before[f]) << f;
    }
    EXPECT_EQ(prefs.names(), names) << "kill at call " << n;  // nothing left over
    int landed = 0;
    for (const auto& f : files) {
      const auto now = prefs.read(f);
      EXPECT_TRUE(now == before[f] || now == after[f]) << f << ", kill at call " << n;
      landed += now == after[f] ? 1 : 0;
    }
    EXPECT_TRUE(landed == 0 || landed == 3) << landed << " of 3 files landed, kill at call " << n;
    (landed == 3 ? whole : none) += 1;
    landings.push_back(landed);
  };
  // The next start may spell the folder otherwise: it finishes the same saves.
  const tqtest::FolderSpellings spellings(prefs.path());
  for (const auto& [label, folder] : spellings.all()) {
    SCOPED_TRACE("the next start spells the folder " + label);
    whole = none = 0;
    landings.clear();
    const std::int64_t calls = tqtest::KillAtEveryCall(arrange, save, judge, folder);
    EXPECT_GT(calls, 20);
    if (folder == prefs.path()) RecordProperty("file_system_calls", static_cast<int>(calls));
    EXPECT_GT(whole, 1);  // kills after the journal landed
    EXPECT_GT(none, 1);
    // Never lost: each kill leaves what it leaves with the folder spelled as the save did.
    if (asWritten.empty()) asWritten = landings;
    EXPECT_EQ(landings, asWritten);
  }
  platform::SetNowSource({});
}
