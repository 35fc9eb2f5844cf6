// The chord table: every row's tones and properties, and the rules the games rely on.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "core/Kord.h"
#include "core/modLists.h"
#include "core/modLookups.h"
#include "core/modVars.h"

namespace {

// One expected row. A three-note chord holds 0 as its fourth tone, which is filler and not a note,
// so code that walks the tones must stop after three.
struct ChordRow {
  int index;
  const char* text;
  std::array<int, 4> tones;
  int chroma, height, structure, glow;
};

// index, text, tones, chroma, height, structure, glow
const ChordRow kRows[] = {
    {0, "C4,E4,G4", {60, 64, 67, 0}, 1, 6366, 65, 0},
    {1, "C4,F4,A4", {60, 65, 69, 0}, 2, 6466, 106, 2},
    {2, "B3,D4,G4", {59, 62, 67, 0}, 3, 6266, 73, 1},
    {3, "A3,C4,F4", {57, 60, 65, 0}, 2, 6066, 73, 1},
    {4, "D4,G4,B4", {62, 67, 71, 0}, 3, 6666, 106, 2},
    {5, "E4,G4,C5", {64, 67, 72, 0}, 1, 6766, 73, 1},
    {6, "F4,A4,C5", {65, 69, 72, 0}, 2, 6866, 65, 0},
    {7, "G4,B4,D5", {67, 71, 74, 0}, 3, 7066, 65, 0},
    {8, "G4,C5,E5", {67, 72, 76, 0}, 1, 7166, 106, 2},
    {9, "G4,B4,D5,F5", {67, 71, 74, 77}, 4, 7225, 165, 3},
    {10, "B3,D4,F4,G4", {59, 62, 65, 67}, 4, 6325, 109, 4},
    {11, "D4,F4,G4,B4", {62, 65, 67, 71}, 4, 6625, 115, 5},
    {12, "F4,G4,B4,D5", {65, 67, 71, 74}, 4, 6925, 121, 6},
    {13, "A3,C4,E4", {57, 60, 64, 0}, 5, 6033, 58, 0},
    {14, "C4,E4,A4", {60, 64, 69, 0}, 5, 6433, 97, 1},
    {15, "E4,A4,C5", {64, 69, 72, 0}, 5, 6833, 89, 2},
    {16, "B3,D4,F4", {59, 62, 65, 0}, 6, 6200, 45, 0},
    {17, "D4,F4,B4", {62, 65, 71, 0}, 6, 6600, 90, 1},
    {18, "F4,B4,D5", {65, 71, 74, 0}, 6, 7000, 117, 2},
    {19, "D4,F4,A4", {62, 65, 69, 0}, 7, 6533, 58, 0},
    {20, "F4,A4,D5", {65, 69, 74, 0}, 7, 6933, 97, 1},
    {21, "A3,D4,F4", {57, 62, 65, 0}, 7, 6133, 89, 2},
    {22, "E4,G4,B4", {64, 67, 71, 0}, 8, 6733, 58, 0},
    {23, "G4,B4,E5", {67, 71, 76, 0}, 8, 7133, 97, 1},
    {24, "B3,E4,G4", {59, 64, 67, 0}, 8, 6333, 89, 2},
    {25, "C4,E4,G4,B4", {60, 64, 67, 71}, 9, 6550, 186, 7},
    {26, "E4,G4,B4,C5", {64, 67, 71, 72}, 9, 6850, 122, 8},
    {27, "G4,B4,C5,E5", {67, 71, 72, 76}, 9, 7150, 122, 9},
    {28, "B3,C4,E4,G4", {59, 60, 64, 67}, 9, 6250, 90, 10},
    {29, "D4,F4,A4,C5", {62, 65, 69, 72}, 10, 6700, 158, 3},
    {30, "F4,A4,C5,D5", {65, 69, 72, 74}, 10, 7000, 146, 4},
    {31, "A3,C4,D4,F4", {57, 60, 62, 65}, 10, 6100, 98, 5},
    {32, "C4,D4,F4,A4", {60, 62, 65, 69}, 10, 6400, 110, 6},
    {33, "E4,G4,B4,D5", {64, 67, 71, 74}, 11, 6900, 158, 3},
    {34, "G4,B4,D5,E5", {67, 71, 74, 76}, 11, 7200, 146, 4},
    {35, "B3,D4,E4,G4", {59, 62, 64, 67}, 11, 6300, 98, 5},
    {36, "D4,E4,G4,B4", {62, 64, 67, 71}, 11, 6600, 110, 6},
    {37, "F4,A4,C5,E5", {65, 69, 72, 76}, 12, 7050, 186, 7},
    {38, "A4,C5,E5,F5", {69, 72, 76, 77}, 12, 7350, 122, 8},
    {39, "C4,E4,F4,A4", {60, 64, 65, 69}, 12, 6450, 122, 9},
    {40, "E4,F4,A4,C5", {64, 65, 69, 72}, 12, 6750, 90, 10},
    {41, "B3,D4,F4,A4", {59, 62, 65, 69}, 13, 6375, 145, 3},
    {42, "D4,F4,A4,B4", {62, 65, 69, 71}, 13, 6675, 139, 4},
    {43, "F4,A4,B4,D5", {65, 69, 71, 74}, 13, 6975, 133, 5},
    {44, "A4,B4,D5,F5", {69, 71, 74, 77}, 13, 7275, 93, 6},
    {45, "A3,C#4,E4", {57, 61, 64, 0}, 14, 6066, 65, 0},
    {46, "C#4,E4,A4", {61, 64, 69, 0}, 14, 6466, 73, 1},
    {47, "E4,A4,C#5", {64, 69, 73, 0}, 14, 6866, 106, 2},
    {48, "D4,F#4,A4", {62, 66, 69, 0}, 15, 6566, 65, 0},
    {49, "F#4,A4,D5", {66, 69, 74, 0}, 15, 6966, 73, 1},
    {50, "A3,D4,F#4", {57, 62, 66, 0}, 15, 6166, 106, 2},
    {51, "E4,G#4,B4", {64, 68, 71, 0}, 16, 6766, 65, 0},
    {52, "G#4,B4,E5", {68, 71, 76, 0}, 16, 7166, 73, 1},
    {53, "B3,E4,G#4", {59, 64, 68, 0}, 16, 6366, 106, 2},
    {54, "Bb3,D4,F4", {58, 62, 65, 0}, 17, 6166, 65, 0},
    {55, "D4,F4,Bb4", {62, 65, 70, 0}, 17, 6566, 73, 1},
    {56, "F4,Bb4,D5", {65, 70, 74, 0}, 17, 6966, 106, 2},
    {57, "Ab3,C4,Eb4", {56, 60, 63, 0}, 18, 5966, 65, 0},
    {58, "C4,Eb4,Ab4", {60, 63, 68, 0}, 18, 6366, 73, 1},
    {59, "Eb4,Ab4,C5", {63, 68, 72, 0}, 18, 6766, 106, 2},
    {60, "Db4,F4,Ab4", {61, 65, 68, 0}, 19, 6466, 65, 0},
    {61, "F4,Ab4,Db5", {65, 68, 73, 0}, 19, 6866, 73, 1},
    {62, "Ab3,Db4,F4", {56, 61, 65, 0}, 19, 6066, 106, 2},
    {63, "Eb4,G4,Bb4", {63, 67, 70, 0}, 20, 6666, 65, 0},
    {64, "G4,Bb4,Eb5", {67, 70, 75, 0}, 20, 7066, 73, 1},
    {65, "Bb3,Eb4,G4", {58, 63, 67, 0}, 20, 6266, 106, 2},
    {66, "B3,D#4,F#4", {59, 63, 66, 0}, 21, 6266, 65, 0},
    {67, "D#4,F#4,B4", {63, 66, 71, 0}, 21, 6666, 73, 1},
    {68, "F#4,B4,D#5", {66, 71, 75, 0}, 21, 7066, 106, 2},
    {69, "F#4,A#4,C#5", {66, 70, 73, 0}, 22, 6966, 65, 0},
    {70, "A#4,C#4,F#5", {70, 61, 78, 0}, 22, 6966, 64, 1},
    {71, "C#4,F#4,A#4", {61, 66, 70, 0}, 22, 6566, 106, 2},
    {72, "Gb4,Bb4,Db5", {66, 70, 73, 0}, 23, 6966, 65, 0},
    {73, "Bb3,Db4,Gb4", {58, 61, 66, 0}, 23, 6166, 73, 1},
    {74, "Db4,Gb4,Bb4", {61, 66, 70, 0}, 23, 6566, 106, 2},
};
// The tests below loop over 0 to 74, so a row added or dropped here has to be matched there.
static_assert(std::size(kRows) == 75);

// The chord table lives in globals shared by the whole test program, so they are reset on both
// sides of each test. The fixture does not build the table: a test must call MakeChords before it
// reads a chord.
class MusicChordTable : public ::testing::Test {
 protected:
  void SetUp() override { modVars::ResetToStart(); }
  void TearDown() override { modVars::ResetToStart(); }
};

TEST_F(MusicChordTable, EveryRowMatches) {
  modLookups::MakeChords();
  for (const auto& r : kRows) {
    // Names the row in each failure message. The checks are non-fatal, so one run reports all rows
    // that differ.
    SCOPED_TRACE("row " + std::to_string(r.index));
    EXPECT_STREQ(modLists::sChordTexts[r.index], r.text);
    EXPECT_EQ(modVars::KordTones[r.index], r.tones);
    Kord k{r.index};
    // The chroma is the same for all positions of one chord: rows 0, 5 and 8 hold C, E and G in
    // different orders and all have chroma 1.
    EXPECT_EQ(k.Chroma(), r.chroma);
    // The expected height is the mean tone times 100 with the fraction dropped. Row 0: 60 + 64 +
    // 67 = 191, and 19100 / 3 gives 6366. Row 9 has four tones: 28900 / 4 = 7225. Counting the
    // filler 0 as a fourth tone would pull every three-note chord down.
    EXPECT_EQ(k.Height(), r.height);
    // The expected structure is the sum of the squared distances from the first tone. Row 0: 4 * 4
    // + 7 * 7 = 65. Row 9: 16 + 49 + 100 = 165.
    EXPECT_EQ(k.Structure(), r.structure);
    // The glow follows which chord tone lies lowest: 0 to 2 for three-note chords, 3 to 6 for
    // four-note chords, and 7 to 10 for the four-note chords of chroma 9 and 12. Row 5 has its
    // third, E, at the bottom and so glows 1.
    EXPECT_EQ(k.Glow(), r.glow);
  }
}

TEST_F(MusicChordTable, ExtremesAndTheOddRow) {
  modLookups::MakeChords();
  int lowest = 0, highest = 0;
  for (int i = 0; i <= 74; ++i) {
    // The strict comparison keeps the earlier row on a tie, so the result does not depend on later
    // rows of equal height.
    if (Kord{i}.Height() < Kord{lowest}.Height()) lowest = i;
    if (Kord{i}.Height() > Kord{highest}.Height()) highest = i;
  }
  EXPECT_EQ(lowest, 57);
  EXPECT_EQ(Kord{57}.Height(), 5966);
  EXPECT_EQ(highest, 38);
  EXPECT_EQ(Kord{38}.Height(), 7350);

  // Row 70 is spelled with its second tone below its first; that span counts 0.
  int with64 = 0;
  // Each comparison adds 0 or 1. Row 70 holds 70, 61, 78: the first distance is -9 and counts 0,
  // the second is 8 and gives 64. Squaring the -9 as well would make it 81 + 64 = 145.
  for (int i = 0; i <= 74; ++i) with64 += Kord{i}.Structure() == 64;
  EXPECT_EQ(with64, 1);
  EXPECT_EQ(Kord{70}.Structure(), 64);

  // Same tones, different chords.
  EXPECT_EQ(Kord{69}.Tones(), Kord{72}.Tones());
  // Tones alone therefore do not identify a chord. Rows 69 and 72 are both 66, 70, 73, and only
  // the index or the chroma (22 against 23) tells them apart.
  EXPECT_EQ(Kord{71}.Tones(), Kord{74}.Tones());
  EXPECT_NE(Kord{69}.Chroma(), Kord{72}.Chroma());
  EXPECT_NE(Kord{71}.Chroma(), Kord{74}.Chroma());
}

// The bounds are the lowest and highest notes of the table, Ab3 = 56 and F#5 = 78. Only the first
// three tones of a three-note chord are tested, since the filler 0 would fail the lower bound.
TEST_F(MusicChordTable, TonesLieInRangeAndTriadsEndInZero) {
  modLookups::MakeChords();
  for (int i = 0; i <= 74; ++i) {
    const auto& t = Kord{i}.Tones();
    int n = Kord{i}.IsTriad() ? 3 : 4;
    for (int j = 0; j < n; ++j) {
      EXPECT_GE(t[j], 56) << i;
      EXPECT_LE(t[j], 78) << i;
    }
    // Three-note chords are exactly the ones whose texts hold two commas.
    std::string text = modLists::sChordTexts[i];
    EXPECT_EQ(Kord{i}.IsTriad(), std::count(text.begin(), text.end(), ',') == 2) << i;
  }
}

// The copies are taken by value before the second call, so they keep the first result. A build
// that added to the old entries instead of replacing them would fail here.
TEST_F(MusicChordTable, RebuildingGivesTheSameTable) {
  modLookups::MakeChords();
  auto tones = modVars::KordTones;
  auto props = modVars::KordProperties;
  modLookups::MakeChords();
  EXPECT_EQ(modVars::KordTones, tones);
  EXPECT_EQ(modVars::KordProperties, props);
}

TEST_F(MusicChordTable, ChromaNamesEachChordOnce) {
  modLookups::MakeChords();
  // Rows sharing a chroma share their set of pitch classes; different chromas never do,
  // except the two spellings of F# / Gb major.
  for (int a = 0; a <= 74; ++a) {
    // Starting at a + 1 visits each pair once with the lower row first. The chroma 22 rows come
    // before the chroma 23 rows, so the enharmonic test needs only that one order.
    for (int b = a + 1; b <= 74; ++b) {
      auto classes = [](int i) {
        std::set<int> s;
        const auto& t = Kord{i}.Tones();
        // The remainder by 12 removes the octave and the set removes the order: rows 0 and 8 both
        // become {0, 4, 7}. The filler must stay out, because 0 is also the pitch class of C.
        for (int j = 0; j < (Kord{i}.IsTriad() ? 3 : 4); ++j) s.insert(t[j] % 12);
        return s;
      };
      bool sameChroma = Kord{a}.Chroma() == Kord{b}.Chroma();
      bool sameClasses = classes(a) == classes(b);
      bool enharmonic = Kord{a}.Chroma() == 22 && Kord{b}.Chroma() == 23;
      if (!enharmonic) {
        // Comparing the two flags checks both directions at once: equal chroma needs equal
        // classes, and equal classes need equal chroma.
        EXPECT_EQ(sameChroma, sameClasses) << a << " " << b;
      }
    }
  }
}

}  // namespace

namespace {

// Starts from 99 in every slot, so a build that leaves the fourth slot of a three-note chord alone
// shows up as 60, 64, 67, 99. After a plain reset such a gap could go unseen.
TEST(MusicChordTableRebuild, ThreeNoteChordsEndInZeroWhateverWasThere) {
  modVars::ResetToStart();
  for (auto& row : modVars::KordTones) row = {99, 99, 99, 99};
  modLookups::MakeChords();
  EXPECT_EQ(modVars::KordTones[0], (std::array<int, 4>{60, 64, 67, 0}));
  EXPECT_EQ(Kord{0}.Height(), 6366);
  EXPECT_EQ(modVars::KordTones[9], (std::array<int, 4>{67, 71, 74, 77}));
  modVars::ResetToStart();
}

}  // namespace
