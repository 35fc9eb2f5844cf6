#include "games/street/QuerySounds.h"
#include "platform/base/Array.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace QuerySounds {

namespace {

// The interval sizes of the pair figures, seconds to sevenths: the least and the most
// semitones from a pair's lower tone to its upper one.
constexpr platform::Array<platform::Array<int, 2>, 6> kPairSizes = {
    {{{1, 2}, {3, 4}, {5, 6}, {7, 7}, {8, 9}, {10, 11}}}};

bool Has(const std::string& name, const char* word) {
  return name.find(word) != std::string::npos;
}

// The value of the last of `words` that the name holds, the first word's value being `first`;
// `none` when it holds none of them.
template <std::size_t N>
int LastWord(const std::string& name, const std::array<const char*, N>& words, int first,
             int none) {
  int v = none;
  for (std::size_t k = 0; k < N; ++k)
    if (Has(name, words[k])) v = first + static_cast<int>(k);
  return v;
}

// A chord table's row for a structure; a structure outside the table is its first chord.
template <typename Table>
const auto& ChordOf(const Table& table, int structure) {
  return structure >= 0 && static_cast<std::size_t>(structure) < table.size()
             ? table[static_cast<std::size_t>(structure)]
             : table[0];
}

// A figure of `count` tones, all on the reference for now, and its end row.
Rows Figure(int count) {
  Rows rows(static_cast<std::size_t>(count) + 1, Row{0, 0, 0});
  rows.back()[0] = kEndTone;
  return rows;
}

// Moves every tone so that the one at the named position is the reference.
void PlaceOn(Rows& rows, NotePos pos) {
  const std::size_t tones = rows.size() - 1;
  const int ref = rows[std::min(static_cast<std::size_t>(pos), tones - 1)][0];
  for (std::size_t j = 0; j < tones; ++j) rows[j][0] -= ref;
}

// The lengths and starts of a figure's tones and the start of its end row, by the order the
// tones sound in. `onsets` are a pair figure's starts, empty for any other figure.
void Time(Rows& rows, const Query& q, const std::vector<int>& onsets, int beat) {
  const std::size_t tones = rows.size() - 1;
  const bool oneByOne = q.playOrder == PlayOrder::Ascending ||
                        q.playOrder == PlayOrder::Descending || q.playOrder == PlayOrder::Random;
  for (std::size_t j = 0; j < tones; ++j) {
    rows[j][2] = oneByOne ? beat : 2 * beat;
    // The two tones of a pair that start together sound two beats.
    if (!onsets.empty() && j > 0 && onsets[j] == onsets[j - 1])
      rows[j][2] = rows[j - 1][2] = 2 * beat;
    if (q.trill) rows[j][2] = 1;
  }
  const int step = q.trill ? 1 : beat;
  const int count = static_cast<int>(tones);
  Row& end = rows[tones];
  for (std::size_t j = 0; j < tones; ++j) {
    const int jj = static_cast<int>(j);
    switch (q.playOrder) {
      case PlayOrder::Harmonic:
        rows[j][1] = 0;
        break;
      case PlayOrder::Ascending:
        rows[j][1] = jj * beat;
        break;
      case PlayOrder::Descending:
        rows[j][1] = (count - 1 - jj) * beat;  // the first row sounds last
        break;
      case PlayOrder::Random:
        rows[j][1] = onsets.empty() ? jj * step : onsets[j];
        break;
      case PlayOrder::Paired:
        rows[j][1] = j < 2 ? 0 : beat;
        break;
    }
  }
  switch (q.playOrder) {
    case PlayOrder::Harmonic:
      end[1] = 2 * beat;
      break;
    case PlayOrder::Ascending:
    case PlayOrder::Descending:
      end[1] = count * beat;
      break;
    case PlayOrder::Random:
      end[1] = onsets.empty() ? count * step : rows[tones - 1][1] + rows[tones - 1][2];
      break;
    case PlayOrder::Paired:
      // The second pair enters a beat after the first and sounds its two beats: the figure
      // ends with it, not while it still sounds.
      end[1] = 3 * beat;
      break;
  }
}

}  // namespace

