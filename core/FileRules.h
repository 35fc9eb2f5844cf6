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

// Closes a stream that may hold changes; a failed write is told to the player once per file
// and run.
// Returns whether what was written is stored.
bool Finish(platform::BinaryStream& s, const std::string& name);
// Also for a file that exists but cannot be read for a save: the same notice. A folder (or
// anything but a file) where the file should be is told as what it is, once, and left alone.
void ReportWriteFailure(const std::string& name);
// A file that exists but cannot be read: told once per file and run, naming it. Nothing is
// ever written over such a file, and a save that meets it again says nothing more.
void ReportReadFailure(const std::string& name);
// The saves of one game's end: every file they write lands, or none (a kill at any point
// leaves the next start all of them or none); each file that did not land is told.
void SaveTogether(const std::function<void()>& saves);
// From the quit on, failed saves are gathered; TellQuitFailures names them in one message.
void BeginQuit();
void TellQuitFailures();
// Tests start each case as a fresh run: the notices as at program start, the observer kept.
void ResetWriteFailureNotice();
// Every global of this module back to its value at program start (the observer gone too).
void ResetToStart();
// At start: the saves of a game's end cut short after their journal are finished, and the
// temporary files of other saves cut short are removed from the data folder.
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
// Where the whole records of a file of fixed-size records end: a record cut short by the end
// of the file (a write torn by a crash or a full disk) is no record, and the next record is
// written in its place, on the grid of the records before it.
std::int64_t WholeRecordsEnd(std::int64_t length, std::int64_t recordBytes);
// A stored date (seconds) that is a day of the calendar: its short date text reads back as
// its own day. 0 (no date), NaN and dates far beyond the calendar are not.
bool CalendarDate(double seconds);

}  // namespace FileRules
