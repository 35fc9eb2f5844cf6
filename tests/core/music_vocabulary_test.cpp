// Note names and numbers, degree labels, instruments and the random-instrument set.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/modLookups.h"
#include "core/modVars.h"

namespace {

// The rows fit 12 * (octave + 1) plus the pitch class: F#5 is 12 * 6 + 6 = 78 and C1 is 24. Sharps
// and flats are both accepted, and the octave changes at C, so B3 is 59 and C4 is 60.
TEST(MusicNotes, NumberFromWrittenName) {
  struct {
    const char* name;
    int number;
  } rows[] = {{"C4", 60},  {"C#4", 61}, {"A3", 57},  {"F#5", 78}, {"Bb3", 58},
              {"Eb4", 63}, {"A#4", 70}, {"Db5", 73}, {"G#4", 68}, {"C5", 72},
              {"Ab3", 56}, {"B3", 59},  {"E4", 64},  {"Gb4", 66}, {"C1", 24}};
  for (const auto& r : rows)
    EXPECT_EQ(modLookups::NoteNumberFromLetter(r.name), r.number) << r.name;
}

// The octave does not matter: 56 and 8 both leave 8 when divided by 12 and give the same name.
// Black keys return both spellings in one string.
TEST(MusicNotes, NameFromNumber) {
  struct {
    int number;
    const char* name;
  } rows[] = {{60, "C"},       {70, "A# / Bb"}, {11, "B"},      {12, "C"},      {0, "C"},
              {1, "C# / Db"},  {3, "D# / Eb"},  {6, "F# / Gb"}, {8, "G# / Ab"}, {56, "G# / Ab"},
              {78, "F# / Gb"}, {64, "E"},       {65, "F"}};
  for (const auto& r : rows)
    EXPECT_EQ(modLookups::NoteNameFromNumber(r.number), r.name) << r.number;
}

TEST(MusicNotes, NamesAndNumbersAgreeOnEveryPitchClass) {
  const char* sharps[] = {"C4",  "C#4", "D4",  "D#4", "E4",  "F4",
                          "F#4", "G4",  "G#4", "A4",  "A#4", "B4"};
  for (int pc = 0; pc <= 11; ++pc) {
    int n = modLookups::NoteNumberFromLetter(sharps[pc]);
    EXPECT_EQ(n, 60 + pc);
    std::string name = modLookups::NoteNameFromNumber(n);
    // Drops the octave digit from the written name and compares only as many characters of the
    // returned one, so "C#4" becomes "C#" and matches the start of "C# / Db".
    EXPECT_EQ(name.substr(0, std::string(sharps[pc]).size() - 1),
              std::string(sharps[pc]).substr(0, std::string(sharps[pc]).size() - 1));
  }
}

// The second argument asks for solfege and the third for the short form. All four combinations are
// tried, because both flags can be set together.
TEST(MusicDegrees, AllThreeKinds) {
  // semitones, interval name, short name, solfege
  struct {
    int n;
    const char *name, *shortName, *solfege;
  } rows[] = {
      {0, "Octave (Tonic)", "P8", "Do"},  {1, "Minor 2nd", "m2", "Di / Ra"},
      {2, "Major 2nd", "M2", "Re"},       {3, "Minor 3rd", "m3", "Ri / Me"},
      {4, "Major 3rd", "M3", "Mi"},       {5, "Perfect 4th", "P4", "Fa"},
      {6, "Tritone", "TT", "Fi / Se"},    {7, "Perfect 5th", "P5", "Sol"},
      {8, "Minor 6th", "m6", "Si / Le"},  {9, "Major 6th", "M6", "La"},
      {10, "Minor 7th", "m7", "Li / Te"}, {11, "Major 7th", "M7", "Ti"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(modLookups::DegreeLabel(r.n, false, false), r.name);
    EXPECT_EQ(modLookups::DegreeLabel(r.n, false, true), r.shortName);
    // Solfege wins over the short form.
    EXPECT_EQ(modLookups::DegreeLabel(r.n, true, false), r.solfege);
    EXPECT_EQ(modLookups::DegreeLabel(r.n, true, true), r.solfege);
  }
}

class MusicInstruments : public ::testing::Test {
 protected:
  void SetUp() override { modVars::ResetToStart(); }
  void TearDown() override { modVars::ResetToStart(); }
  // Gives the flag list its 76 entries, all off. After a reset the list is empty, so a test that
  // writes to single flags must call this first.
  static void StartUpSizes() { modVars::bInstrumentRandom.assign(76, false); }
};

TEST_F(MusicInstruments, ListInProgramOrder) {
  modLookups::PopulateInstrumentList();
  struct {
    int number;
    const char* name;
  } rows[] = {{1, "Piano (Grand)"},   {4, "Piano (Honky-Tonk)"},
              {20, "Organ (Church)"}, {24, "Accordion (Tango)"},
              {25, "Guitar"},         {26, "Guitar (Steel)"},
              {33, "Bass"},           {41, "Violin"},
              {55, "Synvox"},         {57, "Trumpet"},
              {65, "Sax (Soprano)"},  {76, "Pan Flute"}};
  // Instrument numbers start at 1 and list positions at 0, so guitar, number 25, is at position
  // 24.
  for (const auto& r : rows) EXPECT_EQ(modVars::sInstrumentList[r.number - 1], r.name);
  for (const auto& name : modVars::sInstrumentList) EXPECT_FALSE(name.empty());
}

TEST_F(MusicInstruments, RandomSetAlwaysHoldsPianoAndGuitar) {
  StartUpSizes();
  modLookups::RefreshRandInst();
  EXPECT_EQ(modVars::iRandomInstruments, (std::vector<int>{1, 25}));
  EXPECT_TRUE(modVars::bInstrumentRandom[0]);
  EXPECT_TRUE(modVars::bInstrumentRandom[24]);

  // Guitar cleared and others chosen: guitar comes back, numbers ascend.
  modVars::bInstrumentRandom[24] = false;
  // Piano is cleared too and must come back in the same way. Positions 0, 3, 24 and 75 then give
  // the numbers 1, 4, 25 and 76.
  modVars::bInstrumentRandom[0] = false;
  modVars::bInstrumentRandom[75] = true;
  modVars::bInstrumentRandom[3] = true;
  modLookups::RefreshRandInst();
  EXPECT_EQ(modVars::iRandomInstruments, (std::vector<int>{1, 4, 25, 76}));
}

TEST_F(MusicInstruments, EveryInstrumentChosen) {
  modVars::bInstrumentRandom.assign(76, true);
  modLookups::RefreshRandInst();
  // Fatal on purpose, as the loop below would read past the end of a shorter list.
  ASSERT_EQ(modVars::iRandomInstruments.size(), 76u);
  for (int i = 0; i <= 75; ++i) EXPECT_EQ(modVars::iRandomInstruments[i], i + 1);
}

// With an empty flag list, setting the piano and guitar flags would write out of bounds, so
// RefreshRandInst has to bring it to 76 entries first.
TEST_F(MusicInstruments, RebuildBeforeTheSetIsSizedDoesNotOverrun) {
  modVars::bInstrumentRandom.clear();
  modLookups::RefreshRandInst();
  EXPECT_EQ(modVars::bInstrumentRandom.size(), 76u);
  EXPECT_EQ(modVars::iRandomInstruments, (std::vector<int>{1, 25}));
}

}  // namespace
