#pragma once
// Score tables and statistics records. Arrays keep inclusive upper bounds.

#include "core/Counts.h"

#include <array>
#include <string>
#include <vector>

namespace modScores {

// HarmonicScoreEntry (t, p): sub-game t 0..1, place p 0..9, in four parallel tables.
extern std::array<std::array<int, 10>, 2> iHarmonicScores;          // (1, 9)
extern std::array<std::array<std::string, 10>, 2> sHarmonicDates;   // (1, 9), MM/DD/YY
extern std::array<std::array<int, 10>, 2> iHarmonicLevels;          // (1, 9)
extern std::array<std::array<std::string, 10>, 2> sHarmonicScores;  // (1, 9), player names

// ChordStatsRecord: (0..3, 0..49); [0][0] date, [0][1] score, [0][2] distance,
// [1][q] chord played, [2][q] chord answered, [3][q] level of hop q.
using ChordStatsRecord = std::array<std::array<double, 50>, 4>;
extern std::vector<ChordStatsRecord> dChordStats;  // (r, 3, 49); starts with one all-zero record
// The player whose records dChordStats holds; -1 while no player has claimed them.
extern int iChordStatsPlayer;
// ChordTopEntry k: date, score (-1 empty rank), distance.
extern std::array<std::array<double, 3>, 10> iChordTop;  // (9, 2)

// Street game
extern std::array<int, Counts::kPitches> iStzLevels;  // (11)
extern std::array<int, Counts::kPitches> iStzChix;    // (11)
// StzTopEntry (t, i): date, score, level; t pitch class 0..11 or 12 for random pitch.
extern std::array<std::array<std::array<double, 3>, 10>, Counts::kPitches + 1>
    dStzTop;  // (12, 9, 2)
// StzStatsRecord slots per pitch class: dStzStats[p][j] = date, count 0, count 1, count 2.
// Every pitch class has the same number of slots; starts with one slot each.
using StzStatsSlot = std::array<double, 4>;
extern std::array<std::vector<StzStatsSlot>, Counts::kPitches> dStzStats;  // (11, j, 3)
extern std::array<int, 3> iStzStatShot;                                    // (2)

void ResetToStart();

}  // namespace modScores
