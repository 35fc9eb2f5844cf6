#pragma once
// How many chords, pitches and instruments the program knows: every table sized by one of
// these is sized by its name. Arrays keep inclusive upper bounds, so the chord array (0..74)
// has kChords entries and its last index is kLastChord.

namespace Counts {

constexpr int kChords = 75;  // the chord table, in unlocking order
constexpr int kLastChord = kChords - 1;
constexpr int kPitches = 12;      // pitch classes, C = 0; also the intervals of an octave
constexpr int kInstruments = 76;  // the instrument list; instrument number = index + 1

}  // namespace Counts
