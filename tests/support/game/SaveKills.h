#pragma once
// Kills a save at each of its file system calls in turn. After each kill the folder is what
// the next start finds once it has finished or cleaned up the saves cut short.

#include <cstdint>
#include <functional>
#include <string>

#include "core/FileRules.h"
#include "platform/base/Files.h"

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

}  // namespace tqtest
