// The query ladder and the readers of its words, as tables of cases.
#include <gtest/gtest.h>

#include <string>

#include "platform/base/Array.h"
#include "tests/games/street/Fixture.h"

// The second round guards against a list that grows with each opening: filled twice, it would hold
// 1072 names instead of 536.
TEST_F(StreetTest, TheLadderHoldsItsNamesAndMarksOnceEveryOpening) {
  for (int opening = 0; opening < 2; ++opening) {
    frmStrazzo& w = Open();
    ASSERT_EQ(w.sSdQryNames.size(), 536u);
    // Many rows sit where one run of names passes into the next. The progressions from 312 on come
    // in eight runs of 28, for intro or outro, harm or arpeg, rut or inverted. So 312, 340, 368,
    // 396, 424, 452, 480 and 508 each begin again at chord 5, and 508 + 28 gives the size, 536.
    // The two spaces before inverted belong to the name, since the comparison is exact.
    const std::pair<int, const char*> at[] = {
        {0, "single tone"},
        {50, "single tone"},
        {49, "harmonic seventh, suspended, 3rd"},
        {99, "harmonic seventh, suspended, 3rd"},
        {100, "ascending triad, major, 3rd"},
        {185, "descending seventh, suspended, 3rd"},
        {186, "random four, root"},
        {227, "paired sevenths, top"},
        {240, "paired thirds, top"},
        {281, "random sevenths, top"},
        {311, "random six trills, 5th"},
        {312, "intro, harm, rut, progression, 5"},
        {339, "intro, harm, rut, progression, 7b-4-5"},
        {424, "intro, harm,  inverted, progression, 5"},
        {535, "outro, arpeg,  inverted, progression, 7b-4-5"},
        {6, "harmonic interval, bottom"},
        {7, "harmonic triad, major, 3rd"},
        {12, "harmonic triad, major, root"},
        {17, "harmonic seventh, major, top"},
        {20, "harmonic seventh, half-diminished, top"},
        {24, "harmonic seventh, major, root"},
        {28, "harmonic seventh, minor-major, root"},
        {31, "harmonic triad, major, 2nd"},
        {36, "harmonic seventh, major, 2nd"},
        {40, "harmonic seventh, minor-major, 2nd"},
        {43, "harmonic seventh, major, 3rd"},
        {105, "ascending triad, major, root"},
        {110, "descending triad, major, 3rd"},
        {115, "descending triad, major, root"},
        {120, "ascending seventh, major, top"},
        {125, "ascending seventh, diminished, top"},
        {127, "ascending seventh, major, root"},
        {134, "ascending triad, major, 2nd"},
        {139, "ascending seventh, major, 2nd"},
        {146, "ascending seventh, major, 3rd"},
        {153, "descending seventh, major, top"},
        {160, "descending seventh, major, root"},
        {167, "descending triad, major, 2nd"},
        {172, "descending seventh, major, 2nd"},
        {179, "descending seventh, major, 3rd"},
        {189, "random four, 3rd"},
        {190, "random four, root"},
        {194, "random five, root"},
        {198, "random five, top"},
        {199, "random five, root"},
        {204, "random six, root"},
        {209, "random six, 5th"},
        {210, "random six, root"},
        {216, "paired thirds, root"},
        {222, "paired thirds, top"},
        {228, "paired thirds, 2nd"},
        {231, "paired sixths, 2nd"},
        {234, "paired thirds, 3rd"},
        {246, "random thirds, root"},
        {252, "random thirds, 6th"},
        {258, "random thirds, 2nd"},
        {259, "random fourths, 2nd"},
        {264, "random thirds, 5th"},
        {270, "random thirds, 3rd"},
        {276, "random thirds, top"},
        {282, "random four trills, top"},
        {285, "random four trills, 3rd"},
        {286, "random four trills, top"},
        {290, "random five trills, root"},
        {295, "random five trills, root"},
        {298, "random five trills, 3rd"},
        {300, "random six trills, top"},
        {303, "random six trills, 3rd"},
        {306, "random six trills, top"},
        {333, "intro, harm, rut, progression, 2m-3m-6-4-5"},
        {340, "outro, harm, rut, progression, 5"},
        {368, "intro, arpeg, rut, progression, 5"},
        {396, "outro, arpeg, rut, progression, 5"},
        {443, "intro, harm,  inverted, progression, 3b-4-5"},
        {452, "outro, harm,  inverted, progression, 5"},
        {480, "intro, arpeg,  inverted, progression, 5"},
        {508, "outro, arpeg,  inverted, progression, 5"},
        {523, "outro, arpeg,  inverted, progression, 3m-6-4"},
    };
    for (const auto& [i, name] : at)
      EXPECT_EQ(w.sSdQryNames[static_cast<std::size_t>(i)], name) << i;
    // The second pass repeats the first, name for name.
    for (std::size_t i = 0; i < 50; ++i) EXPECT_EQ(w.sSdQryNames[i + 50], w.sSdQryNames[i]) << i;
    // 50 and 99 are also the first and last index of the second pass checked above.
    EXPECT_EQ(w.iStzOctLoop, (platform::Array<int, 2>{50, 99}));
    EXPECT_EQ(w.iStzLvlRelease, 99);
    w.Close();
    platform::FlushGraveyard();
  }
}

