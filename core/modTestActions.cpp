#include "core/modTestActions.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/FileRules.h"
#include "core/modHTestVars.h"
#include "core/modLookupsFiles.h"
#include "core/modVars.h"
#include "platform/base/BinaryStream.h"
#include "platform/base/Files.h"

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
  in->ReadPString();
  std::int32_t count = std::max(in->ReadInt32(), 0);
  const std::int64_t headerEnd = in->Position();
  std::int32_t held = 0;
  while (held < count && !in->EndOfFile()) {
    in->ReadPString();
    for (int i = 0; i < 13; ++i) in->ReadInt32();
    ++held;
  }
  const std::int64_t recordsEnd = in->Position();

  // Header, the records held, the new record; bytes beyond it stay as they were.
  auto out = platform::BinaryStream::Create(path);
  out->WritePString(modHTestVars::sUserNameH);
  out->WriteInt32(held + 1);
  out->WriteBytes(old.data() + headerEnd, static_cast<std::size_t>(recordsEnd - headerEnd));
  out->WritePString(date);
  out->WriteInt32(kind <= 1 ? modVars::HarmonyGamesPlayed[k] : 0);
  for (int c : modVars::iTestCorrectH[k]) out->WriteInt32(c);
  if (static_cast<std::int64_t>(old.size()) > out->Length()) {
    auto at = static_cast<std::size_t>(out->Length());
    out->WriteBytes(old.data() + at, old.size() - at);
  }
  modVars::iNumBenchH[k] = held + 1;
  FileRules::Finish(*out, name);
}

}  // namespace modTestActions
