#include "core/modInputOutput.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/FileRules.h"
#include "core/modHTestVars.h"
#include "core/modInputOutputScoring.h"
#include "core/modLists.h"
#include "core/modLookupsFiles.h"
#include "core/modScores.h"
#include "core/modVars.h"
#include "platform/base/BinaryStream.h"
#include "platform/base/Files.h"
#include "platform/base/MessageBox.h"

using FileRules::Clamp;
using FileRules::Finite;
using platform::BinaryStream;

namespace modInputOutput {
namespace {

constexpr double kVersionMark = -6.104;
constexpr std::int64_t kChordRecordBytes = 153 * 8;
constexpr std::int64_t kOldHeadBytes = 9;

bool keyMapsRead = false;

// Load-or-save steps 1 to 4: the stream at position 0, or nullptr when an existing file
// cannot be read (a save into it is lost, so the player is told; the file stays as it is).
// A missing file turns the call into a save; created tells the caller.
std::unique_ptr<BinaryStream> openData(const std::string& name, bool& bSave, bool& created) {
  std::string path = FileRules::DataPath(name);
  created = !platform::FileExists(path);
  if (!created) {
    auto s = BinaryStream::Open(path, bSave);
    if (!s && bSave) FileRules::ReportWriteFailure(name);
    return s;
  }
  bSave = true;
  return BinaryStream::Create(path);
}

// --- preferences ---

void writePrefs(BinaryStream& s) {
  using namespace modVars;
  s.WriteDouble(kVersionMark);
  s.WriteInt32(HarmonyGameLevel);
  s.WriteInt32(HarmonyGameType);
  s.WriteBoolean(HarmonyRememberLevel);
  s.WriteBoolean(HarmonyChordSpeed);
  s.WriteInt32(HarmonyAnimSpeed);
  s.WriteInt32(HarmonyAnimRuf);
  s.WriteInt32(HarmonySingOct);
  s.WriteInt32(HarmonyInst);
  s.WriteBoolean(ChordAutoPlay);
  s.WriteBoolean(ChordRememberLevel);
  s.WriteInt32(iChordLevelChoice);
  s.WriteInt32(iChordHeightTolerance);
  s.WriteBoolean(bChordClockwise);
  s.WriteInt32(iChordWheelTop);
  for (bool b : bInstrumentRandom) s.WriteBoolean(b);
  s.WriteBoolean(bHarmonyInstRandy);
  for (const auto& k : sPitchKeys) s.WritePString(k);
  for (const auto& k : sChordKeys) s.WritePString(k);
  s.WriteInt32(iStzInstrument);
  s.WriteBoolean(bStzAnimOff);
  s.WriteBoolean(bStzInstRand);
  s.WriteInt32(iStzSpeed);
  s.WriteBoolean(bStzInstRand);
  for (const auto& t : sStzTriggers) s.WritePString(t);
  s.WriteInt32(iStzCurrentPitch);
  s.WriteInt32(iStzCurrentLevel);
  s.WriteBoolean(bNoteShorties);
  s.WriteInt32(iPlimSpeed);
}

// True when the file held the whole key maps.
bool readPrefs(BinaryStream& s) {
  using namespace modVars;
  using FileRules::kMaxInstrument;
  HarmonyGameLevel = Clamp(s.ReadInt32(), 0, FileRules::kMaxLevel);
  HarmonyGameType = Clamp(s.ReadInt32(), 0, 1);
  HarmonyRememberLevel = s.ReadBoolean();
  HarmonyChordSpeed = s.ReadBoolean();
  HarmonyAnimSpeed = Clamp(s.ReadInt32(), -10, 10);
  HarmonyAnimRuf = Clamp(s.ReadInt32(), 0, 2);
  HarmonySingOct = s.ReadInt32();
  HarmonyInst = Clamp(s.ReadInt32(), 0, kMaxInstrument);
  ChordAutoPlay = s.ReadBoolean();
  ChordRememberLevel = s.ReadBoolean();
  iChordLevelChoice = Clamp(s.ReadInt32(), 0, FileRules::kMaxChordLevel);
  iChordHeightTolerance = Clamp(s.ReadInt32(), 0, FileRules::kMaxLevel);
  bChordClockwise = s.ReadBoolean();
  iChordWheelTop = Clamp(s.ReadInt32(), 0, 11);
  for (std::size_t i = 0; i < bInstrumentRandom.size(); ++i) bInstrumentRandom[i] = s.ReadBoolean();
  bHarmonyInstRandy = s.ReadBoolean();
  for (auto& k : sPitchKeys) k = s.ReadPString();
  for (auto& k : sChordKeys) k = s.ReadPString();
  const bool keysHeld = !s.ReadPastEnd();
  iStzInstrument = Clamp(s.ReadInt32(), 0, kMaxInstrument);
  bStzAnimOff = s.ReadBoolean();
  bStzInstRand = s.ReadBoolean();
  iStzSpeed = Clamp(s.ReadInt32(), 0, 2);
  bStzInstRand = s.ReadBoolean();
  for (auto& t : sStzTriggers) t = s.ReadPString();
  iStzCurrentPitch = Clamp(s.ReadInt32(), 0, 11);
  iStzCurrentLevel = Clamp(s.ReadInt32(), 0, FileRules::kMaxLevel);
  bNoteShorties = s.ReadBoolean();
  iPlimSpeed = Clamp(s.ReadInt32(), 0, 2);
  return keysHeld;
}

// --- frog records ---

using Record = modScores::ChordStatsRecord;

void writeRecord(BinaryStream& s, const Record& r) {
  for (int k = 0; k < 3; ++k) s.WriteDouble(r[0][static_cast<std::size_t>(k)]);
  for (std::size_t row = 1; row <= 3; ++row)
    for (double v : r[row]) s.WriteDouble(v);
}

Record readRecord(BinaryStream& s) {
  Record r{};
  for (std::size_t k = 0; k < 3; ++k) r[0][k] = Finite(s.ReadDouble());
  for (std::size_t row = 1; row <= 3; ++row) {
    for (auto& v : r[row]) {
      // Chord indices and levels index the chord table.
      double d = std::clamp(Finite(s.ReadDouble()), 0.0, double{FileRules::kMaxChord});
      v = static_cast<double>(static_cast<int>(d));
    }
  }
  return r;
}

std::vector<Record> readRecords(BinaryStream& s) {
  std::vector<Record> out;
  while (!s.EndOfFile()) out.push_back(readRecord(s));
  return out;
}

std::string image(const Record& r) {
  auto s = BinaryStream::FromBytes({}, true);
  writeRecord(*s, r);
  return std::string(s->Bytes().begin(), s->Bytes().end());
}

void writeLevels(BinaryStream& s) {
  s.WriteInt32(modVars::iChordFlyCount);
  s.WriteInt32(modVars::iChordLevel);
  for (const auto& e : modScores::iChordTop)
    for (double v : e) s.WriteDouble(v);
}

void readLevels(BinaryStream& s) {
  modVars::iChordFlyCount = Clamp(s.ReadInt32(), 0, FileRules::kMaxFlies);
  modVars::iChordLevel = Clamp(s.ReadInt32(), 0, FileRules::kMaxChordLevel);
  for (auto& e : modScores::iChordTop)
    for (double& v : e) v = Finite(s.ReadDouble());
}

// The empty start record: a new file is written with it, a save never appends it.
bool isEmpty(const Record& r) {
  return r[0][0] == 0;
}

// The frog data in memory belongs to one player. Another player starts from the start
// values and that player's own levels file, so no record reaches another player's files.
void claimChordData(const std::string& lPath) {
  int& owner = modScores::iChordStatsPlayer;
  if (owner == modVars::iCurrentPlayer) return;
  if (owner >= 0) {
    modScores::dChordStats.assign(1, Record{});
    modScores::iChordTop = {};
    modVars::iChordFlyCount = 0;
    modVars::iChordLevel = 0;
    if (auto l = BinaryStream::Open(lPath, false)) readLevels(*l);
  }
  owner = modVars::iCurrentPlayer;
}

}  // namespace

bool KeyMapsRead() {
  return keyMapsRead;
}

void IOPrefs(bool bSave) {
  std::string name = "TQLPrefs6" + FileRules::PlayerSuffix();
  const bool load = !bSave;
  bool created = false;
  auto s = openData(name, bSave, created);
  if (!s) return;
  if (bSave) {
    // A load that finds no file writes the default key maps; a save writes memory as it is.
    if (created && load) {
      modLists::MakeChordKeys();
      keyMapsRead = true;
    }
    s->SetPosition(0);
    writePrefs(*s);
  } else {
    double mark = s->ReadDouble();
    if (mark != kVersionMark) {
      keyMapsRead = false;
      platform::MsgBox(std::string("This is a new version of the software.") + "\r" +
                           "Your preferences must be reset." + "\r" + "\r" +
                           "We apologize for any inconvenience.",
                       64, "Tonquill");
    } else if (readPrefs(*s)) {
      keyMapsRead = true;
    } else {
      // The file ends before its key maps: the player keeps the default shortcuts.
      keyMapsRead = false;
      modLists::MakeChordKeys();
    }
  }
  FileRules::Finish(*s, name);
}

void IOPlayers(bool bSave) {
  const std::string name = "TQLPlayers";
  const bool load = !bSave;
  bool created = false;
  auto s = openData(name, bSave, created);
  if (!s) return;
  if (created && load) {
    modVars::sPlayerNames = {"Player 1"};
    modVars::iCurrentPlayer = 0;
  }
  s->SetPosition(0);
  if (bSave) {
    s->WriteInt32(modVars::iCurrentPlayer);
    auto n = static_cast<std::int32_t>(modVars::sPlayerNames.size()) - 1;
    s->WriteInt32(n);
    for (std::int32_t i = 0; i <= n; ++i)
      s->WritePString(modVars::sPlayerNames[static_cast<std::size_t>(i)]);
  } else {
    std::int32_t current = s->ReadInt32();
    std::int32_t n = s->ReadInt32();
    // Every name takes at least its length byte, so the file bounds the list.
    auto room = static_cast<std::int32_t>(std::max<std::int64_t>(s->Length() - s->Position(), 1));
    n = Clamp(n, 0, std::min(room - 1, 4095));
    modVars::sPlayerNames.assign(static_cast<std::size_t>(n) + 1, std::string());
    for (auto& p : modVars::sPlayerNames) p = s->ReadPString();
    modVars::iCurrentPlayer = Clamp(current, 0, n);
  }
  FileRules::Finish(*s, name);
}

void IOHarmonicScores(bool bSave) {
  std::string name = "TQLHarmonicScoring" + FileRules::PlayerSuffix();
  const bool load = !bSave;
  bool created = false;
  auto s = openData(name, bSave, created);
  if (!s) return;
  if (created && load) modScoring::ResetScores(2);
  s->SetPosition(0);
  using namespace modScores;
  for (std::size_t t = 0; t < 2; ++t) {
    for (std::size_t p = 0; p < 10; ++p) {
      if (bSave) {
        s->WriteInt32(iHarmonicScores[t][p]);
        s->WritePString(sHarmonicDates[t][p]);
        s->WriteInt32(iHarmonicLevels[t][p]);
        s->WritePString(sHarmonicScores[t][p]);
      } else {
        iHarmonicScores[t][p] = s->ReadInt32();
        sHarmonicDates[t][p] = s->ReadPString();
        iHarmonicLevels[t][p] = Clamp(s->ReadInt32(), 0, FileRules::kMaxLevel);
        sHarmonicScores[t][p] = s->ReadPString();
      }
    }
  }
  for (auto& g : modVars::HarmonyGamesPlayed) {
    if (bSave) {
      s->WriteInt32(g);
    } else {
      g = Clamp(s->ReadInt32(), 0, 0x7FFFFFFF);
    }
  }
  FileRules::Finish(*s, name);
}

void InitializeHBenches() {
  for (int n = 0; n <= 5; ++n) {
    std::string name = "TQLHarmonyBench" + std::to_string(n);
    std::string path = FileRules::DataPath(name);
    int count = 0;
    if (platform::FileExists(path)) {
      if (auto s = BinaryStream::Open(path, false)) {
        std::string user = s->ReadPString();
        std::int32_t c = s->ReadInt32();
        // A record takes at least 53 bytes, so the file bounds the count.
        auto most = static_cast<int>((s->Length() - s->Position()) / 53);
        count = Clamp(c, 0, most);
        if (user != "NobodyXXXX") modHTestVars::sUserNameH = user;
      }
    } else {
      auto s = BinaryStream::Create(path);
      s->WritePString("NobodyXXXX");
      s->WriteInt32(0);
      FileRules::Finish(*s, name);
    }
    modVars::iNumBenchH[static_cast<std::size_t>(n)] = count;
  }
}

void IOChordScores(bool bSave, bool bAll) {
  const std::string sName = "TQLFrundleStats" + FileRules::PlayerSuffix();
  const std::string lName = "TQLFrundleLevs" + FileRules::PlayerSuffix();
  const std::string sPath = FileRules::DataPath(sName);
  const std::string lPath = FileRules::DataPath(lName);
  claimChordData(lPath);
  const bool lExists = platform::FileExists(lPath);
  auto& stats = modScores::dChordStats;

  auto writeS = [&](const std::vector<Record>& recs) {
    auto s = BinaryStream::Create(sPath);
    for (const auto& r : recs) writeRecord(*s, r);
    FileRules::Finish(*s, sName);
  };
  auto writeL = [&] {
    auto l = BinaryStream::Create(lPath);
    writeLevels(*l);
    FileRules::Finish(*l, lName);
  };
  auto readL = [&] {
    if (auto l = BinaryStream::Open(lPath, false)) readLevels(*l);
  };
  // The older layout is a 9-byte head and whole records; a levels file beside it may be left
  // from a conversion cut short, so the sizes decide.
  auto olderLayout = [&](std::int64_t len) {
    std::int64_t rest = len % kChordRecordBytes;
    return rest == kOldHeadBytes || (!lExists && rest != 0 && len >= kOldHeadBytes);
  };

  if (!platform::FileExists(sPath)) {
    // Stored levels are kept: a load reads them before the new records file is written.
    if (lExists && !bSave) readL();
    writeS(stats);
    if (bSave || !lExists) writeL();
    return;
  }

  // The plain open needs the records file's length only.
  if (!bSave && !bAll && lExists && !olderLayout(platform::FileLength(sPath))) {
    readL();
    return;
  }

  auto s = BinaryStream::Open(sPath, bSave);
  if (!s) {
    // Both files stay as they are; a save into them is lost, so the player is told.
    if (bSave) {
      FileRules::ReportWriteFailure(sName);
    } else if (lExists) {
      readL();
    }
    return;
  }
  const std::int64_t len = s->Length();
  const std::int64_t rest = len % kChordRecordBytes;

  if (olderLayout(len)) {
    s->SetPosition(0);
    int flies = Clamp(s->ReadInt32(), 0, FileRules::kMaxFlies);
    int level = Clamp(s->ReadInt32(), 0, FileRules::kMaxChordLevel);
    s->ReadBoolean();
    std::vector<Record> old = readRecords(*s);
    s->Close();
    if (bSave) {
      // Every old record and every game in memory that is not among them.
      std::set<std::string> seen;
      for (const auto& r : old) seen.insert(image(r));
      for (const auto& r : stats)
        if (!isEmpty(r) && seen.insert(image(r)).second) old.push_back(r);
    }
    if (!old.empty()) stats = old;
    // Progress comes from the old head, the top ten from the records.
    modVars::iChordFlyCount = flies;
    modVars::iChordLevel = level;
    modLookups::ChordCalcHighs();
    // Levels first, then the records replace the old file in one step.
    writeL();
    writeS(stats);
    return;
  }

  if (bSave) {
    s->SetPosition(0);
    std::set<std::string> inFile;
    for (const auto& r : readRecords(*s)) inFile.insert(image(r));
    // Appended after the last whole record.
    s->SetPosition(len - rest);
    for (const auto& r : stats)
      if (!isEmpty(r) && inFile.insert(image(r)).second) writeRecord(*s, r);
    FileRules::Finish(*s, sName);
    writeL();
    return;
  }

  s->SetPosition(0);
  std::vector<Record> recs = readRecords(*s);
  if (!recs.empty()) stats = recs;
  s->Close();
  if (lExists) {
    readL();
  } else {
    // Records without their levels file: the top ten comes back from the records.
    modLookups::ChordCalcHighs();
    writeL();
  }
}

void IOPitchScores(bool bSave) {
  std::string name = "TQLStrazzoScores" + FileRules::PlayerSuffix();
  bool created = false;
  auto s = openData(name, bSave, created);
  if (!s) return;
  s->SetPosition(0);
  using namespace modScores;
  for (auto& v : iStzLevels) {
    if (bSave) {
      s->WriteInt32(v);
    } else {
      v = Clamp(s->ReadInt32(), 0, FileRules::kMaxLevel);
    }
  }
  for (auto& v : iStzChix) {
    if (bSave) {
      s->WriteInt32(v);
    } else {
      v = Clamp(s->ReadInt32(), 0, FileRules::kMaxLevel);
    }
  }
  for (auto& t : dStzTop)
    for (auto& e : t)
      for (double& v : e) {
        if (bSave) {
          s->WriteDouble(v);
        } else {
          v = Finite(s->ReadDouble());
        }
      }
  FileRules::Finish(*s, name);
}

bool IOPitchStats(bool bSave) {
  double now = platform::Date::Now().TotalSeconds();
  std::string name = "TQLStrazzoStats" + FileRules::PlayerSuffix();
  std::string path = FileRules::DataPath(name);
  std::unique_ptr<BinaryStream> s =
      platform::FileExists(path) ? BinaryStream::Open(path, bSave) : BinaryStream::Create(path);
  if (!s) {
    if (bSave) FileRules::ReportWriteFailure(name);
    return false;
  }
  bool result = true;
  if (bSave) {
    s->SetPosition(s->Length());
    s->WriteInt32(modVars::iStzCurrentPitch);
    s->WriteDouble(now);
    for (int c : modScores::iStzStatShot) s->WriteInt32(c);
  } else {
    auto& st = modScores::dStzStats;
    for (auto& p : st) p.assign(1, modScores::StzStatsSlot{});
    s->SetPosition(0);
    if (s->Length() == 0) {
      result = false;
    } else {
      do {
        auto p = static_cast<std::size_t>(Clamp(s->ReadInt32(), 0, 11));
        double date = Finite(s->ReadDouble());
        double c0 = s->ReadInt32(), c1 = s->ReadInt32(), c2 = s->ReadInt32();
        auto j = static_cast<std::ptrdiff_t>(st[p].size()) - 1;
        while (j >= 0 && st[p][static_cast<std::size_t>(j)][0] == 0) --j;
        auto slot = static_cast<std::size_t>(j + 1);
        if (slot >= st[p].size())
          for (auto& q : st) q.resize(slot + 1, modScores::StzStatsSlot{});
        st[p][slot] = {date, c0, c1, c2};
      } while (!s->EndOfFile());
    }
  }
  FileRules::Finish(*s, name);
  return result;
}

void IOPlimmer(bool bSave) {
  std::string name = "TQLPlimScores" + FileRules::PlayerSuffix();
  bool created = false;
  auto s = openData(name, bSave, created);
  if (!s) return;
  s->SetPosition(0);
  if (bSave) {
    s->WriteInt32(modVars::iPlimLevel);
  } else {
    modVars::iPlimLevel = Clamp(s->ReadInt32(), 0, FileRules::kMaxLevel);
  }
  FileRules::Finish(*s, name);
}

}  // namespace modInputOutput
