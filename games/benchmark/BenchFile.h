#pragma once
// Reading a benchmark file: the name at its head and the records it really holds. A header
// that counts more records than follow never makes a reader go past the last whole record.

#include <string>
#include <vector>

#include "platform/base/Array.h"

namespace BenchFile {

struct Record {
  std::string date;  // MM/DD/YY
  int gamesPlayed = 0;
  platform::Array<int, 12> counts{};  // right answers, index i for i + 1 semitones
};

struct Contents {
  std::string userName;
  int headerCount = 0;          // what the header claims
  std::vector<Record> records;  // the whole records that follow it, at most headerCount
};

// The file "TQLHarmonyBench" + kind; a missing or unreadable file holds nothing.
Contents Read(int kind);

// Whether the kind's file holds at least one whole record.
bool HoldsRecord(int kind);

}  // namespace BenchFile
