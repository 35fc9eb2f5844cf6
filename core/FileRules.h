#pragma once
// Rules every data file follows: names, player suffix, value ranges, write failures.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "core/Counts.h"
#include "platform/base/BinaryStream.h"

namespace FileRules {

// Empty for player 0, else the player number in decimal digits.
std::string PlayerSuffix();
// The path of a data file in the preferences folder.
std::string DataPath(const std::string& name);

// Closes a stream that may hold changes; a failed write is told to the player once per run.
// Returns whether what was written is stored.
bool Finish(platform::BinaryStream& s, const std::string& name);
// Also for a file that exists but cannot be read for a save: the same notice, once per run.
void ReportWriteFailure(const std::string& name);
// A file that exists but cannot be read: told once per file and run, naming it. Nothing is
// ever written over such a file, and a save that meets it again says nothing more.
void ReportReadFailure(const std::string& name);
// Tests start each case as a fresh run.
void ResetWriteFailureNotice();
// At start: the temporary files of saves cut short are removed from the data folder.
void RemoveStaleTemporaries();
// Tests watch which data files are written, in order.
void SetWriteObserver(std::function<void(const std::string& name)> observer);

// Ranges of values read from files that index arrays, pick pictures or size allocations.
int Clamp(int v, int lo, int hi);
// Inline: the statistics read them for every answer of years of play.
inline double Finite(double v) {  // NaN and infinities become 0
  return std::isfinite(v) ? v : 0.0;
}
inline int WholeInt(double v) {  // truncated into the Integer range; NaN and infinities 0
  if (!std::isfinite(v)) return 0;
  constexpr double lo = std::numeric_limits<int>::min();
  constexpr double hi = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(std::trunc(v), lo, hi));
}
constexpr int kMaxLevel = 1000000;  // levels with no upper bound in play
constexpr int kMaxChordLevel = 70;  // keeps iChordLevel + 4 a chord index
constexpr int kMaxFlies = 24;
constexpr int kMaxInstrument = Counts::kInstruments;
// The most records of a records file held in memory, the newest: far beyond years of play,
// and a bound on what a huge file can ask of memory (its older records stay in the file).
constexpr std::int64_t kMaxChordRecords = 1 << 16;  // 80 MB of file
constexpr std::int64_t kMaxPitchRecords = 1 << 19;  // 12 MB of file

}  // namespace FileRules
