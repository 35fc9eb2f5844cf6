// The query ladder (every kind of egg sound in the order the levels bring them in) and the
// readers of a query's words, by its index on the ladder.
#include <string>
#include <vector>

#include "games/street/QuerySounds.h"
#include "games/street/frmStrazzo.h"
#include "platform/base/Array.h"

namespace {

// These words become part of the query names that QuerySounds::Parse reads back, and their order
// is the order on the ladder. A changed word or count here shifts or breaks the queries built from
// it.
const platform::Array<const char*, 5> triads = {"major", "minor", "augmented", "diminished",
                                                "suspended"};
const platform::Array<const char*, 7> sevenths = {
    "major", "minor", "dominant", "half-diminished", "minor-major", "diminished", "suspended"};

// One name a chord kind: "<head>, <kind>, <position>".
template <typename Kinds>
void AddChordNames(std::vector<std::string>& v, const std::string& head, const Kinds& kinds,
                   const std::string& pos) {
  // With the head "harmonic triad" and the position "3rd", the first triad kind gives "harmonic
  // triad, major, 3rd".
  for (const char* k : kinds) v.push_back(head + ", " + k + ", " + pos);
}

// Built on the first call and kept, so both passes of BuildQryNames copy from the same list.
const std::vector<std::string>& Block1() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v(QuerySounds::kIntervalNames.begin(),
                               QuerySounds::kIntervalNames.end());
    auto add = [&v](const std::string& head, const auto& kinds, const std::string& pos) {
      AddChordNames(v, head, kinds, pos);
    };
    // The seven calls add 43 names (three of 5 triads, four of 7 sevenths) after the intervals.
    // Their order sets how early a chord is met, because EggQuery draws queries by their index
    // near the level.
    add("harmonic triad", triads, "3rd");
    add("harmonic triad", triads, "root");
    add("harmonic seventh", sevenths, "top");
    add("harmonic seventh", sevenths, "root");
    add("harmonic triad", triads, "2nd");
    add("harmonic seventh", sevenths, "2nd");
    add("harmonic seventh", sevenths, "3rd");
    return v;
  }();
  return names;
}

// Indices 100 to 311.
std::vector<std::string> MiddleNames() {
  // The chord calls give 86 names and the patterns below 126, together the 212 that fill this
  // range. Any change in number moves every progression after them.
  std::vector<std::string> v;
  auto add = [&v](const std::string& head, const auto& kinds, const std::string& pos) {
    AddChordNames(v, head, kinds, pos);
  };
  add("ascending triad", triads, "3rd");
  add("ascending triad", triads, "root");
  add("descending triad", triads, "3rd");
  add("descending triad", triads, "root");
  add("ascending seventh", sevenths, "top");
  add("ascending seventh", sevenths, "root");
  add("ascending triad", triads, "2nd");
  add("ascending seventh", sevenths, "2nd");
  add("ascending seventh", sevenths, "3rd");
  add("descending seventh", sevenths, "top");
  add("descending seventh", sevenths, "root");
  add("descending triad", triads, "2nd");
  add("descending seventh", sevenths, "2nd");
  add("descending seventh", sevenths, "3rd");
  auto group = [&v](const std::string& head, std::initializer_list<const char*> positions,
                    int times) {
    // The whole list of positions is repeated, not each name in turn, so "random four" gives four
    // names and then the same four again. BuildQrySounds makes a separate sound for each repeat.
    for (int t = 0; t < times; ++t)
      for (const char* p : positions) v.push_back(head + ", " + p);
  };
  group("random four", {"root", "top", "2nd", "3rd"}, 2);
  group("random five", {"root", "5th", "2nd", "3rd", "top"}, 2);
  group("random six", {"root", "6th", "2nd", "3rd", "top", "5th"}, 2);
  const platform::Array<const char*, 6> sizes = {"thirds", "fourths", "fifths",
                                                 "sixths", "seconds", "sevenths"};
  // The position is the outer loop, so all six sizes of one position come before the next: 5 times
  // 6 gives 30 names.
  for (const char* pos : {"root", "top", "2nd", "3rd", "top"})
    for (const char* s : sizes) v.push_back(std::string("paired ") + s + ", " + pos);
  for (const char* pos : {"root", "6th", "2nd", "5th", "3rd", "top"})
    for (const char* s : sizes) v.push_back(std::string("random ") + s + ", " + pos);
  group("random four trills", {"top", "root", "2nd", "3rd"}, 2);
  group("random five trills", {"root", "5th", "2nd", "3rd", "top"}, 2);
  group("random six trills", {"top", "6th", "2nd", "3rd", "root", "5th"}, 2);
  return v;
}

