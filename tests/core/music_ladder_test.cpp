// The stream game's chord ladder.

#include <gtest/gtest.h>

#include "core/modLookups.h"
#include "core/modVars.h"

namespace {

class MusicLadder : public ::testing::Test {
 protected:
  void SetUp() override {
    modVars::ResetToStart();
    modLookups::MakeChords();
  }
  void TearDown() override { modVars::ResetToStart(); }
};

// In these rows a chord takes three levels more than it has orders, so 9 or 27, except that chord
// 0 takes 8. Chord 9 starts at 80 and ends at 80 + 27 - 1 = 106.
TEST_F(MusicLadder, FirstAndFinalLevels) {
  struct {
    int k, perms, first, final;
  } rows[] = {
      {0, 6, 0, 7},        {1, 6, 8, 16},      {2, 6, 17, 25},     {8, 6, 71, 79},
      {9, 24, 80, 106},    {10, 24, 107, 133}, {12, 24, 161, 187}, {13, 6, 188, 196},
      {24, 6, 287, 295},   {25, 24, 296, 322}, {44, 24, 809, 835}, {45, 6, 836, 844},
      {74, 6, 1097, 1105},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE("chord " + std::to_string(r.k));
    EXPECT_EQ(modLookups::PlimChordPerms(r.k), r.perms);
    EXPECT_EQ(modLookups::PlimChordFinalLevel(r.k), r.final);
    // A chord starts one level after the previous one ends. Chord 0 has no predecessor and is
    // handled apart.
    int first = r.k == 0 ? 0 : modLookups::PlimChordFinalLevel(r.k - 1) + 1;
    EXPECT_EQ(first, r.first);
    EXPECT_EQ(modLookups::PlimChordCount(r.first), r.k);
    EXPECT_EQ(modLookups::PlimChordCount(r.final), r.k);
  }
}

// Levels below 0 count as chord 0, and levels past the last one, 1105, stay at chord 74.
TEST_F(MusicLadder, NewestChordByLevel) {
  struct {
    int level, chord;
  } rows[] = {{-5, 0}, {-1, 0}, {0, 0},   {7, 0},    {8, 1},     {16, 1},    {17, 2},
              {79, 8}, {80, 9}, {106, 9}, {107, 10}, {1105, 74}, {1106, 74}, {100000, 74}};
  for (const auto& r : rows) EXPECT_EQ(modLookups::PlimChordCount(r.level), r.chord) << r.level;
}

// Three notes can be ordered in 3 * 2 * 1 = 6 ways and four in 24.
TEST_F(MusicLadder, FourNoteChordsHave24Orders) {
  for (int k = 0; k <= 74; ++k) {
    bool four = (k >= 9 && k <= 12) || (k >= 25 && k <= 44);
    EXPECT_EQ(modLookups::PlimChordPerms(k), four ? 24 : 6) << k;
  }
}

TEST_F(MusicLadder, EveryLevelHasOneNewestChordInOrder) {
  int previous = 0;
  for (int level = 0; level <= 1105; ++level) {
    int k = modLookups::PlimChordCount(level);
    EXPECT_TRUE(k == previous || k == previous + 1) << level;
    previous = k;
  }
  // Since the loop allows steps of at most one, ending at 74 proves that no chord was skipped.
  EXPECT_EQ(previous, 74);
}

}  // namespace
