// Data file benchmark: the street statistics read of years of play (a 10 MB file whose
// records alternate dated and undated games), and the preferences read and quit-time save
// of a file with a gigabyte of tail. It only measures.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/modInputOutput.h"
#include "core/modScores.h"
#include "core/modVars.h"
#include "platform/base/Files.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

void put32(std::string& b, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<char>(v >> s));
}

void putDouble(std::string& b, double d) {
  std::uint64_t u;
  std::memcpy(&u, &d, 8);
  for (int s = 56; s >= 0; s -= 8) b.push_back(static_cast<char>(u >> s));
}

template <class F>
void timeIt(const char* what, int runs, F f) {
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    auto t = Clock::now();
    f();
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t).count());
  }
  std::sort(ms.begin(), ms.end());
  std::printf("%-52s min %8.1f ms  median %8.1f ms  max %8.1f ms\n", what, ms.front(),
              ms[ms.size() / 2], ms.back());
}

}  // namespace

int main() {
  std::string dir = (fs::temp_directory_path() / "tonquill-files-bench-XXXXXX").string();
  if (!::mkdtemp(dir.data())) return 1;
  platform::SetPrefsFolderOverride(dir);

  // 10 MB of statistics, dated games of one pitch class and undated ones of another in turn:
  // the undated pitch class never has a dated slot, however many slots the other one takes.
  std::string stats;
  const int records = 10 * 1000 * 1000 / 24;
  for (int i = 0; i < records; ++i) {
    put32(stats, static_cast<std::uint32_t>(i % 2));
    putDouble(stats, i % 2 ? 0.0 : 3.0e9 + i);
    for (int c = 0; c < 3; ++c) put32(stats, static_cast<std::uint32_t>(c));
  }
  std::ofstream(dir + "/TQLStrazzoStats", std::ios::binary) << stats;
  std::printf("street statistics: %zu bytes, %d records\n", stats.size(), records);
  timeIt("read the street statistics (IOPitchStats False)", 7,
         [] { modInputOutput::IOPitchStats(false); });
  std::printf("slots per pitch class after the read: %zu\n", modScores::dStzStats[0].size());

  // Preferences with a gigabyte of tail (sparse, so no disk is used).
  modVars::bInstrumentRandom.assign(76, false);
  modInputOutput::IOPrefs(false);
  fs::resize_file(dir + "/TQLPrefs6", std::uintmax_t{1} << 30);
  timeIt("read 1 GiB preferences (IOPrefs False)", 5, [] { modInputOutput::IOPrefs(false); });
  timeIt("save them unchanged (IOPrefs True)", 5, [] { modInputOutput::IOPrefs(true); });
  int level = 0;
  timeIt("save them changed: the tail is copied (IOPrefs True)", 3, [&] {
    modVars::HarmonyGameLevel = ++level;
    modInputOutput::IOPrefs(true);
  });

  platform::SetPrefsFolderOverride({});
  fs::remove_all(dir);
  return 0;
}
