// The query ladder and the readers of its words, as tables of cases.
#include <gtest/gtest.h>

#include <string>

#include "tests/games/street/StrazzoTest.h"

TEST_F(StrazzoTest, TheLadderHoldsItsNamesAndMarksOnceEveryOpening) {
  for (int opening = 0; opening < 2; ++opening) {
    frmStrazzo& w = Open();
    ASSERT_EQ(w.sSdQryNames.size(), 536u);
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
    };
    for (const auto& [i, name] : at)
      EXPECT_EQ(w.sSdQryNames[static_cast<std::size_t>(i)], name) << i;
    EXPECT_EQ(w.iStzOctLoop, (std::array<int, 2>{50, 99}));
    EXPECT_EQ(w.iStzLvlRelease, 99);
    w.Close();
    platform::FlushGraveyard();
  }
}

TEST_F(StrazzoTest, TheWordsOfAQueryGiveItsOrderPositionTypeAndStructure) {
  frmStrazzo& w = Open();
  auto index = [&w](const std::string& name) {
    for (std::size_t i = 0; i < w.sSdQryNames.size(); ++i)
      if (w.sSdQryNames[i] == name) return static_cast<int>(i);
    ADD_FAILURE() << name;
    return 0;
  };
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
    EXPECT_EQ(w.ChordLookStructure(i, w.ChordLookType(i) == 0), c.structure) << c.name;
    EXPECT_EQ(w.ChordLookNotePos(i), c.pos) << c.name;
  }
  const std::pair<int, int> intervals[] = {{0, 0}, {6, 6}, {53, 3}, {56, 6}, {7, -1}, {57, -1}};
  for (const auto& [i, v] : intervals) EXPECT_EQ(w.IsInterval(i), v) << i;
  EXPECT_FALSE(w.IsProg(311));
  EXPECT_TRUE(w.IsProg(312));
  EXPECT_TRUE(w.IsProg(535));
}

TEST_F(StrazzoTest, ChordParseReadsRootsFlatsAndMinorsAndPlacesTheTonic) {
  frmStrazzo& w = Open();
  using Rows = std::vector<std::array<int, 3>>;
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