Query Parse(const std::string& name) {
  Query q;
  for (std::size_t k = 0; k < kIntervalNames.size(); ++k)
    if (name == kIntervalNames[k]) q.interval = static_cast<int>(k);
  q.progression = Has(name, "progression");
  q.playOrder = static_cast<PlayOrder>(
      LastWord(name, std::array{"harmonic", "ascending", "descending", "random", "paired"}, 0, 0));
  q.notePos =
      static_cast<NotePos>(LastWord(name, std::array{"2nd", "3rd", "top", "5th", "6th"}, 1, 0));
  q.type =
      static_cast<Type>(LastWord(name,
                                 std::array{"seventh", "four", "five", "six", "seconds", "thirds",
                                            "fourths", "fifths", "sixths", "sevenths"},
                                 1, 0));
  q.structure = StructureOf(name, q.type == Type::Triad);
  q.trill = q.interval < 0 && Has(name, "trill");
  if (q.progression) {
    // The numbers follow "progression, ".
    const std::size_t at = name.find("n, ");
    q.chords = at == std::string::npos ? "" : name.substr(at + 3);
    q.intro = Has(name, "intro");
    q.harm = Has(name, "harm");
    q.inverted = Has(name, "inverted");
  }
  return q;
}

int StructureOf(const std::string& name, bool triad) {
  int v = 0;
  if (Has(name, "minor,")) v = 1;  // not "minor-major"
  if (Has(name, "augmented") || Has(name, "dominant")) v = 2;
  if (Has(name, "half-diminished")) v = 3;
  if (Has(name, "minor-major")) v = 4;
  if (Has(name, " diminished")) v = triad ? 3 : 5;  // not "half-diminished"
  if (Has(name, "suspended")) v = triad ? 4 : 6;
  if (Has(name, "random")) v = kRandomStructure;
  if (Has(name, "paired")) v = kPairedStructure;
  return v;
}

std::vector<platform::Array<int, 3>> ChordParse(const std::string& numbers, bool tonicLast,
                                                const TriadTable& triads) {
  std::vector<std::string> symbols;
  std::size_t from = 0;
  while (true) {
    const std::size_t dash = numbers.find('-', from);
    symbols.push_back(
        numbers.substr(from, dash == std::string::npos ? std::string::npos : dash - from));
    if (dash == std::string::npos) break;
    from = dash + 1;
  }
  const std::size_t n = symbols.size();
  std::vector<platform::Array<int, 3>> rows(n + 1);
  const auto& major = triads[0];
  rows[tonicLast ? n : 0] = {0, major[0], major[1]};
  for (std::size_t k = 0; k < n; ++k) {
    const std::string& s = symbols[k];
    // The root in semitones above the tonic, a semitone lower when flat; minor or major.
    int root = 0;
    std::size_t i = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') root = root * 10 + (s[i++] - '0');
    const std::string rest = s.size() > 1 ? s.substr(1) : "";
    if (rest.find('b') != std::string::npos) root -= 1;
    const auto& kind = triads[rest.find('m') != std::string::npos ? 1 : 0];
    rows[tonicLast ? k : k + 1] = {root, root + kind[0], root + kind[1]};
  }
  return rows;
}

Rows TriadSound(const Query& q, const TriadTable& triads, int beat) {
  Rows rows = Figure(3);
  const auto& chord = ChordOf(triads, q.structure);
  rows[1][0] = chord[0];
  rows[2][0] = chord[1];
  PlaceOn(rows, q.notePos);
  Time(rows, q, {}, beat);
  return rows;
}

