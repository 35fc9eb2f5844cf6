// The benchmark file readers: any bytes as "TQLHarmonyBench0", read at start, then a run
// added. The run follows the last whole record the header counts, the records before it stay
// byte for byte, the old tail beyond it stays, and start-up then counts one record more.
#include <algorithm>

#include "core/modHTestVars.h"
#include "core/modInputOutput.h"
#include "core/modInputOutputLayouts.h"
#include "core/modLookupsFiles.h"
#include "core/modTestActions.h"
#include "core/modVars.h"
#include "fuzz/FuzzFiles.h"
#include "platform/base/BinaryStream.h"

using namespace fuzzfiles;
namespace L = modInputOutput::Layouts;

namespace {

struct Held {
  std::int64_t headerEnd = 0, recordsEnd = 0;
  int count = 0;
};

// The header and the whole records it counts, read apart from the program's readers.
Held wholeRecords(const Bytes& b) {
  auto s = platform::BinaryStream::FromBytes(b, false);
  modInputOutput::Exchange x(*s, false);
  std::string user;
  int count = 0;
  L::BenchHeader(x, user, count);
  Held h{s->Position(), s->Position(), 0};
  while (h.count < count) {
    L::BenchRecord r;
    L::Bench(x, r);
    if (x.PastEnd()) break;
    h.recordsEnd = s->Position();
    ++h.count;
  }
  return h;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Bytes input(data, data + size);
  Reset();
  Write("TQLHarmonyBench0", input);
  modInputOutput::InitializeHBenches();
  CheckRanges();
  modLookups::CheckForBenchesH(0);
  const Held before = wholeRecords(input);
  modHTestVars::iWhichTest = 0;
  modVars::iTestCorrectH[0].fill(5);
  modTestActions::FinishHScoring();
  const Bytes saved = Read("TQLHarmonyBench0");
  const Held after = wholeRecords(saved);
  Check(after.count == before.count + 1, "a run adds one whole record to those counted");
  const auto n = before.recordsEnd - before.headerEnd;
  Check(after.recordsEnd - after.headerEnd > n &&
            std::equal(input.begin() + before.headerEnd, input.begin() + before.recordsEnd,
                       saved.begin() + after.headerEnd),
        "the records held stay byte for byte");
  Check(saved.size() >= input.size(), "a run never shortens the file");
  for (auto i = static_cast<std::size_t>(after.recordsEnd); i < input.size(); ++i)
    Check(saved[i] == input[i], "a run keeps the old tail beyond it");
  modInputOutput::InitializeHBenches();
  Check(modVars::iNumBenchH[0] == after.count, "start-up counts the records");
  Check(Messages() == 0, "the benchmark readers report nothing");
  return 0;
}
