// The query sounds without a window: names parsed into their words, and each kind of figure
// built from scripted draws, row by row.
#include "games/street/QuerySounds.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace QuerySounds;

// A beat of two ticks, on which the starts and lengths below depend: a chord sounded together is
// held for 4, two beats, and an ascending tone for 2, one beat.
constexpr int kBeat = 2;

// Gives its numbers in turn and keeps the ranges it was asked for.
struct Script {
  explicit Script(std::vector<int> n) : numbers(std::move(n)) {}
  std::vector<int> numbers;
  std::vector<std::pair<int, int>> asked;
  std::size_t next = 0;

  // The function holds a pointer to this Script, so the Script has to stay in place for as long as
  // the function is used.
  Draw Drawer() {
    return [this](int lo, int hi) {
      asked.emplace_back(lo, hi);
      // A script that has run out fails the test but still gives a number within the range, so the
      // sound can be finished without reading past the end.
      if (next >= numbers.size()) {
        ADD_FAILURE() << "a draw more than scripted";
        return lo;
      }
      const int v = numbers[next++];
      EXPECT_TRUE(v >= lo && v <= hi) << v << " drawn from " << lo << ".." << hi;
      return v;
    };
  }
};

// Goes the whole way from name to rows: Parse reads the words, Sound lays them out with the two
// chord tables. The script comes by reference so that the caller can look at its draws afterwards.
Rows Build(const std::string& name, Script& script) {
  return Sound(Parse(name), kTriads, kSevenths, script.Drawer(), kBeat);
}

}  // namespace

// A case names only the fields that differ from a fresh Query, but the whole Query is compared, so
// a word that sets a field it should leave alone fails as well. Harmonic triad, diminished, 2nd
// therefore names neither type nor order.
TEST(QuerySounds, ANameIsParsedIntoItsWords) {
  struct {
    const char* name;
    Query query;
  } cases[] = {
      {"single tone", {.interval = 0}},
      {"descending interval, bottom", {.interval = 3, .playOrder = PlayOrder::Descending}},
      {"harmonic seventh, minor-major, 3rd",
       {.type = Type::Seventh, .structure = 4, .notePos = NotePos::Third}},
      {"descending seventh, half-diminished, top",
       {.type = Type::Seventh,
        .structure = 3,
        .notePos = NotePos::Top,
        .playOrder = PlayOrder::Descending}},
      {"harmonic triad, diminished, 2nd", {.structure = 3, .notePos = NotePos::Second}},
      {"harmonic seventh, diminished, 2nd",
       {.type = Type::Seventh, .structure = 5, .notePos = NotePos::Second}},
      {"ascending triad, suspended, root", {.structure = 4, .playOrder = PlayOrder::Ascending}},
      {"harmonic seventh, suspended, top",
       {.type = Type::Seventh, .structure = 6, .notePos = NotePos::Top}},
      {"random fourths, 6th",
       {.type = Type::Fourths,
        .structure = kRandomStructure,
        .notePos = NotePos::Sixth,
        .playOrder = PlayOrder::Random}},
      {"paired sevenths, top",
       {.type = Type::Sevenths,
        .structure = kPairedStructure,
        .notePos = NotePos::Top,
        .playOrder = PlayOrder::Paired}},
      {"random five, 5th",
       {.type = Type::Five,
        .structure = kRandomStructure,
        .notePos = NotePos::Fifth,
        .playOrder = PlayOrder::Random}},
      {"random six trills, 5th",
       {.type = Type::Six,
        .structure = kRandomStructure,
        .notePos = NotePos::Fifth,
        .playOrder = PlayOrder::Random,
        .trill = true}},
      {"intro, harm, rut, progression, 5",
       {.progression = true, .chords = "5", .intro = true, .harm = true}},
      {"outro, arpeg,  inverted, progression, 6b-3b-7b-4",
       {.progression = true, .chords = "6b-3b-7b-4", .inverted = true}},
      {"chord", {}},  // no word it knows: a major triad on its root, sounded together
  };
  for (const auto& c : cases) {
    const Query q = Parse(c.name);
    EXPECT_EQ(q, c.query) << c.name;
  }
}

