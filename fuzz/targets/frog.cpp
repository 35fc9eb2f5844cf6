// The frog game's readers: any bytes as its two files. Byte 0: bit 0 the records file is
// there, bit 1 the levels file is there, bit 2 the first load reads every record; bytes 1 and
// 2 the length of the levels file (big-endian); then the levels file, then the records file.
// A load keeps every value in range and never shortens the levels file. A game saved after
// it keeps every whole record before it byte for byte and appends exactly the games in memory
// that the file does not hold yet, each once; a second save appends nothing; every record
// loads back, one for one, and nothing is reported.
#include <algorithm>
#include <set>
#include <utility>

#include "core/modInputOutput.h"
#include "core/modInputOutputLayouts.h"
#include "core/modScores.h"
#include "core/modVars.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/targets/Image.h"
#include "platform/base/BinaryStream.h"

using namespace fuzzfiles;
namespace L = modInputOutput::Layouts;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Bytes in(data, data + size);
  const int flags = in.empty() ? 3 : in[0];
  const std::size_t head = std::min<std::size_t>(in.size(), 3);
  const std::size_t levels =
      std::min(in.size() >= 3 ? std::size_t{in[1]} << 8 | in[2] : 0, in.size() - head);
  const Bytes levelsIn(in.begin() + long(head), in.begin() + long(head + levels));
  const Bytes statsIn(in.begin() + long(head + levels), in.end());
  Reset();
  if (flags & 2) Write("TQLFrundleLevs", levelsIn);
  if (flags & 1) Write("TQLFrundleStats", statsIn);
  modInputOutput::IOChordScores(false, (flags & 4) != 0);
  CheckRanges();
  const std::int64_t kRecord = modInputOutput::Layouts::kChordRecordBytes;
  const Bytes stats = Read("TQLFrundleStats");
  const Bytes lev = Read("TQLFrundleLevs");
  Check(lev.size() >= ((flags & 2) ? levelsIn.size() : 248), "a load never shortens the levels");

  modScores::ChordStatsRecord game{};
  game[0] = {4.0e9, 120, 33};
  game[1].fill(74);
  modScores::dChordStats.push_back(game);
  // What the save must append: the games in memory (an all-zero record is no game) that are
  // not among the whole records of the file as they read, in their order, each once, after
  // the last whole record (a torn last record read as a game is written whole there).
  auto image = [](modScores::ChordStatsRecord r) {
    return ImageOf([&r](modInputOutput::Exchange& x) { L::ChordRecord(x, r); });
  };
  const auto whole = static_cast<std::size_t>(std::int64_t(stats.size()) / kRecord * kRecord);
  std::set<Bytes> held;
  {
    Bytes records(stats.begin(), stats.begin() + long(whole));
    auto s = platform::BinaryStream::FromBytes(std::move(records), false);
    modInputOutput::Exchange x(*s, false);
    while (!s->EndOfFile()) {
      modScores::ChordStatsRecord r{};
      L::ChordRecord(x, r);
      held.insert(image(r));
    }
  }
  Bytes appended;
  for (const auto& r : modScores::dChordStats) {
    if (r[0][0] == 0) continue;
    Bytes b = image(r);
    if (held.insert(b).second) appended.insert(appended.end(), b.begin(), b.end());
  }
  modInputOutput::IOChordScores(true, false);
  CheckRanges();
  const Bytes saved = Read("TQLFrundleStats");
  const Bytes savedLevels = Read("TQLFrundleLevs");
  Check(saved.size() >= whole &&
            std::equal(stats.begin(), stats.begin() + long(whole), saved.begin()),
        "a save keeps every whole record before it");
  if (appended.empty()) {
    Check(saved == stats, "a save of games the file holds changes nothing");
  } else {
    Check(saved.size() == whole + appended.size() &&
              std::equal(appended.begin(), appended.end(), saved.begin() + long(whole)),
          "a save appends exactly the games the file does not hold, each once");
  }
  Check(savedLevels.size() >= lev.size(), "a save never shortens the levels file");
  modInputOutput::IOChordScores(true, false);
  Check(Read("TQLFrundleStats") == saved, "a game already in the file is never appended again");

  Reset();
  Write("TQLFrundleStats", saved);
  Write("TQLFrundleLevs", savedLevels);
  modInputOutput::IOChordScores(false, true);
  CheckRanges();
  const std::size_t records = (saved.size() + std::size_t(kRecord) - 1) / std::size_t(kRecord);
  Check(modScores::dChordStats.size() == std::max<std::size_t>(records, 1),
        "every record loads back, one for one");
  Check(Messages() == 0, "the frog readers report nothing");
  return 0;
}
