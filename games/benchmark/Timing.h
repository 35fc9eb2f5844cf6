#pragma once
// Every period of the interval benchmark, named once.

namespace benchmark::timing {

inline constexpr int kSecondNoteMs = 2000;   // between the two notes of a double item
inline constexpr int kChordLayoutMs = 1250;  // cadence chords of a new window
inline constexpr int kChordSlowMs = 1200;    // Slower Chords
inline constexpr int kChordFastMs = 800;     // Faster Chords
inline constexpr int kTileStepMs = 10;       // one step of a gliding tile
inline constexpr int kReplaceStepMs = 10;    // one step of the tiles' return after scoring

}  // namespace benchmark::timing
