// Benchmark files as the results window reads them, through the file's one layout.
#include "games/benchmark/BenchFile.h"

#include "core/FileRules.h"
#include "core/modInputOutputLayouts.h"
#include "core/modLookupsFiles.h"
#include "platform/base/BinaryStream.h"

namespace BenchFile {

Contents Read(int kind) {
  namespace Layouts = modInputOutput::Layouts;
  Contents c;
  auto s = platform::BinaryStream::Open(
      FileRules::DataPath("TQLHarmonyBench" + std::to_string(kind)), false);
  if (!s) return c;
  modInputOutput::Exchange x(*s, false);
  Layouts::BenchHeader(x, c.userName, c.headerCount);
  if (x.PastEnd()) return c;
  for (int r = 0; r < c.headerCount; ++r) {
    Layouts::BenchRecord rec;
    Layouts::Bench(x, rec);
    if (x.PastEnd()) break;  // a torn last record is no record
    c.records.push_back({rec.date, rec.played, rec.correct});
  }
  return c;
}

bool HoldsRecord(int kind) {
  return modLookups::CheckForBenchesH(kind);
}

}  // namespace BenchFile
