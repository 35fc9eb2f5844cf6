#pragma once
// The sound of a query, read from its name: the name parsed once into what its words say (the
// kind of figure, its chord, which note carries the egg's pitch, the order the notes sound in),
// and one builder per kind of figure that lays it out as rows of tones and ticks.

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Array.h"

namespace QuerySounds {

// The single tone and the six interval figures, by their interval number; the ladder's first
// names.
inline constexpr platform::Array<const char*, 7> kIntervalNames = {"single tone",
                                                                   "harmonic interval, top",
                                                                   "ascending interval, top",
                                                                   "descending interval, bottom",
                                                                   "descending interval, top",
                                                                   "ascending interval, bottom",
                                                                   "harmonic interval, bottom"};

// A row of a sound: tone as an offset from the reference tone (the one that will carry the
// egg's pitch), start tick, duration in ticks.
using Row = platform::Array<int, 3>;
using Rows = std::vector<Row>;

constexpr int kEndTone = -1000;  // the tone of a figure's end row; its start ends the sound

// The two upper tones of each triad (major, minor, augmented, diminished, suspended) and the
// three of each seventh chord (major, minor, dominant, half-diminished, minor-major,
// diminished, suspended), in semitones above the root; a chord's structure is its row.
using TriadTable = platform::Array<platform::Array<int, 2>, 5>;
using SeventhTable = platform::Array<platform::Array<int, 3>, 7>;
inline constexpr TriadTable kTriads = {{{{4, 7}, {3, 7}, {4, 8}, {3, 6}, {5, 7}}}};
inline constexpr SeventhTable kSevenths = {
    {{{4, 7, 11}, {3, 7, 10}, {4, 7, 10}, {3, 6, 10}, {3, 7, 11}, {3, 6, 9}, {5, 7, 11}}}};

// The kind of figure: a triad, a seventh chord, a cluster of four, five or six tones, or three
// pairs of one interval size.
enum class Type {
  Triad,
  Seventh,
  Four,
  Five,
  Six,
  Seconds,
  Thirds,
  Fourths,
  Fifths,
  Sixths,
  Sevenths
};
// Which note carries the egg's pitch, counted from the figure's first row.
enum class NotePos { Root, Second, Third, Top, Fifth, Sixth };
// How the notes sound: together, one after the other up or down, or as a random or paired
// figure.
enum class PlayOrder { Harmonic, Ascending, Descending, Random, Paired };

// A figure's structure: the row of its chord in kTriads or kSevenths, or one of these.
constexpr int kRandomStructure = 7;
constexpr int kPairedStructure = 8;

// What a query's name says.
struct Query {
  int interval = -1;  // 0 a single tone, 1 to 6 an interval, -1 any other query
  bool progression = false;
  Type type = Type::Triad;
  int structure = 0;
  NotePos notePos = NotePos::Root;
  PlayOrder playOrder = PlayOrder::Harmonic;
  bool trill = false;  // a figure whose tones are a tick each
  // A progression's: its chord numbers ("5m-2m-4"), the tonic last (an intro) or first,
  // blocks of chords (harm) or broken ones, and the chords' tones entering one by one.
  std::string chords{};
  bool intro = false;
  bool harm = false;
  bool inverted = false;

  bool operator==(const Query&) const = default;
};

Query Parse(const std::string& name);
// The structure a name gives its figure, read as a triad's chord or as a seventh's.
int StructureOf(const std::string& name, bool triad);
// The chords of a progression's numbers: root, third and fifth in semitones above the tonic,
// one row a chord, with the tonic's own row last or first.
std::vector<platform::Array<int, 3>> ChordParse(const std::string& numbers, bool tonicLast,
                                                const TriadTable& triads);

// A whole number from lo to hi inclusive.
using Draw = std::function<int(int lo, int hi)>;

// A figure's tones, then its end row. A beat is `beat` ticks.
Rows TriadSound(const Query& q, const TriadTable& triads, int beat);
Rows SeventhSound(const Query& q, const SeventhTable& sevenths, int beat);
Rows ClusterSound(const Query& q, const Draw& draw, int beat);
Rows PairSound(const Query& q, const Draw& draw, int beat);
// Three rows a chord, one chord after the other, and no end row.
Rows ProgressionSound(const Query& q, const TriadTable& triads, const Draw& draw, int beat);

// The sound of the query's kind; none for a single tone or an interval, which an egg sounds
// without a structure.
Rows Sound(const Query& q, const TriadTable& triads, const SeventhTable& sevenths, const Draw& draw,
           int beat);

}  // namespace QuerySounds
