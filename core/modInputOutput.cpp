#include "core/modInputOutput.h"

#include <algorithm>
#include <string>

#include "core/FileRules.h"
#include "core/modHTestVars.h"
#include "core/modInputOutputLayouts.h"
#include "core/modInputOutputScoring.h"
#include "core/modLists.h"
#include "core/modScores.h"
#include "core/modVars.h"
#include "platform/base/Array.h"
#include "platform/base/BinaryStream.h"
#include "platform/base/Date.h"
#include "platform/base/Files.h"
#include "platform/base/MessageBox.h"

using platform::BinaryStream;

namespace modInputOutput {
namespace {

// Every global of this module, with its value at program start.
struct State {
  bool keyMapsRead = false;
};
State state;
bool& keyMapsRead = state.keyMapsRead;

// Load-or-save steps 1 to 4: the stream at position 0, or nullptr when an existing file
// cannot be read (the player is told; the file stays as it is, and is never written over).
// A missing file turns the call into a save; created tells the caller.
std::unique_ptr<BinaryStream> openData(const std::string& name, bool& bSave, bool& created) {
  std::string path = FileRules::DataPath(name);
  created = !platform::FileExists(path);
  if (!created) {
    auto s = BinaryStream::Open(path, bSave);
    if (!s && bSave) FileRules::ReportWriteFailure(name);
    if (!s && !bSave) FileRules::ReportReadFailure(name);
    return s;
  }
  bSave = true;
  return BinaryStream::Create(path);
}

// The plain files: every field of the layout in one direction, from position 0.
// False when an existing file could not be opened (the player has been told).
bool exchangeWhole(const std::string& name, bool bSave, void (*layout)(Exchange&),
                   void (*onCreate)() = nullptr) {
  const bool load = !bSave;
  bool created = false;
  auto s = openData(name, bSave, created);
  if (!s) return false;
  if (created && load && onCreate) onCreate();
  s->SetPosition(0);
  Exchange x(*s, bSave);
  layout(x);
  FileRules::Finish(*s, name);
  return true;
}

}  // namespace

bool KeyMapsRead() {
  return keyMapsRead;
}

void ResetToStart() {
  state = State{};
}

void IOPrefs(bool bSave) {
  std::string name = "TQLPrefs6" + FileRules::PlayerSuffix();
  const bool load = !bSave;
  bool created = false;
  auto s = openData(name, bSave, created);
  if (!s) return;
  s->SetPosition(0);
  Exchange x(*s, bSave);
  double mark = Layouts::kVersionMark;
  if (bSave) {
    // A load that finds no file writes the default key maps; a save writes memory as it is.
    if (created && load) {
      modLists::MakeChordKeys();
      keyMapsRead = true;
    }
    x.Double(mark);
    Layouts::Prefs(x);
  } else if (mark = s->ReadDouble(); mark != Layouts::kVersionMark) {
    keyMapsRead = false;
    platform::MsgBox(std::string("This is a new version of the software.") + "\r" +
                         "Your preferences must be reset." + "\r" + "\r" +
                         "We apologize for any inconvenience.",
                     64, "Tonquill");
  } else if (Layouts::Prefs(x)) {
    keyMapsRead = true;
  } else {
    // The file ends before its key maps: the player keeps the default shortcuts.
    keyMapsRead = false;
    modLists::MakeChordKeys();
  }
  FileRules::Finish(*s, name);
}

void IOPlayers(bool bSave) {
  auto firstPlayer = [] {
    modVars::sPlayerNames = {"Player 1"};
    modVars::iCurrentPlayer = 0;
  };
  // A list that cannot be read still leaves the program a player to play as.
  if (!exchangeWhole("TQLPlayers", bSave, Layouts::Players, firstPlayer) && !bSave &&
      modVars::sPlayerNames.empty())
    firstPlayer();
}

void IOHarmonicScores(bool bSave) {
  exchangeWhole("TQLHarmonicScoring" + FileRules::PlayerSuffix(), bSave, Layouts::HarmonicScores,
                [] { modScoring::ResetScores(2); });
}

void InitializeHBenches() {
  for (int n = 0; n <= 5; ++n) {
    std::string name = "TQLHarmonyBench" + std::to_string(n);
    std::string path = FileRules::DataPath(name);
    std::string user = "NobodyXXXX";
    int count = 0;
    if (platform::FileExists(path)) {
      if (auto s = BinaryStream::Open(path, false)) {
        Exchange x(*s, false);
        Layouts::BenchHeader(x, user, count);
        // A record takes at least 53 bytes, so the file bounds the count.
        count = FileRules::Clamp(count, 0, static_cast<int>(x.BytesLeft() / 53));
        if (user != "NobodyXXXX") modHTestVars::sUserNameH = user;
      } else {
        FileRules::ReportReadFailure(name);
      }
    } else {
      auto s = BinaryStream::Create(path);
      Exchange x(*s, true);
      Layouts::BenchHeader(x, user, count);
      FileRules::Finish(*s, name);
    }
    modVars::iNumBenchH[n] = count;
  }
}

void IOPitchScores(bool bSave) {
  exchangeWhole("TQLStrazzoScores" + FileRules::PlayerSuffix(), bSave, Layouts::PitchScores);
}

bool IOPitchStats(bool bSave) {
  double now = platform::Date::Now().TotalSeconds();
  std::string name = "TQLStrazzoStats" + FileRules::PlayerSuffix();
  std::string path = FileRules::DataPath(name);
  std::unique_ptr<BinaryStream> s =
      platform::FileExists(path) ? BinaryStream::Open(path, bSave) : BinaryStream::Create(path);
  if (!s) {
    if (bSave) {
      FileRules::ReportWriteFailure(name);
    } else {
      FileRules::ReportReadFailure(name);
    }
    return false;
  }
  bool result = true;
  Exchange x(*s, bSave);
  // Only whole records count: a game is appended after the last of them, over a record torn
  // by a crash or a full disk, and a load stops before such a record.
  constexpr std::int64_t kRecord = Layouts::kPitchRecordBytes;
  const std::int64_t end = FileRules::WholeRecordsEnd(s->Length(), kRecord);
  if (bSave) {
    s->SetPosition(end);
    Layouts::PitchRecord r{modVars::iStzCurrentPitch, now, modScores::iStzStatShot};
    Layouts::Pitch(x, r);
  } else {
    auto& st = modScores::dStzStats;
    for (auto& p : st) p.assign(1, modScores::StzStatsSlot{});
    s->SetPosition(std::max<std::int64_t>(end / kRecord - FileRules::kMaxPitchRecords, 0) *
                   kRecord);
    if (end == 0) {
      result = false;
    } else {
      // A record goes to the slot after the last dated slot of its pitch class (an undated
      // record's slot is taken again by the next one). Each pitch class keeps its own count,
      // so a read takes time in step with the file, however the records alternate.
      platform::Array<std::ptrdiff_t, 12> lastDated;
      lastDated.fill(-1);
      do {
        Layouts::PitchRecord r;
        Layouts::Pitch(x, r);
        const int p = r.pitch;
        auto slot = static_cast<std::size_t>(lastDated[p] + 1);
        if (slot >= st[p].size()) st[p].resize(slot + 1, modScores::StzStatsSlot{});
        st[p][slot] = {r.date, double(r.counts[0]), double(r.counts[1]), double(r.counts[2])};
        if (r.date != 0) lastDated[p] = static_cast<std::ptrdiff_t>(slot);
      } while (s->Position() < end);
      // All pitch classes share the number of slots.
      std::size_t slots = 1;
      for (const auto& q : st) slots = std::max(slots, q.size());
      for (auto& q : st) q.resize(slots, modScores::StzStatsSlot{});
    }
  }
  FileRules::Finish(*s, name);
  return result;
}

void IOPlimmer(bool bSave) {
  exchangeWhole("TQLPlimScores" + FileRules::PlayerSuffix(), bSave, Layouts::Plimmer);
}

}  // namespace modInputOutput
