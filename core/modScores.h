#pragma once
// Score tables and statistics records. Arrays keep inclusive upper bounds.

#include "core/Counts.h"
#include "platform/base/Array.h"

#include <string>
#include <vector>

namespace modScores {

// ChordStatsRecord: (0..3, 0..49); [0][0] date, [0][1] score, [0][2] distance,
// [1][q] chord played, [2][q] chord answered, [3][q] level of hop q.
using ChordStatsRecord = platform::Array<platform::Array<double, 50>, 4>;
// StzStatsRecord slots per pitch class: dStzStats[p][j] = date, count 0, count 1, count 2.
// Every pitch class has the same number of slots; starts with one slot each.
using StzStatsSlot = platform::Array<double, 4>;
using StzStats = platform::Array<std::vector<StzStatsSlot>, Counts::kPitches>;

// Every global of this module, with its value at program start, as in modVars::State.
struct State {
  // HarmonicScoreEntry (t, p): sub-game t 0..1, place p 0..9, in four parallel tables.
  platform::Array<platform::Array<int, 10>, 2> iHarmonicScores{};        // (1, 9)
  platform::Array<platform::Array<std::string, 10>, 2> sHarmonicDates;   // (1, 9), MM/DD/YY
  platform::Array<platform::Array<int, 10>, 2> iHarmonicLevels{};        // (1, 9)
  platform::Array<platform::Array<std::string, 10>, 2> sHarmonicScores;  // (1, 9), player names

  // (r, 3, 49); starts with one all-zero record
  std::vector<ChordStatsRecord> dChordStats{ChordStatsRecord{}};
  // The player whose records dChordStats holds; -1 while no player has claimed them.
  int iChordStatsPlayer = -1;
  // ChordTopEntry k: date, score (-1 empty rank), distance.
  platform::Array<platform::Array<double, 3>, 10> iChordTop{};  // (9, 2)

  // Street game
  platform::Array<int, Counts::kPitches> iStzLevels{};  // (11)
  platform::Array<int, Counts::kPitches> iStzChix{};    // (11)
  // StzTopEntry (t, i): date, score, level; t pitch class 0..11 or 12 for random pitch.
  // (12, 9, 2)
  platform::Array<platform::Array<platform::Array<double, 3>, 10>, Counts::kPitches + 1> dStzTop{};
  StzStats dStzStats = OneSlotEach();      // (11, j, 3)
  platform::Array<int, 3> iStzStatShot{};  // (2)

  bool operator==(const State&) const = default;

 private:
  static StzStats OneSlotEach() {
    StzStats a;
    for (auto& p : a) p.assign(1, StzStatsSlot{});
    return a;
  }
};
extern State state;

inline auto& iHarmonicScores = state.iHarmonicScores;
inline auto& sHarmonicDates = state.sHarmonicDates;
inline auto& iHarmonicLevels = state.iHarmonicLevels;
inline auto& sHarmonicScores = state.sHarmonicScores;
inline auto& dChordStats = state.dChordStats;
inline auto& iChordStatsPlayer = state.iChordStatsPlayer;
inline auto& iChordTop = state.iChordTop;
inline auto& iStzLevels = state.iStzLevels;
inline auto& iStzChix = state.iStzChix;
inline auto& dStzTop = state.dStzTop;
inline auto& dStzStats = state.dStzStats;
inline auto& iStzStatShot = state.iStzStatShot;

// Puts every global of this module back to its value at program start.
void ResetToStart();

}  // namespace modScores
