// A frog game's end appends its record and rewrites the levels file: a kill at any file
// system call of that save leaves the next start the whole game or none of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/modInputOutput.h"
#include "core/modScores.h"
#include "platform/base/Date.h"
#include "tests/games/frog/Fixture.h"
#include "tests/support/base/FolderSpellings.h"
#include "tests/support/game/SaveKills.h"

TEST_F(FrogTest, AKillDuringTheGameEndSaveLeavesTheWholeGameOrNone) {
  platform::SetNowSource([] { return 3.8e9; });
  frmFrundle& w = Open();
  modScores::ChordStatsRecord played{};
  played[0] = {3.7e9, 40, 20};
  modScores::dChordStats = {played};
  modInputOutput::IOChordScores(true, false);
  const std::vector<std::string> files = {"TQLFrundleStats", "TQLFrundleLevs"};
  std::vector<std::vector<std::uint8_t>> before, after;
  for (const auto& f : files) before.push_back(prefs.read(f));
  const std::vector<std::string> names = prefs.names();

  auto arrange = [&] {
    for (std::size_t i = 0; i < files.size(); ++i) prefs.write(files[i], before[i]);
    modScores::dChordStats = {played};
    modScores::iChordTop = {};
    modVars::iChordFlyCount = 7;
    w.bChallengeOn = false;
    w.iPlayerScore = 90;
    w.iCurrentDistance = 30;
    w.KordAnswers.assign(50, {2, 3, 1});
  };
  auto save = [&] { w.ChordStatsAdd(); };
  int whole = 0, none = 0;
  std::vector<int> landings, asWritten;  // how many files landed, kill by kill
  auto judge = [&](std::int64_t n) {
    if (n == 0) {
      after.clear();
      for (const auto& f : files) after.push_back(prefs.read(f));
      ASSERT_EQ(after[0].size(), before[0].size() + 1224u);
      ASSERT_NE(after[1], before[1]);
    }
    EXPECT_EQ(prefs.names(), names) << "kill at call " << n;
    int landed = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
      const auto now = prefs.read(files[i]);
      EXPECT_TRUE(now == before[i] || now == after[i]) << files[i] << ", kill at call " << n;
      landed += now == after[i] ? 1 : 0;
    }
    EXPECT_TRUE(landed == 0 || landed == 2) << landed << " of 2 files landed, kill at call " << n;
    (landed == 2 ? whole : none) += 1;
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
    EXPECT_GT(whole, 1);
    EXPECT_GT(none, 1);
    // Never lost: each kill leaves what it leaves with the folder spelled as the save did.
    if (asWritten.empty()) asWritten = landings;
    EXPECT_EQ(landings, asWritten);
  }
  platform::SetNowSource({});
}
