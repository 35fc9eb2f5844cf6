#pragma once
// Kills a save at each of its file system calls in turn. After each kill the folder is what
// the next start finds once it has finished or cleaned up the saves cut short.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/FileRules.h"
#include "platform/base/Files.h"
#include "tests/support/base/FolderSpellings.h"

namespace tqtest {

// arrange() puts the files and memory as they stand before the save, save() runs it, and
// judge(n) looks at the folder after the kill at call n (n = 0: the save that ran through).
// The next start spells the data folder as restartFolder (empty: as the save did).
// Returns how many file system calls the whole save makes.
inline std::int64_t KillAtEveryCall(const std::function<void()>& arrange,
                                    const std::function<void()>& save,
                                    const std::function<void(std::int64_t)>& judge,
                                    const std::string& restartFolder = {}) {
  const std::string folder = platform::PrefsFolder();
  arrange();
  platform::SetCallFaultForTests(-1, platform::FaultMode::Die);
  save();
  const std::int64_t calls = platform::FileCallsForTests();
  judge(0);
  for (std::int64_t n = 1; n <= calls; ++n) {
    arrange();
    platform::SetCallFaultForTests(n, platform::FaultMode::Die);
    save();
    platform::SetCallFaultForTests(-1, platform::FaultMode::Die);
    if (!restartFolder.empty()) platform::SetPrefsFolderOverride(restartFolder);
    FileRules::RemoveStaleTemporaries();  // what the next start does first
    platform::SetPrefsFolderOverride(folder);
    judge(n);
  }
  return calls;
}

// A save of several files together, killed at every call while the next start spells the
// folder each way FolderSpellings knows: every kill leaves all of `files` new or all as they
// were, nothing left over, kills on both sides of the journal, and the same outcome kill by
// kill whatever the spelling (so no end is lost). `checkSaved` looks at the files the whole
// save wrote, in the order of `files`. Returns the calls the save makes.
template <class Prefs>
std::int64_t ExpectEveryKillLeavesAllOrNone(
    const Prefs& prefs, const std::vector<std::string>& files, const std::function<void()>& arrange,
    const std::function<void()>& save,
    const std::function<void(const std::vector<std::vector<std::uint8_t>>&)>& checkSaved) {
  std::vector<std::vector<std::uint8_t>> before, after;
  for (const auto& f : files) before.push_back(prefs.read(f));
  const std::vector<std::string> names = prefs.names();
  const std::size_t all = files.size();
  std::size_t whole = 0, none = 0;
  std::vector<std::size_t> landings, asWritten;  // how many files landed, kill by kill
  auto judge = [&](std::int64_t n) {
    if (n == 0) {
      after.clear();
      for (const auto& f : files) after.push_back(prefs.read(f));
      checkSaved(after);
    }
    EXPECT_EQ(prefs.names(), names) << "kill at call " << n;  // nothing left over
    std::size_t landed = 0;
    for (std::size_t i = 0; i < all; ++i) {
      const auto now = prefs.read(files[i]);
      EXPECT_TRUE(now == before[i] || now == after[i]) << files[i] << ", kill at call " << n;
      landed += now == after[i] ? 1 : 0;
    }
    EXPECT_TRUE(landed == 0 || landed == all)
        << landed << " of " << all << " files landed, kill at call " << n;
    (landed == all ? whole : none) += 1;
    landings.push_back(landed);
  };
  auto restore = [&] {
    for (std::size_t i = 0; i < all; ++i) prefs.write(files[i], before[i]);
    arrange();
  };
  std::int64_t calls = 0;
  const FolderSpellings spellings(prefs.path());
  for (const auto& [label, folder] : spellings.all()) {
    SCOPED_TRACE("the next start spells the folder " + label);
    whole = none = 0;
    landings.clear();
    const std::int64_t made = KillAtEveryCall(restore, save, judge, folder);
    if (folder == prefs.path()) calls = made;
    EXPECT_GT(made, 20);
    EXPECT_GT(whole, 1u);  // kills after the journal landed
    EXPECT_GT(none, 1u);
    if (asWritten.empty()) asWritten = landings;
    EXPECT_EQ(landings, asWritten);
  }
  return calls;
}

}  // namespace tqtest