TEST_F(StreetTest, TheWordsOfAQueryGiveItsOrderPositionTypeAndStructure) {
  frmStrazzo& w = Open();
  // Finds the first index with this name; the first 50 names occur again from 50 on, and the
  // earlier index wins. A name not in the ladder is reported as a failure and read as index 0, so
  // the remaining cases still run.
  auto index = [&w](const std::string& name) {
    for (std::size_t i = 0; i < w.sSdQryNames.size(); ++i)
      if (w.sSdQryNames[i] == name) return static_cast<int>(i);
    ADD_FAILURE() << name;
    return 0;
  };
  // The numbers follow the words: in the second case descending is order 2, seventh is type 1,
  // half-diminished is structure 3 and top is position 3. Random and paired figures name no chord
  // structure and get 7 and 8 there.
  struct {
    const char* name;
    int order, type, structure, pos;
  } cases[] = {
      {"harmonic seventh, minor-major, 3rd", 0, 1, 4, 2},
      {"descending seventh, half-diminished, top", 2, 1, 3, 3},
      {"harmonic triad, diminished, 2nd", 0, 0, 3, 1},
      {"harmonic seventh, diminished, 2nd", 0, 1, 5, 1},
      {"ascending triad, suspended, root", 1, 0, 4, 0},
      {"harmonic seventh, suspended, root", 0, 1, 6, 0},
      {"random fourths, 6th", 3, 7, 7, 5},
      {"paired sevenths, top", 4, 10, 8, 3},
      {"random six trills, 5th", 3, 4, 7, 4},
      {"random sixths, 2nd", 3, 9, 7, 1},
      {"random five, 5th", 3, 3, 7, 4},
  };
  for (const auto& c : cases) {
    const int i = index(c.name);
    EXPECT_EQ(w.ChordLookPlayOrder(i), c.order) << c.name;
    EXPECT_EQ(w.ChordLookType(i), c.type) << c.name;
    // The structure depends on the type, so the type is read first and passed on as a flag for
    // triads: diminished is 3 in a triad but 5 in a seventh, suspended 4 in a triad but 6 in a
    // seventh.
    EXPECT_EQ(w.ChordLookStructure(i, w.ChordLookType(i) == 0), c.structure) << c.name;
    EXPECT_EQ(w.ChordLookNotePos(i), c.pos) << c.name;
  }
  // A single tone is interval 0 and no interval is -1, so a result of 0 must not be taken for no.
  // Indexes in the second pass count from 50: 53 gives 3, 56 gives 6, and the triads at 7 and 57
  // both give -1.
  const std::pair<int, int> intervals[] = {{0, 0}, {6, 6}, {53, 3}, {56, 6}, {7, -1}, {57, -1}};
  for (const auto& [i, v] : intervals) EXPECT_EQ(w.IsInterval(i), v) << i;
  EXPECT_FALSE(w.IsProg(311));
  EXPECT_TRUE(w.IsProg(312));
  EXPECT_TRUE(w.IsProg(535));
}

TEST_F(StreetTest, ChordParseReadsRootsFlatsAndMinorsAndPlacesTheTonic) {
  frmStrazzo& w = Open();
  using Rows = std::vector<platform::Array<int, 3>>;
  // Each chord becomes a row of three tones. The digit gives the first, b takes one off it, and m
  // takes one off the middle tone: 5 gives 5, 9, 12, 6b gives the same, and 5m gives 5, 8, 12.
  // With intro 0 the tonic 0, 4, 7 stands before the chords, with intro 1 after them.
  struct {
    const char* text;
    int intro;
    Rows rows;
  } cases[] = {
      {"5", 0, {{0, 4, 7}, {5, 9, 12}}},
      {"5", 1, {{5, 9, 12}, {0, 4, 7}}},
      {"6b-3b-7b-4", 0, {{0, 4, 7}, {5, 9, 12}, {2, 6, 9}, {6, 10, 13}, {4, 8, 11}}},
      {"2m-3m-6-4-5", 1, {{2, 5, 9}, {3, 6, 10}, {6, 10, 13}, {4, 8, 11}, {5, 9, 12}, {0, 4, 7}}},
      {"5m-2m-4", 0, {{0, 4, 7}, {5, 8, 12}, {2, 5, 9}, {4, 8, 11}}},
  };
  for (const auto& c : cases) EXPECT_EQ(w.ChordParse(c.text, c.intro), c.rows) << c.text;
}
