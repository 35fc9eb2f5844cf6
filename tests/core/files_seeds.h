/*
 * Copies the data files of a test's folder into per-target subfolders of the folder that the
 * environment variable names. SaveFuzzSeeds walks the file names, picks a target by name prefix
 * and hands the bytes to SaveFuzzSeed, which names the output by a hash of them. Levels and
 * records files are first joined into one input. Without the variable both functions return before
 * touching the disk.
 */
#pragma once
// With TQ_FUZZ_SEEDS_DIR set, every file test leaves the data files it ends with as seeds for
// the fuzz target of their reader (scripts/fuzz sets it), one file per content.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/base/TempPrefsFolder.h"

namespace tqfiles {

inline void SaveFuzzSeed(const std::string& target, const std::vector<std::uint8_t>& b) {
  const char* dir = std::getenv("TQ_FUZZ_SEEDS_DIR");
  if (!dir || b.size() > (1u << 16)) return;
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a names a seed by its content
  for (std::uint8_t c : b) h = (h ^ c) * 1099511628211ull;
  char name[17];
  std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(h));
  std::filesystem::path folder = std::filesystem::path(dir) / target;
  // The error_code overload does not throw, and a stream that cannot open only sets its fail
  // state, so an unwritable folder loses the seed without stopping the test.
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::ofstream(folder / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

inline void SaveFuzzSeeds(const tqtest::TempPrefsFolder& prefs) {
  if (!std::getenv("TQ_FUZZ_SEEDS_DIR")) return;
  const std::pair<const char*, const char*> readers[] = {{"TQLPrefs6", "prefs"},
                                                         {"TQLPlayers", "players"},
                                                         {"TQLHarmonicScoring", "harmonic"},
                                                         {"TQLHarmonyBench", "bench"},
                                                         {"TQLStrazzoScores", "pitch_scores"},
                                                         {"TQLStrazzoStats", "pitch_stats"},
                                                         {"TQLPlimScores", "plimmer"}};
  // A missing file counts as small, so a pair with only one file present still passes. If the size
  // cannot be read, file_size returns the largest value and the file is skipped.
  auto small = [&](const std::string& n) {
    std::error_code ec;
    return !std::filesystem::exists(prefs.file(n), ec) ||
           (std::filesystem::is_regular_file(prefs.file(n), ec) &&
            std::filesystem::file_size(prefs.file(n), ec) <= (1u << 16));
  };
  for (const std::string& n : prefs.names()) {
    if (!small(n)) continue;
    for (const auto& [base, target] : readers)
      if (n.rfind(base, 0) == 0) SaveFuzzSeed(target, prefs.read(n));
    // The frog target takes both files in one input: flags, levels length, levels, records.
    const bool stats = n.rfind("TQLFrundleStats", 0) == 0;
    if (stats || n.rfind("TQLFrundleLevs", 0) == 0) {
      // The two prefixes are 15 and 14 characters long. Whichever file of a pair comes up first,
      // the same bytes are built, so both visits end in one seed.
      const std::string suffix = n.substr(stats ? 15 : 14);
      const std::string l = "TQLFrundleLevs" + suffix, s = "TQLFrundleStats" + suffix;
      if (!small(l) || !small(s)) continue;
      auto levels = prefs.read(l);
      auto records = prefs.read(s);
      // Both files present give 1 + 2 + 4 = 7, levels alone 6, records alone 5.
      std::uint8_t flags = (prefs.exists(s) ? 1 : 0) | (prefs.exists(l) ? 2 : 0) | 4;
      // The length goes high byte first: 300 bytes of levels are written as 1, 44.
      std::vector<std::uint8_t> b{flags, std::uint8_t(levels.size() >> 8),
                                  std::uint8_t(levels.size())};
      b.insert(b.end(), levels.begin(), levels.end());
      b.insert(b.end(), records.begin(), records.end());
      SaveFuzzSeed("frog", b);
    }
  }
}

}  // namespace tqfiles
