#pragma once
// What a chord of the table reads as: its root, quality and inversion, worked out from its
// spelled notes ("C4,E4,G4"). The chord tiles show it; any window that names chords can ask.

#include <string>
#include <vector>

namespace ChordSymbols {

struct SpelledNote {
  char letter = 'C';
  int accidental = 0;  // -1 flat, +1 sharp
  int number = 60;     // MIDI note number
};
// The notes of a spelled chord, in the order written; a malformed note reads as C4.
std::vector<SpelledNote> Parse(const std::string& spelled);

struct ChordSymbol {
  char letter = 'C';
  int accidental = 0;   // -1 flat, +1 sharp
  std::string quality;  // "", "m", "dim", "7", "m7", "hd7", "maj7"
  int inversion = 0;    // 0 root position .. 3
  int notes = 3;
};
// The symbol of stacked thirds the notes make, whichever is in the bass; a chord of no such
// shape reads as its bass note.
ChordSymbol Analyse(const std::string& spelled);

}  // namespace ChordSymbols
