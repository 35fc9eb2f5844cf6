#include "core/modTestActions.h"

#include <algorithm>
#include <string>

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

bool FinishHScoring() {
  const int kind = modHTestVars::iWhichTest;
  if (kind < 0 || kind > 5) return false;
  std::string date = modLookups::DateBreak(platform::Date::Now());
  std::string name = "TQLHarmonyBench" + std::to_string(kind);
  std::string path = FileRules::DataPath(name);

  auto s = platform::FileExists(path) ? platform::BinaryStream::Open(path, true)
                                      : platform::BinaryStream::Create(path);
  if (!s) {
    // The file stays as it is; the run cannot be added, so the player is told.
    FileRules::ReportWriteFailure(name);
    return false;
  }
  // The count comes from the file, and only whole records count: a record cut short by the
  // end of the file is no record, and the new run takes its place.
  Exchange read(*s, false);
  std::string user;
  int count = 0;
  Layouts::BenchHeader(read, user, count);
  const std::int64_t headerEnd = s->Position();
  int held = 0;
  std::int64_t recordsEnd = headerEnd;
  while (held < count && !s->EndOfFile()) {
    Layouts::BenchRecord skipped;
    Layouts::Bench(read, skipped);
    if (read.PastEnd()) break;
    recordsEnd = s->Position();
    ++held;
  }

  // Header, the records held, the new record; bytes beyond it stay as they were.
  s->SetPosition(0);
  Exchange write(*s, true);
  user = modHTestVars::sUserNameH;
  count = held + 1;
  Layouts::BenchHeader(write, user, count);
  s->CopyWithin(headerEnd, recordsEnd - headerEnd);
  Layouts::BenchRecord run{date, kind <= 1 ? modVars::HarmonyGamesPlayed[kind] : 0,
                           modVars::iTestCorrectH[kind]};
  Layouts::Bench(write, run);
  if (!FileRules::Finish(*s, name)) return false;
  modVars::iNumBenchH[kind] = count;
  return true;
}

}  // namespace modTestActions
