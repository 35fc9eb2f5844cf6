// Benchmark files as the results window reads them.
#include "games/benchmark/BenchFile.h"

#include "core/FileRules.h"
#include "platform/base/BinaryStream.h"

namespace BenchFile {

Contents Read(int kind) {
  Contents c;
  auto s = platform::BinaryStream::Open(
      FileRules::DataPath("TQLHarmonyBench" + std::to_string(kind)), false);
  if (!s) return c;
  c.userName = s->ReadPString();
  c.headerCount = s->ReadInt32();
  if (s->ReadPastEnd()) return c;
  for (int r = 0; r < c.headerCount; ++r) {
    Record rec;
    rec.date = s->ReadPString();
    rec.gamesPlayed = s->ReadInt32();
    for (int& v : rec.counts) v = s->ReadInt32();
    if (s->ReadPastEnd()) break;  // a torn last record is no record
    c.records.push_back(std::move(rec));
  }
  return c;
}

bool HoldsRecord(int kind) {
  return !Read(kind).records.empty();
}

}  // namespace BenchFile
