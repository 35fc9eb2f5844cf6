// The default key maps.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/modLists.h"
#include "core/modVars.h"

namespace {

// Ties a default key to a chord index and to that chord's text, so that reordering the keys
// without the chords, or the reverse, is caught.
struct KeyRow {
  int index;
  const char* key;
  const char* chord;
};

// index, default key, chord text
const KeyRow kChordKeys[] = {
    {0, "q", "C4,E4,G4"},     {1, "w", "C4,F4,A4"},     {2, "e", "B3,D4,G4"},
    {3, "a", "A3,C4,F4"},     {4, "s", "D4,G4,B4"},     {5, "d", "E4,G4,C5"},
    {6, "z", "F4,A4,C5"},     {7, "x", "G4,B4,D5"},     {8, "c", "G4,C5,E5"},
    {9, "r", "G4,B4,D5,F5"},  {10, "t", "B3,D4,F4,G4"}, {11, "f", "D4,F4,G4,B4"},
    {12, "g", "F4,G4,B4,D5"}, {13, "`", "A3,C4,E4"},    {14, "1", "C4,E4,A4"},
    {15, "2", "E4,A4,C5"},    {16, "3", "B3,D4,F4"},    {17, "4", "D4,F4,B4"},
    {18, "5", "F4,B4,D5"},    {19, "~", "D4,F4,A4"},    {20, "!", "F4,A4,D5"},
    {21, "@", "A3,D4,F4"},    {22, "#", "E4,G4,B4"},    {23, "$", "G4,B4,E5"},
    {24, "%", "B3,E4,G4"},    {25, "o", "C4,E4,G4,B4"}, {26, "p", "E4,G4,B4,C5"},
    {27, "[", "G4,B4,C5,E5"}, {28, "]", "B3,C4,E4,G4"}, {29, "O", "D4,F4,A4,C5"},
    {30, "P", "F4,A4,C5,D5"}, {31, "{", "A3,C4,D4,F4"}, {32, "}", "C4,D4,F4,A4"},
    {33, "6", "E4,G4,B4,D5"}, {34, "7", "G4,B4,D5,E5"}, {35, "8", "B3,D4,E4,G4"},
    {36, "9", "D4,E4,G4,B4"}, {37, "0", "F4,A4,C5,E5"}, {38, "-", "A4,C5,E5,F5"},
    {39, "^", "C4,E4,F4,A4"}, {40, "&", "E4,F4,A4,C5"}, {41, "*", "B3,D4,F4,A4"},
    {42, "(", "D4,F4,A4,B4"}, {43, ")", "F4,A4,B4,D5"}, {44, "_", "A4,B4,D5,F5"},
    {45, "y", "A3,C#4,E4"},   {46, "u", "C#4,E4,A4"},   {47, "i", "E4,A4,C#5"},
    {48, "h", "D4,F#4,A4"},   {49, "j", "F#4,A4,D5"},   {50, "k", "A3,D4,F#4"},
    {51, "n", "E4,G#4,B4"},   {52, "m", "G#4,B4,E5"},   {53, ",", "B3,E4,G#4"},
    {54, "Q", "Bb3,D4,F4"},   {55, "W", "D4,F4,Bb4"},   {56, "E", "F4,Bb4,D5"},
    {57, "A", "Ab3,C4,Eb4"},  {58, "S", "C4,Eb4,Ab4"},  {59, "D", "Eb4,Ab4,C5"},
    {60, "Z", "Db4,F4,Ab4"},  {61, "X", "F4,Ab4,Db5"},  {62, "C", "Ab3,Db4,F4"},
    {63, "Y", "Eb4,G4,Bb4"},  {64, "U", "G4,Bb4,Eb5"},  {65, "I", "Bb3,Eb4,G4"},
    {66, "H", "B3,D#4,F#4"},  {67, "J", "D#4,F#4,B4"},  {68, "K", "F#4,B4,D#5"},
    {69, "N", "F#4,A#4,C#5"}, {70, "M", "A#4,C#4,F#5"}, {71, "<", "C#4,F#4,A#4"},
    {72, "v", "Gb4,Bb4,Db5"}, {73, "b", "Bb3,Db4,Gb4"}, {74, " ", "Db4,Gb4,Bb4"},
};
static_assert(std::size(kChordKeys) == 75);

// The key maps are globals that a test may overwrite, so they are reset before and after each one.
// MakeChordKeys is left to the tests.
class MusicKeys : public ::testing::Test {
 protected:
  void SetUp() override { modVars::ResetToStart(); }
  void TearDown() override { modVars::ResetToStart(); }
};

// MakeChordKeys fills both maps, the 12 pitch keys here and the 75 chord keys. A key may stand in
// both: the space is pitch key 0 and also chord key 74.
TEST_F(MusicKeys, DefaultPitchKeys) {
  modLists::MakeChordKeys();
  const char* expected[] = {" ", "U", "J", "I", "K", "L", "O", ";", "E", "D", "R", "F"};
  for (int i = 0; i <= 11; ++i) EXPECT_EQ(modVars::sPitchKeys[i], expected[i]) << i;
}

TEST_F(MusicKeys, DefaultChordKeysBelongToTheirChords) {
  modLists::MakeChordKeys();
  for (const auto& r : kChordKeys) {
    EXPECT_EQ(modVars::sChordKeys[r.index], r.key) << r.index;
    EXPECT_STREQ(modLists::sChordTexts[r.index], r.chord) << r.index;
  }
}

TEST_F(MusicKeys, ChordKeysAreDistinctCharacters) {
  modLists::MakeChordKeys();
  // The set drops duplicates, so 75 entries left means no key is given to two chords.
  std::set<std::string> keys(modVars::sChordKeys.begin(), modVars::sChordKeys.end());
  EXPECT_EQ(keys.size(), 75u);
  for (const auto& k : modVars::sChordKeys) EXPECT_EQ(k.size(), 1u);

  // 19 pairs differ only in letter case.
  int pairs = 0;
  for (const auto& k : keys) {
    char c = k[0];
    // In ASCII a capital lies 32 below its small letter: 'q' is 113 and 'Q' is 81. Only small
    // letters start a lookup, so each pair is counted once. Code that ignored case would merge
    // these pairs and leave 75 - 19 = 56 distinct keys.
    if (c >= 'a' && c <= 'z' && keys.count(std::string(1, static_cast<char>(c - 32)))) ++pairs;
  }
  EXPECT_EQ(pairs, 19);
}

// Fills the maps with both non-empty and empty strings first, since MakeChordKeys must replace
// either kind and not only fill gaps. The first and last entries are checked to show that the
// whole range is written.
TEST_F(MusicKeys, OverwritesWhateverWasThere) {
  for (auto& k : modVars::sPitchKeys) k = "x";
  for (auto& k : modVars::sChordKeys) k = "";
  modLists::MakeChordKeys();
  EXPECT_EQ(modVars::sPitchKeys[0], " ");
  EXPECT_EQ(modVars::sPitchKeys[11], "F");
  EXPECT_EQ(modVars::sChordKeys[0], "q");
  EXPECT_EQ(modVars::sChordKeys[74], " ");
}

}  // namespace
