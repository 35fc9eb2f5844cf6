#include "tests/games/chordstats/Fixture.h"

namespace {

class ClassificationTest : public ChordStatsTest {
 protected:
  // Chord c gets chroma, height and structure of its own.
  static void Props(int c, int chroma, int height, int structure) {
    modVars::KordProperties[static_cast<std::size_t>(c)] = {chroma, height, structure, 0};
  }
};

TEST_F(ClassificationTest, PairsFallIntoTheSixCategories) {
  Props(0, 1, 6000, 10);
  Props(1, 1, 6000, 10);  // shares everything with 0
  Props(2, 2, 6150, 20);  // height exactly the tolerance away, other structure
  Props(3, 1, 6151, 20);  // same chroma, one beyond the tolerance, other structure
  Props(4, 1, 6400, 10);  // same chroma and structure, far in height
  Props(5, 3, 6400, 10);  // same structure, far in height
  Props(6, 3, 5849, 10);  // same structure, one below the tolerance
  Props(7, 4, 9000, 30);  // nothing in common
  Props(8, 1, 6100, 30);  // same chroma and near: height wins over chroma
  struct Case {
    int played, answered, tolerance, type;
  } cases[] = {
      {0, 0, 150, 0}, {7, 7, 0, 0},   {0, 1, 150, 4}, {0, 2, 150, 2}, {0, 3, 150, 1},
      {0, 4, 150, 3}, {0, 5, 150, 3}, {0, 6, 150, 3}, {0, 7, 150, 5}, {0, 8, 150, 2},
      {2, 0, 150, 2},  // the difference is taken both ways
      {0, 1, 0, 4},   {0, 2, 0, 5},   {0, 8, 0, 1},   {0, 2, 149, 5}, {0, 6, 151, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.played << " -> " << c.answered << " tol " << c.tolerance);
    modVars::iChordHeightTolerance = c.tolerance;
    EXPECT_EQ(frmChordStats::GiveErrorType(c.played, c.answered), c.type);
  }
}

// Only the same index is an exact match, also between chords of the table that share all
// three properties.
TEST_F(ClassificationTest, OnlyTheChordItselfIsExact) {
  for (int a = 0; a <= 74; ++a)
    for (int p = 0; p <= 74; ++p) {
      const int t = frmChordStats::GiveErrorType(p, a);
      ASSERT_TRUE(t >= 0 && t <= 5);
      ASSERT_EQ(t == 0, p == a);
    }
}

}  // namespace