Rows SeventhSound(const Query& q, const SeventhTable& sevenths, int beat) {
  Rows rows = Figure(4);
  const auto& chord = ChordOf(sevenths, q.structure);
  for (std::size_t k = 0; k < 3; ++k) rows[k + 1][0] = chord[k];
  PlaceOn(rows, q.notePos);
  Time(rows, q, {}, beat);
  return rows;
}

Rows ClusterSound(const Query& q, const Draw& draw, int beat) {
  int count = q.type == Type::Five ? 5 : q.type == Type::Six ? 6 : 4;
  if (q.structure == kPairedStructure) count = 4;
  Rows rows = Figure(count);
  for (std::size_t j = 1; j + 1 < rows.size(); ++j) rows[j][0] = draw(0, 11);
  PlaceOn(rows, q.notePos);
  Time(rows, q, {}, beat);
  return rows;
}

Rows PairSound(const Query& q, const Draw& draw, int beat) {
  const bool paired = q.structure == kPairedStructure;
  Rows rows = Figure(paired ? 4 : 6);  // two pairs or three
  const std::size_t tones = rows.size() - 1;
  const int size = std::clamp(static_cast<int>(q.type) - static_cast<int>(Type::Seconds), 0,
                              static_cast<int>(kPairSizes.size()) - 1);
  const auto [least, most] = kPairSizes[size];
  // The first pair's lower tone is the reference; the others lie from three semitones below
  // it to eight above.
  for (std::size_t j = 1; j < tones; ++j)
    rows[j][0] = j % 2 == 0 ? draw(0, 11) - 3 : rows[j - 1][0] + draw(least, most);
  // The pairs start two beats apart, their tones together, except that in one of the three
  // the upper tone enters a beat after the lower one. Paired figures break none.
  const auto broken = static_cast<std::size_t>(2 * draw(0, 2) + 1);  // its upper tone's row
  std::vector<int> onsets(tones);
  for (std::size_t j = 0; j < tones; ++j)
    onsets[j] = static_cast<int>(j / 2) * 2 * beat + (j == broken && !paired ? beat : 0);
  PlaceOn(rows, q.notePos);
  Time(rows, q, onsets, beat);
  return rows;
}

Rows ProgressionSound(const Query& q, const TriadTable& triads, const Draw& draw, int beat) {
  const auto chords = ChordParse(q.chords, q.intro, triads);
  const int length = q.harm ? 2 * beat : beat;
  Rows rows(3 * chords.size(), Row{0, 0, 0});
  int start = 0;
  for (std::size_t c = 0; c < chords.size(); ++c) {
    // Two draws a chord, blocks or not: either the third goes up an octave, or the fifth goes
    // down one, and with the second draw the third too. The root stays.
    const bool up = draw(0, 1) == 1;
    const bool thirdToo = draw(0, 1) == 1;
    for (std::size_t k = 0; k < 3; ++k) {
      int tone = chords[c][k];
      if (q.harm) {
        if (up && k == 1) tone += 12;
        if (!up && (k == 2 || (k == 1 && thirdToo))) tone -= 12;
      }
      rows[3 * c + k] = {tone, start, length};
      if (q.inverted) start += beat;
    }
    if (q.harm) start += 2 * beat;
    // Root-position arpeggios take their chords one after the other, a beat each, instead
    // of piling every chord onto the first tick.
    if (!q.harm && !q.inverted) start += beat;
  }
  return rows;
}

Rows Sound(const Query& q, const TriadTable& triads, const SeventhTable& sevenths, const Draw& draw,
           int beat) {
  if (q.interval >= 0) return {};
  if (q.progression) return ProgressionSound(q, triads, draw, beat);
  switch (q.type) {
    case Type::Triad:
      return TriadSound(q, triads, beat);
    case Type::Seventh:
      return SeventhSound(q, sevenths, beat);
    case Type::Four:
    case Type::Five:
    case Type::Six:
      return ClusterSound(q, draw, beat);
    default:
      return PairSound(q, draw, beat);
  }
}

}  // namespace QuerySounds
