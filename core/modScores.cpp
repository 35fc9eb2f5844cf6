#include "core/modScores.h"

namespace modScores {

std::array<std::array<int, 10>, 2> iHarmonicScores{};
std::array<std::array<std::string, 10>, 2> sHarmonicDates;
std::array<std::array<int, 10>, 2> iHarmonicLevels{};
std::array<std::array<std::string, 10>, 2> sHarmonicScores;

std::vector<ChordStatsRecord> dChordStats(1, ChordStatsRecord{});
int iChordStatsPlayer = -1;
std::array<std::array<double, 3>, 10> iChordTop{};

std::array<int, Counts::kPitches> iStzLevels{};
std::array<int, Counts::kPitches> iStzChix{};
std::array<std::array<std::array<double, 3>, 10>, Counts::kPitches + 1> dStzTop{};
std::array<std::vector<StzStatsSlot>, Counts::kPitches> dStzStats = [] {
  std::array<std::vector<StzStatsSlot>, Counts::kPitches> a;
  for (auto& p : a) p.assign(1, StzStatsSlot{});
  return a;
}();
std::array<int, 3> iStzStatShot{};

void ResetToStart() {
  iHarmonicScores = {};
  sHarmonicDates = {};
  iHarmonicLevels = {};
  sHarmonicScores = {};
  dChordStats.assign(1, ChordStatsRecord{});
  iChordStatsPlayer = -1;
  iChordTop = {};
  iStzLevels = {};
  iStzChix = {};
  dStzTop = {};
  for (auto& p : dStzStats) p.assign(1, StzStatsSlot{});
  iStzStatShot = {};
}

}  // namespace modScores
