// The level ladder: note orders, what a level plays, the composition of a stream, and the
// level's moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "tests/games/stream/Fixture.h"

namespace {

std::string Order(const std::array<int, 4>& a) {
  std::string s;
  for (int t : a)
    if (t >= 0) s += static_cast<char>('0' + t);
  return s;
}

std::string Order(const frmPlimmer::Row& r) {
  return Order(r.tones);
}

}  // namespace

TEST_F(StreamTest, SpinningWalksEveryNoteOrderInLexicographicOrderAndWraps) {
  frmPlimmer& w = Open(0);
  for (int k : {0, 9}) {  // three and four notes
    SCOPED_TRACE(k);
    w.FillNotBox(k);
    std::string want = k == 0 ? "012" : "0123";
    const std::string first = want;
    do {
      EXPECT_EQ(Order(w.iNotABox), want);
      w.SpinNotBox();
    } while (std::next_permutation(want.begin(), want.end()));
    EXPECT_EQ(Order(w.iNotABox), first);
  }
}

TEST_F(StreamTest, EachLevelNamesItsChordBlockOrBrokenAndItsNoteOrder) {
  frmPlimmer& w = Open(0);
  struct Case {
    int level, chord, kind;
    const char* order;
  };
  const Case cases[] = {
      {0, 0, -1, "012"},  {1, 0, -1, "021"},   {3, 0, -1, "120"},    {5, 0, -1, "210"},
      {8, 1, 1, "012"},   {9, 1, -1, "012"},   {14, 1, -1, "210"},   {17, 2, 1, "012"},
      {80, 9, 1, "0123"}, {81, 9, -1, "0123"}, {104, 9, -1, "3210"}, {1097, 74, 1, "012"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(modLookups::PlimChordCount(c.level), c.chord);
    EXPECT_EQ(w.PermIntoNotBox(c.level), c.kind);
    EXPECT_EQ(Order(w.iNotABox), c.order);
  }
  // A chord's last two levels draw any position, the block one included.
  std::map<std::string, int> seen;
  for (int i = 0; i < 300; ++i) {
    const int kind = w.PermIntoNotBox(7);
    seen[std::to_string(kind) + Order(w.iNotABox)]++;
  }
  EXPECT_EQ(seen.size(), 7u) << [&] {
    std::string all;
    for (const auto& [k, n] : seen) all += k + " ";
    return all;
  }();
  EXPECT_GT(seen["1012"], 0);
}

TEST_F(StreamTest, StreamsAreComposedFromTheLevel) {
  struct Case {
    int level;
    std::map<std::string, int> counts;  // "chord kind order" -> slots, of those named
  };
  const Case cases[] = {
      // Level 4: 7 slots of its own order, 5 of level 3's, 6 of levels 1-2, 7 of level 0.
      {4, {{"0 -1 201", 7}, {"0 -1 120", 5}, {"0 -1 021", -1}, {"0 -1 102", -1}, {"0 -1 012", 7}}},
      // Level 8, chord 1's block level: 7 block slots of chord 1, the rest chord 0.
      {8, {{"1 1 012", 7}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    frmPlimmer& w = Open(c.level);
    w.MakeStream();
    std::map<std::string, int> got;
    for (const auto& r : w.iStreamChords)
      got[std::to_string(r.chord) + " " + std::to_string(r.kind) + " " + Order(r)]++;
    int levels12 = 0;
    for (const auto& [key, n] : c.counts) {
      if (n < 0)
        levels12 += got[key];
      else
        EXPECT_EQ(got[key], n) << key;
    }
    if (c.level == 4) {
      EXPECT_EQ(levels12, 6);
    }
    if (c.level == 8) {
      int chord0 = 0;
      for (const auto& r : w.iStreamChords) chord0 += r.chord == 0;
      EXPECT_EQ(chord0, 18);
    }
    tqtest::ResetUi();
  }
}

TEST_F(StreamTest, MixedStreamsAtTheLadderStartNearAChordsEndAndForCustomSets) {
  // Level 0: chord 0 only, block or broken in the spelled order.
  frmPlimmer& w = Open(22);
  w.iPlimCurrentLevel = 0;
  w.MakeStream();
  for (const auto& r : w.iStreamChords) {
    EXPECT_EQ(r.chord, 0);
    EXPECT_EQ(Order(r).substr(0, 3), "012");
  }
  // Level 22 with chord 1 switched off: chords 0 and 2 only.
  w.iPlimCurrentLevel = 22;
  w.ShowCxTiles();
  tqtest::Click(*w.cnvChordCx[1]);
  EXPECT_TRUE(w.IsCustomGame());
  w.MakeStream();
  std::set<int> chords;
  for (const auto& r : w.iStreamChords) chords.insert(r.chord);
  EXPECT_EQ(chords, (std::set<int>{0, 2}));
}

TEST_F(StreamTest, TheArrowsAndKeysMoveTheLevelWithinTheLevelsReached) {
  struct Case {
    int start, direction;
    bool shift;
    int expected;
  };
  const Case cases[] = {{5, 1, false, 6}, {5, 0, false, 4}, {5, -1, false, 4},  {10, 1, true, 12},
                        {3, 0, true, 0},  {0, 0, false, 0}, {12, 1, false, 12}, {9, 0, true, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start * 10 + c.direction);
    frmPlimmer& w = Open(12);
    w.iPlimCurrentLevel = c.start;
    platform::SetModifiersHeld(c.shift ? platform::mod::Shift : 0);
    w.LevelShift(c.direction);
    EXPECT_EQ(w.iPlimCurrentLevel, c.expected);
    if (c.expected != c.start) {
      EXPECT_EQ(w.lblLevel->Text(), std::to_string(c.expected + 1));
    }
    EXPECT_EQ(modVars::iPlimLevel, 12);
    tqtest::ResetUi();
  }
}

TEST_F(StreamTest, AWinAtTheLastLevelStaysThere) {
  modLookups::MakeChords();
  const int last = modLookups::PlimChordFinalLevel(Counts::kLastChord);
  EXPECT_EQ(last, 1105);
  frmPlimmer& w = Open(last);
  w.LevelChange(1);
  EXPECT_EQ(w.iPlimCurrentLevel, last);
  EXPECT_EQ(modVars::iPlimLevel, last);
  tqtest::Click(*w.cnvNext);  // and its stream still composes
  for (const auto& r : w.iStreamChords) EXPECT_LE(r.chord, Counts::kLastChord);
}

TEST_F(StreamTest, AWinBelowTheHighestLevelRaisesTheLevelWithoutSaving) {
  frmPlimmer& w = Open(5);
  tqtest::Click(*w.cnvArrowNav[0]);
  tqtest::Click(*w.cnvArrowNav[0]);
  ASSERT_EQ(w.iPlimCurrentLevel, 3);
  tqtest::Click(*w.cnvNext);
  tqtest::Click(*w.cnvNext);
  w.iBoxChords = w.iStreamChords;  // every answer right, not given up
  const auto file = prefs.read("TQLPlimScores");
  w.LaunchPlims();
  clock.Advance(25 * 4 * stream::timing::kNoteMs);
  EXPECT_EQ(w.iPlimCurrentLevel, 4);
  EXPECT_EQ(modVars::iPlimLevel, 5);
  EXPECT_EQ(prefs.read("TQLPlimScores"), file);
}

TEST_F(StreamTest, AStoredLevelPastTheLaddersEndIsReadAsTheLastLevel) {
  struct Case {
    int stored, level;
  };
  // 9999999 is read as the core's cap on levels, itself far past the ladder.
  for (const Case c : {Case{1201, 1105}, Case{9999999, 1105}, Case{1105, 1105}, Case{600, 600}}) {
    SCOPED_TRACE(c.stored);
    frmPlimmer& w = Open(c.stored);
    EXPECT_EQ(w.iPlimCurrentLevel, c.level);
    EXPECT_EQ(modVars::iPlimLevel, c.level);
    EXPECT_EQ(w.lblLevel->Text(), std::to_string(c.level + 1));
    EXPECT_TRUE(w.cnvArrowNav[1]->Backdrop() == w.welArrowNav[5].Image());  // the highest
    // A win keeps the level played, shown and reached together.
    tqtest::Click(*w.cnvNext);
    tqtest::Click(*w.cnvNext);
    w.iBoxChords = w.iStreamChords;
    w.LaunchPlims();
    clock.Advance(25 * 4 * stream::timing::kNoteMs);
    const int after = std::min(c.level + 1, 1105);
    EXPECT_EQ(w.iPlimCurrentLevel, after);
    EXPECT_EQ(modVars::iPlimLevel, after);
    EXPECT_EQ(w.lblLevel->Text(), std::to_string(after + 1));
    tqtest::ResetUi();
  }
}