// BuildQryNames uses this list once for each of 2 voicings and 4 prefixes, which makes 224 names,
// indices 312 to 535.
const platform::Array<const char*, 28> kProgressions = {
    "progression, 5",           "progression, 5-1-4",   "progression, 5-4-5",
    "progression, 5-6-4-5",     "progression, 5m-2m-4", "progression, 5-2m-4",
    "progression, 5-6-1-4",     "progression, 5-6-4",   "progression, 4",
    "progression, 4-5",         "progression, 6-4-5",   "progression, 6b-4-5",
    "progression, 6-2m-4",      "progression, 6-4",     "progression, 6b-3b-7b-4",
    "progression, 3m-6-4",      "progression, 3b-4",    "progression, 3b-5b-4",
    "progression, 3m-4-5",      "progression, 3b-4-5",  "progression, 3b-7b-4-5",
    "progression, 2m-3m-6-4-5", "progression, 2-4-5",   "progression, 2m-3m-4",
    "progression, 2m-4",        "progression, 2-4",     "progression, 7b-4",
    "progression, 7b-4-5"};

// The name is parsed anew on each call. An index outside the ladder throws from at(), a negative
// one too, since the cast turns it into a huge value.
QuerySounds::Query Parsed(const frmStrazzo& w, int index) {
  return QuerySounds::Parse(w.sSdQryNames.at(static_cast<std::size_t>(index)));
}

}  // namespace

// Run once per window, before BuildQrySounds: the names are appended, so a second run would
// lengthen the ladder. The list must already hold one element, because its first entry is read at
// once.
void frmStrazzo::BuildQryNames() {
  for (int k = 0; k < 2; ++k) {
    const auto& block = Block1();
    // The first pass overwrites the entry already there. The second pass finds the block's first
    // name in that place and appends a new copy, so that the block starts over at index 50.
    if (sSdQryNames[0] == block[0])
      sSdQryNames.push_back(block[0]);
    else
      sSdQryNames[0] = block[0];
    sSdQryNames.insert(sSdQryNames.end(), block.begin() + 1, block.end());
    // EggSdFill moves queries from the first bound on into other octaves, and from the second on
    // draws the octave evenly from -1 to 1.
    iStzOctLoop[k] = static_cast<int>(sSdQryNames.size()) - 1 + (k == 0 ? 1 : 0);
  }
  iStzLvlRelease = static_cast<int>(sSdQryNames.size()) - 1;
  const auto middle = MiddleNames();
  sSdQryNames.insert(sSdQryNames.end(), middle.begin(), middle.end());
  for (const char* voicing : {"rut, ", " inverted, "})
    for (const char* prefix :
         {"intro, harm, ", "outro, harm, ", "intro, arpeg, ", "outro, arpeg, "})
      for (const char* piece : kProgressions)
        sSdQryNames.push_back(std::string(prefix) + voicing + piece);
}

// A negative result means the query is no interval; EggSdFill takes 0 as a single tone and higher
// values as two tones.
int frmStrazzo::IsInterval(int index) const {
  return Parsed(*this, index).interval;
}

bool frmStrazzo::IsProg(int index) const {
  return Parsed(*this, index).progression;
}

int frmStrazzo::ChordLookPlayOrder(int index) const {
  return static_cast<int>(Parsed(*this, index).playOrder);
}

int frmStrazzo::ChordLookNotePos(int index) const {
  return static_cast<int>(Parsed(*this, index).notePos);
}

int frmStrazzo::ChordLookType(int index) const {
  return static_cast<int>(Parsed(*this, index).type);
}

int frmStrazzo::ChordLookStructure(int index, bool bTriad) const {
  return QuerySounds::StructureOf(sSdQryNames.at(static_cast<std::size_t>(index)), bTriad);
}

// Reads the chords from iSdTriads, so BuildChords must have run. Any non-zero bIntro counts as an
// intro.
std::vector<platform::Array<int, 3>> frmStrazzo::ChordParse(const std::string& text,
                                                            int bIntro) const {
  return QuerySounds::ChordParse(text, bIntro != 0, iSdTriads);
}