// The tone asked about is 0 and the others are counted from it: a major triad 0, 4, 7 on its 2nd
// becomes -4, 0, 3. A descending chord keeps its rows from the lowest tone up and turns the starts
// round: in the minor triad on its root, tone 0 starts at 4, tone 3 at 2 and tone 7 at 0.
TEST(QuerySounds, EveryKindOfFigureIsLaidOutRowByRow) {
  struct {
    const char* name;
    // The numbers are given in the order Sound draws them. The first progression takes 1, 0, 0, 1:
    // for the chord 5, 9, 12 the 1 lifts the third by 12 to 21 and the next 0 changes nothing; for
    // the tonic 0, 4, 7 the 0 lowers the fifth to -5 and the last 1 lowers the third to -8.
    std::vector<int> draws;
    Rows rows;  // tone, start, length; the end row last where there is one
  } cases[] = {
      {"harmonic triad, major, root", {}, {{0, 0, 4}, {4, 0, 4}, {7, 0, 4}, {-1000, 4, 0}}},
      {"harmonic triad, major, 2nd", {}, {{-4, 0, 4}, {0, 0, 4}, {3, 0, 4}, {-1000, 4, 0}}},
      {"ascending triad, augmented, 3rd", {}, {{-8, 0, 2}, {-4, 2, 2}, {0, 4, 2}, {-1000, 6, 0}}},
      {"descending triad, minor, root", {}, {{0, 4, 2}, {3, 2, 2}, {7, 0, 2}, {-1000, 6, 0}}},
      {"chord", {}, {{0, 0, 4}, {4, 0, 4}, {7, 0, 4}, {-1000, 4, 0}}},
      {"harmonic seventh, suspended, root",
       {},
       {{0, 0, 4}, {5, 0, 4}, {7, 0, 4}, {11, 0, 4}, {-1000, 4, 0}}},
      {"ascending seventh, dominant, top",
       {},
       {{-10, 0, 2}, {-6, 2, 2}, {-3, 4, 2}, {0, 6, 2}, {-1000, 8, 0}}},
      {"descending seventh, diminished, 2nd",
       {},
       {{-3, 6, 2}, {0, 4, 2}, {3, 2, 2}, {6, 0, 2}, {-1000, 8, 0}}},
      // Clusters: a tone a beat, or a tick for a trill.
      {"random four, top", {5, 9, 2}, {{-2, 0, 2}, {3, 2, 2}, {7, 4, 2}, {0, 6, 2}, {-1000, 8, 0}}},
      {"random four trills, 2nd",
       {7, 3, 10},
       {{-7, 0, 1}, {0, 1, 1}, {-4, 2, 1}, {3, 3, 1}, {-1000, 4, 0}}},
      {"random six, 6th",
       {1, 2, 3, 4, 5},
       {{-5, 0, 2}, {-4, 2, 2}, {-3, 4, 2}, {-2, 6, 2}, {-1, 8, 2}, {0, 10, 2}, {-1000, 12, 0}}},
      // Pairs: upper tone, lower tone of the next pair ..., then the broken pair (0, 1, 2).
      {"random fifths, root",
       {7, 4, 7, 11, 7, 0},
       {{0, 0, 2}, {7, 2, 2}, {1, 4, 4}, {8, 4, 4}, {8, 8, 4}, {15, 8, 4}, {-1000, 12, 0}}},
      {"random thirds, top",
       {3, 0, 4, 6, 3, 2},
       {{-1, 0, 4}, {2, 0, 4}, {-4, 4, 4}, {0, 4, 4}, {2, 8, 2}, {5, 10, 2}, {-1000, 12, 0}}},
      {"paired seconds, 3rd",
       {2, 9, 1, 1},
       {{-6, 0, 4}, {-4, 0, 4}, {0, 2, 4}, {1, 2, 4}, {-1000, 6, 0}}},
      // Progressions: two draws a chord (the third up, or else the fifth down and maybe the
      // third too), made for broken chords as well; no end row.
      {"intro, harm, rut, progression, 5",
       {1, 0, 0, 1},
       {{5, 0, 4}, {21, 0, 4}, {12, 0, 4}, {0, 4, 4}, {-8, 4, 4}, {-5, 4, 4}}},
      {"outro, harm,  inverted, progression, 4-5",
       {0, 0, 1, 1, 0, 0},
       {{0, 0, 4},
        {4, 2, 4},
        {-5, 4, 4},
        {4, 10, 4},
        {20, 12, 4},
        {11, 14, 4},
        {5, 20, 4},
        {9, 22, 4},
        {0, 24, 4}}},
      {"outro, arpeg,  inverted, progression, 5",
       {1, 1, 0, 1},
       {{0, 0, 2}, {4, 2, 2}, {7, 4, 2}, {5, 6, 2}, {9, 8, 2}, {12, 10, 2}}},
      {"intro, arpeg, rut, progression, 5-1-4",
       {1, 1, 0, 0, 1, 0, 0, 1},
       {{5, 0, 2},
        {9, 0, 2},
        {12, 0, 2},
        {1, 2, 2},
        {5, 2, 2},
        {8, 2, 2},
        {4, 4, 2},
        {8, 4, 2},
        {11, 4, 2},
        {0, 6, 2},
        {4, 6, 2},
        {7, 6, 2}}},
      // A single tone and the intervals are sounded by the eggs themselves.
      {"single tone", {}, {}},
      {"harmonic interval, top", {}, {}},
  };
  for (const auto& c : cases) {
    // A fresh script for every case, so its count starts at 0. The script itself fails on a draw
    // too many and the count below shows a draw too few, which fixes the number of draws exactly.
    Script script(c.draws);
    EXPECT_EQ(Build(c.name, script), c.rows) << c.name;
    EXPECT_EQ(script.next, c.draws.size()) << c.name << ": draws left over";
  }
}

// A random pair figure makes six draws: size and lower tone, size and lower tone, size, and last
// which of the three pairs is broken. The recorded ranges must match in this order.
TEST(QuerySounds, EachPairSizeDrawsItsIntervalsBetweenTheLowerTones) {
  const std::pair<const char*, std::pair<int, int>> sizes[] = {
      {"random seconds, root", {1, 2}}, {"random thirds, root", {3, 4}},
      {"random fourths, root", {5, 6}}, {"random fifths, root", {7, 7}},
      {"random sixths, root", {8, 9}},  {"random sevenths, root", {10, 11}}};
  for (const auto& [name, size] : sizes) {
    // The smallest size and 0 lie within the ranges asked for, so the script's own range check
    // passes. Fifths have a single size, 7, and it is drawn all the same.
    Script script({size.first, 0, size.first, 0, size.first, 0});
    Build(name, script);
    const std::vector<std::pair<int, int>> asked = {size, {0, 11}, size, {0, 11}, size, {0, 2}};
    EXPECT_EQ(script.asked, asked) << name;
  }
}
