/*
 * Reads a comma-separated spelling into note numbers, then tries each note in turn as the root.
 * The distances of all the notes from that root, folded into one octave and sorted, must equal one
 * of the stacked-third shapes. The first match gives root, quality and inversion; with no match
 * the lowest note names the chord and the quality stays empty.
 */
#include "core/ChordSymbol.h"
#include "platform/base/Array.h"

#include <algorithm>

namespace ChordSymbols {

namespace {

SpelledNote ParseNote(const std::string& s) {
  static const platform::Array<int, 7> base = {33, 35, 24, 26, 28, 29, 31};  // A..G in octave 1
  SpelledNote n;
  if (s.empty() || s[0] < 'A' || s[0] > 'G') return n;
  n.letter = s[0];
  if (s.size() > 1 && s[1] == '#') n.accidental = 1;
  if (s.size() > 1 && s[1] == 'b') n.accidental = -1;
  int octave = s.back() - '0';
  // Octaves turn over at C, so A and B have the highest bases. "Bb3" gives 35 - 1 + 24 = 58.
  n.number = base[s[0] - 'A'] + n.accidental + 12 * (octave - 1);
  return n;
}

}  // namespace

std::vector<SpelledNote> Parse(const std::string& spelled) {
  std::vector<SpelledNote> notes;
  std::size_t start = 0;
  while (start <= spelled.size()) {
    std::size_t comma = spelled.find(',', start);
    if (comma == std::string::npos) comma = spelled.size();
    if (comma > start) notes.push_back(ParseNote(spelled.substr(start, comma - start)));
    start = comma + 1;
  }
  return notes;
}

ChordSymbol Analyse(const std::string& spelled) {
  ChordSymbol sym;
  std::vector<SpelledNote> notes = Parse(spelled);
  if (notes.empty()) return sym;
  sym.notes = static_cast<int>(notes.size());
  const SpelledNote* bass = &notes[0];
  for (const SpelledNote& n : notes)
    if (n.number < bass->number) bass = &n;
  struct Shape {
    std::vector<int> steps;  // semitones above the root, in stacked thirds
    const char* quality;
  };
  static const std::vector<Shape> shapes = {
      {{0, 4, 7}, ""},       {{0, 3, 7}, "m"},       {{0, 3, 6}, "dim"},     {{0, 4, 7, 10}, "7"},
      {{0, 3, 7, 10}, "m7"}, {{0, 3, 6, 10}, "hd7"}, {{0, 4, 7, 11}, "maj7"}};
  for (const SpelledNote& root : notes) {
    for (const Shape& shape : shapes) {
      if (shape.steps.size() != notes.size()) continue;
      std::vector<int> got;
      // The remainder of a negative difference is negative in C++, so 12 is added before the
      // second fold. A doubled note repeats its step and so matches no shape.
      for (const SpelledNote& n : notes) got.push_back(((n.number - root.number) % 12 + 12) % 12);
      std::sort(got.begin(), got.end());
      if (got != shape.steps) continue;
      sym.letter = root.letter;
      sym.accidental = root.accidental;
      sym.quality = shape.quality;
      int b = ((bass->number - root.number) % 12 + 12) % 12;
      auto it = std::find(shape.steps.begin(), shape.steps.end(), b);
      // The bass is one of the matched notes, so its step is always found. "E4,G4,C5" has root 72
      // and bass 64: -8 folds to 4, index 1, first inversion.
      sym.inversion = static_cast<int>(it - shape.steps.begin());
      return sym;
    }
  }
  sym.letter = bass->letter;
  sym.accidental = bass->accidental;
  return sym;
}

}  // namespace ChordSymbols
