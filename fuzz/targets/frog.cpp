// The frog game's readers: any bytes as its two files. Byte 0: bit 0 the records file is
// there, bit 1 the levels file is there, bit 2 the first load reads every record; bytes 1 and
// 2 the length of the levels file (big-endian); then the levels file, then the records file.
// A load keeps every value in range and never shortens the levels file; a game saved
// after it keeps every whole record before it byte for byte, and all records load back.
#include <algorithm>

#include "core/modInputOutput.h"
#include "core/modInputOutputLayouts.h"
#include "core/modScores.h"
#include "core/modVars.h"
#include "fuzz/FuzzFiles.h"

using namespace fuzzfiles;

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
  modInputOutput::IOChordScores(true, false);
  CheckRanges();
  const Bytes saved = Read("TQLFrundleStats");
  const Bytes savedLevels = Read("TQLFrundleLevs");
  const auto whole = static_cast<std::size_t>(std::int64_t(stats.size()) / kRecord * kRecord);
  Check(saved.size() >= stats.size(), "a save never shortens the records file");
  Check(std::equal(stats.begin(), stats.begin() + long(whole), saved.begin()),
        "a save keeps every whole record before it");
  Check(savedLevels.size() >= lev.size(), "a save never shortens the levels file");

  Reset();
  Write("TQLFrundleStats", saved);
  Write("TQLFrundleLevs", savedLevels);
  modInputOutput::IOChordScores(false, true);
  CheckRanges();
  Check(modScores::dChordStats.size() >= saved.size() / std::size_t(kRecord),
        "every whole record loads back");
  return 0;
}
