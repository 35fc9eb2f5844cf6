// The symbols the chord tiles show, worked out from the chord table's spellings.
#include <gtest/gtest.h>

#include "core/ChordSymbol.h"
#include "core/modLists.h"

namespace {

// Each row gives an index into the chord table and the parts its spelling should split into:
// accidental is -1 for flat and 1 for sharp, and inversion is 0 with the root in the bass.
// Inversion 3 needs a fourth chord note, so it appears here on a maj7.
TEST(ChordSymbols, TableChordsReadAsRootQualityAndInversion) {
  struct Case {
    int chord;
    char letter;
    int accidental;
    const char* quality;
    int inversion;
  };
  const Case cases[] = {{0, 'C', 0, "", 0},      {2, 'G', 0, "", 1},    {1, 'F', 0, "", 2},
                        {9, 'G', 0, "7", 0},     {10, 'G', 0, "7", 1},  {16, 'B', 0, "dim", 0},
                        {28, 'C', 0, "maj7", 3}, {29, 'D', 0, "m7", 0}, {41, 'B', 0, "hd7", 0},
                        {54, 'B', -1, "", 0},    {66, 'B', 0, "", 0},   {70, 'F', 1, "", 2},
                        {74, 'G', -1, "", 2},    {13, 'A', 0, "m", 0}};
  for (const Case& c : cases) {
    // Failures name the table index, since the loop shares its checks between rows.
    SCOPED_TRACE(c.chord);
    auto sym = ChordSymbols::Analyse(modLists::sChordTexts[c.chord]);
    EXPECT_EQ(sym.letter, c.letter);
    EXPECT_EQ(sym.accidental, c.accidental);
    EXPECT_EQ(sym.quality, c.quality);
    EXPECT_EQ(sym.inversion, c.inversion);
  }
}

TEST(ChordSymbols, OddSpellingsReadAsTheirBass) {
  EXPECT_EQ(ChordSymbols::Analyse("").notes, 3);  // nothing to read: the default C
  const ChordSymbols::ChordSymbol two = ChordSymbols::Analyse("D4,Eb4");
  EXPECT_EQ(two.letter, 'D');
  EXPECT_EQ(two.quality, "");
  EXPECT_EQ(two.notes, 2);
  // C4 is 60, so Bb3 is 59 - 1 = 58 and F#5 is 72 + 5 + 1 = 78. The unreadable middle entry keeps
  // its place in the list.
  const auto notes = ChordSymbols::Parse("Bb3,x,F#5");
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_EQ(notes[0].number, 58);
  EXPECT_EQ(notes[1].number, 60);  // malformed: C4
  EXPECT_EQ(notes[2].number, 78);
}

}  // namespace
