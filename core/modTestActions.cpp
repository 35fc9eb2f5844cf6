#include "core/modTestActions.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/FileRules.h"
#include "core/modHTestVars.h"
#include "core/modInputOutputLayouts.h"
#include "core/modLookupsFiles.h"
#include "core/modVars.h"
#include "platform/base/BinaryStream.h"
#include "platform/base/Files.h"

using modInputOutput::Exchange;
namespace Layouts = modInputOutput::Layouts;

namespace modTestActions {

void FinishHScoring() {
  const int kind = modHTestVars::iWhichTest;
  if (kind < 0 || kind > 5) return;
  const auto k = static_cast<std::size_t>(kind);
  std::string date = modLookups::DateBreak(platform::Date::Now());
  std::string name = "TQLHarmonyBench" + std::to_string(kind);
  std::string path = FileRules::DataPath(name);

  std::vector<std::uint8_t> old;
  if (platform::FileExists(path)) {
    auto in = platform::BinaryStream::Open(path, false);
    if (!in) {
      // The file stays as it is; the run cannot be added, so the player is told.
      FileRules::ReportWriteFailure(name);
      return;
    }
    old = in->Bytes();
  }
  // The count comes from the file, so no stored record is ever written over.
  auto in = platform::BinaryStream::FromBytes(old, false);
  Exchange read(*in, false);
  std::string user;
  int count = 0;
  Layouts::BenchHeader(read, user, count);
  count = std::max(count, 0);
  const std::int64_t headerEnd = in->Position();
  int held = 0;
  while (held < count && !in->EndOfFile()) {
    Layouts::BenchRecord skipped;
    Layouts::Bench(read, skipped);
    ++held;
  }
  const std::int64_t recordsEnd = in->Position();

  // Header, the records held, the new record; bytes beyond it stay as they were.
  auto out = platform::BinaryStream::Create(path);
  Exchange write(*out, true);
  user = modHTestVars::sUserNameH;
  count = held + 1;
  Layouts::BenchHeader(write, user, count);
  out->WriteBytes(old.data() + headerEnd, static_cast<std::size_t>(recordsEnd - headerEnd));
  Layouts::BenchRecord run{date, kind <= 1 ? modVars::HarmonyGamesPlayed[k] : 0,
                           modVars::iTestCorrectH[k]};
  Layouts::Bench(write, run);
  if (static_cast<std::int64_t>(old.size()) > out->Length()) {
    auto at = static_cast<std::size_t>(out->Length());
    out->WriteBytes(old.data() + at, old.size() - at);
  }
  modVars::iNumBenchH[k] = held + 1;
  FileRules::Finish(*out, name);
}

}  // namespace modTestActions
