#pragma once
// The fields of every data file, each listed once, in file order, for both directions.

#include <string>

#include "core/modInputOutputExchange.h"
#include "core/modScores.h"
#include "platform/base/Array.h"

namespace modInputOutput::Layouts {

constexpr double kVersionMark = -6.104;

// Preferences after the version mark; true when the file held the whole key maps.
bool Prefs(Exchange& x);
// Player list.
void Players(Exchange& x);
// Interval game top tens and games played.
void HarmonicScores(Exchange& x);

// Benchmark file: header, then count records.
void BenchHeader(Exchange& x, std::string& user, int& count);
struct BenchRecord {
  std::string date;
  int played = 0;
  platform::Array<int, 12> correct{};
};
void Bench(Exchange& x, BenchRecord& r);

// Frog game: one game record (153 of its Doubles), and the levels file.
constexpr int kChordRecordBytes = 153 * 8;
void ChordRecord(Exchange& x, modScores::ChordStatsRecord& r);
void ChordLevels(Exchange& x);

// Street game: levels, crossings and top tens; one statistics record.
void PitchScores(Exchange& x);
struct PitchRecord {
  int pitch = 0;
  double date = 0;
  platform::Array<int, 3> counts{};
};
constexpr int kPitchRecordBytes = 4 + 8 + 3 * 4;
void Pitch(Exchange& x, PitchRecord& r);

// Stream game level.
void Plimmer(Exchange& x);

}  // namespace modInputOutput::Layouts
