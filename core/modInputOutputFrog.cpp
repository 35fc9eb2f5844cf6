// The frog game's two files: one record per game, and the levels file beside it; also the
// one-time conversion of the older one-file layout.

#include <algorithm>
#include <future>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/FileRules.h"
#include "core/modInputOutput.h"
#include "core/modInputOutputLayouts.h"
#include "core/modLookupsFiles.h"
#include "core/modScores.h"
#include "core/modVars.h"
#include "platform/base/BinaryStream.h"
#include "platform/base/Files.h"

using platform::BinaryStream;

namespace modInputOutput {
namespace {

using Record = modScores::ChordStatsRecord;
constexpr std::int64_t kRecordBytes = Layouts::kChordRecordBytes;
constexpr std::int64_t kOldHeadBytes = 9;

void writeRecord(BinaryStream& s, const Record& r) {
  Exchange x(s, true);
  Record copy = r;
  Layouts::ChordRecord(x, copy);
}

// The records from the position to the end, a torn last one included, read into `into` in
// place of what it held; with nothing left to read it stays as it was. Its memory is used
// again: years of play are megabytes that would otherwise be made afresh at every load.
void readRecordsInto(BinaryStream& s, std::vector<Record>& into) {
  const std::int64_t left = std::max<std::int64_t>(s.Length() - s.Position(), 0);
  if (left == 0) return;
  into.resize(static_cast<std::size_t>((left + kRecordBytes - 1) / kRecordBytes));
  Exchange x(s, false);
  for (Record& r : into) {
    r[0].fill(0);  // the part of a record that is never stored
    Layouts::ChordRecord(x, r);
  }
}

// Where the records file starts to be read: its newest records, as many as memory takes.
std::int64_t recordsStart(std::int64_t len) {
  return std::max<std::int64_t>(len / kRecordBytes - FileRules::kMaxChordRecords, 0) * kRecordBytes;
}

// Memory for the next load of every record, made ahead on another thread (PrepareChordRecords).
std::future<std::vector<Record>>& prepared() {
  static std::future<std::vector<Record>> f;
  return f;
}

std::vector<Record> takePrepared() {
  return prepared().valid() ? prepared().get() : std::vector<Record>{};
}

std::vector<Record> readRecords(BinaryStream& s) {
  std::vector<Record> out;
  readRecordsInto(s, out);
  return out;
}

// A record's bytes as stored, to tell which games a file already holds.
std::string image(const Record& r) {
  auto s = BinaryStream::FromBytes({}, true);
  writeRecord(*s, r);
  return std::string(s->Bytes().begin(), s->Bytes().end());
}

void readLevels(BinaryStream& s) {
  Exchange x(s, false);
  Layouts::ChordLevels(x);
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

void PrepareChordRecords() {
  if (prepared().valid()) return;
  const std::int64_t len =
      platform::FileLength(FileRules::DataPath("TQLFrundleStats" + FileRules::PlayerSuffix()));
  if (len <= 0) return;
  const std::int64_t left = len - recordsStart(len);
  const auto n = static_cast<std::size_t>((left + kRecordBytes - 1) / kRecordBytes);
  if (modScores::dChordStats.capacity() >= n) return;  // the last load's memory serves
  prepared() = std::async(std::launch::async, [n] { return std::vector<Record>(n); });
}

void DropPreparedChordRecords() {
  takePrepared();
}

void IOChordScores(bool bSave, bool bAll) {
  const std::string sName = "TQLFrundleStats" + FileRules::PlayerSuffix();
  const std::string lName = "TQLFrundleLevs" + FileRules::PlayerSuffix();
  const std::string sPath = FileRules::DataPath(sName);
  const std::string lPath = FileRules::DataPath(lName);
  claimChordData(lPath);
  const bool lExists = platform::FileExists(lPath);
  auto& stats = modScores::dChordStats;

  // The whole records file, made new, or written anew over the one there (replacing).
  auto writeS = [&](const std::vector<Record>& recs, bool replacing) {
    auto s = BinaryStream::Create(sPath, replacing);
    for (const auto& r : recs) writeRecord(*s, r);
    FileRules::Finish(*s, sName);
  };
  // Written in place, so a levels file that cannot be read is never written over.
  auto writeL = [&] {
    auto l =
        platform::FileExists(lPath) ? BinaryStream::Open(lPath, true) : BinaryStream::Create(lPath);
    if (!l) {
      FileRules::ReportWriteFailure(lName);
      return;
    }
    Exchange x(*l, true);
    Layouts::ChordLevels(x);
    FileRules::Finish(*l, lName);
  };
  auto readL = [&] {
    if (auto l = BinaryStream::Open(lPath, false)) {
      readLevels(*l);
    } else {
      FileRules::ReportReadFailure(lName);
    }
  };
  // The older layout is a 9-byte head and whole records; a levels file beside it may be left
  // from a conversion cut short, so the sizes decide.
  auto olderLayout = [&](std::int64_t len) {
    std::int64_t rest = len % kRecordBytes;
    return rest == kOldHeadBytes || (!lExists && rest != 0 && len >= kOldHeadBytes);
  };

  if (!platform::FileExists(sPath)) {
    // Stored levels are kept: a load reads them before the new records file is written.
    if (lExists && !bSave) readL();
    writeS(stats, false);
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
    } else {
      FileRules::ReportReadFailure(sName);
      if (lExists) readL();
    }
    return;
  }
  const std::int64_t len = s->Length();
  const std::int64_t rest = len % kRecordBytes;

  if (olderLayout(len)) {
    s->SetPosition(0);
    Exchange head(*s, false);
    int flies = 0, level = 0;
    bool unused = false;
    head.Int32(flies, 0, FileRules::kMaxFlies);
    head.Int32(level, 0, FileRules::kMaxChordLevel);
    head.Boolean(unused);
    std::vector<Record> old = readRecords(*s);
    s->Close();
    if (bSave) {
      // Every old record and every game in memory that is not among them.
      std::set<std::string> seen;
      for (const auto& r : old) seen.insert(image(r));
      for (const auto& r : stats)
        if (!isEmpty(r) && seen.insert(image(r)).second) old.push_back(r);
    }
    if (!old.empty()) stats = std::move(old);
    // Progress comes from the old head, the top ten from the records.
    modVars::iChordFlyCount = flies;
    modVars::iChordLevel = level;
    modLookups::ChordCalcHighs();
    // Levels first, then the records replace the old file in one step.
    writeL();
    writeS(stats, true);
    return;
  }

  if (bSave) {
    // The games in memory that the file does not hold yet, found in one pass over its whole
    // records, then appended after the last of them in their order, each once. A torn last
    // record is not held: read as a game, it is written whole in place of its torn bytes.
    std::set<std::string> pending;
    for (const auto& r : stats)
      if (!isEmpty(r)) pending.insert(image(r));
    s->SetPosition(0);
    Exchange x(*s, false);
    while (!pending.empty() && s->Position() < len - rest) {
      Record r{};
      Layouts::ChordRecord(x, r);
      pending.erase(image(r));
    }
    s->SetPosition(len - rest);
    for (const auto& r : stats)
      if (!isEmpty(r) && pending.erase(image(r))) writeRecord(*s, r);
    FileRules::Finish(*s, sName);
    writeL();
    return;
  }

  s->SetPosition(recordsStart(len));
  // Memory made ahead takes the records when the last load's is too small; what memory held
  // goes once they are in.
  std::vector<Record> spare = takePrepared();
  if (!s->EndOfFile() && spare.capacity() > stats.capacity()) stats.swap(spare);
  readRecordsInto(*s, stats);
  s->Close();
  if (lExists) {
    readL();
  } else {
    // Records without their levels file: the top ten comes back from the records.
    modLookups::ChordCalcHighs();
    writeL();
  }
}

}  // namespace modInputOutput
