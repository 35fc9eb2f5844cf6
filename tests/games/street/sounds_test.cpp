// The queries' structures, the eggs' tone lists made of them, and the sequencer that plays
// them: note times on the virtual clock at each speed.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/games/street/Fixture.h"

namespace {

using Rows = std::vector<std::array<int, 3>>;

// Names and structures share one index, so the number found here also picks the row of
// iSdQryStructures. An unknown name is recorded as a failure but does not stop the test; 0 is
// returned so that the caller's subscript stays valid.
int Index(const frmStrazzo& w, const std::string& name) {
  for (std::size_t i = 0; i < w.sSdQryNames.size(); ++i)
    if (w.sSdQryNames[i] == name) return static_cast<int>(i);
  ADD_FAILURE() << name;
  return 0;
}

// The rows of a structure up to and including its end row (all rows of a progression that
// hold a tone).
Rows Structure(const frmStrazzo& w, const std::string& name) {
  Rows out;
  for (const auto& r : w.iSdQryStructures[static_cast<std::size_t>(Index(w, name))]) {
    // Two kinds of row have no duration, and the tone tells them apart. An end row (-1000) passes
    // this test, is copied and then ends the loop below; an empty row (tone above -100) ends it
    // here without being copied. A progression has no end row and stops this way.
    if (r[2] == 0 && r[0] > -100) break;
    out.push_back(r);
    if (r[0] < -100) break;
  }
  return out;
}

}  // namespace

// Tones are semitones counted from the reference, so the named tone must be 0 and the others shift
// with it: a major triad 0, 4, 7 named by its 2nd becomes -4, 0, 3. Descending chords keep their
// rows from low to high and reverse the starts instead (4, 2, 0). The end row's start is the tick
// at which the last tone stops.
TEST_F(StreetTest, ChordStructuresPutTheNamedToneOnTheReference) {
  frmStrazzo& w = Open();
  struct {
    const char* name;
    Rows rows;  // tone, start, duration; the end row last
  } cases[] = {
      {"harmonic triad, major, root", {{0, 0, 4}, {4, 0, 4}, {7, 0, 4}, {-1000, 4, 0}}},
      {"harmonic triad, major, 2nd", {{-4, 0, 4}, {0, 0, 4}, {3, 0, 4}, {-1000, 4, 0}}},
      {"harmonic triad, major, 3rd", {{-7, 0, 4}, {-3, 0, 4}, {0, 0, 4}, {-1000, 4, 0}}},
      {"ascending seventh, dominant, top",
       {{-10, 0, 2}, {-6, 2, 2}, {-3, 4, 2}, {0, 6, 2}, {-1000, 8, 0}}},
      {"descending triad, minor, root", {{0, 4, 2}, {3, 2, 2}, {7, 0, 2}, {-1000, 6, 0}}},
      {"descending triad, major, 3rd", {{-7, 4, 2}, {-3, 2, 2}, {0, 0, 2}, {-1000, 6, 0}}},
      {"harmonic seventh, suspended, root",
       {{0, 0, 4}, {5, 0, 4}, {7, 0, 4}, {11, 0, 4}, {-1000, 4, 0}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Structure(w, c.name), c.rows) << c.name;
}

TEST_F(StreetTest, FiguresKeepTheirShapesWhateverTonesAreDrawn) {
  frmStrazzo& w = Open();
  // The remaining tones are drawn at random, so only what the figure fixes is compared: the named
  // tone's row holding 0, the starts, and the tick of the end row.
  const Rows four = Structure(w, "random four, top");
  ASSERT_EQ(four.size(), 5u);
  EXPECT_EQ(four[3][0], 0);
  for (std::size_t j = 0; j < 4; ++j) EXPECT_EQ(four[j][1], 2 * static_cast<int>(j));
  EXPECT_EQ(four[4][1], 8);
  const Rows trill = Structure(w, "random four trills, 2nd");
  EXPECT_EQ(trill[1][0], 0);
  for (std::size_t j = 0; j < 4; ++j) EXPECT_EQ(trill[j][1], static_cast<int>(j));
  for (std::size_t j = 0; j < 4; ++j) EXPECT_EQ(trill[j][2], 1);
  EXPECT_EQ(trill[4][1], 4);
  EXPECT_EQ(Structure(w, "random six, 6th")[5][0], 0);
  const Rows paired = Structure(w, "paired thirds, root");
  ASSERT_EQ(paired.size(), 5u);
  // The second pair enters at tick 2 while the first, 4 ticks long, still sounds, so the end comes
  // at 2 + 4 = 6 and not at 8.
  for (std::size_t j = 0; j < 4; ++j) EXPECT_EQ(paired[j][1], j < 2 ? 0 : 2);
  for (std::size_t j = 0; j < 4; ++j) EXPECT_EQ(paired[j][2], 4);
  EXPECT_EQ(paired[4][1], 6);  // the figure ends with its second pair
  // Every random interval figure: three pairs of its size, one pair broken.
  const std::set<std::vector<int>> starts = {
      {0, 2, 4, 4, 8, 8}, {0, 0, 4, 6, 8, 8}, {0, 0, 4, 4, 8, 10}};
  // The loop relies on the random interval queries lying side by side in the name list, from
  // thirds to sevenths. Each pair takes 4 ticks, so the end row is at 3 x 4 = 12; in a broken pair
  // the second tone starts 2 ticks after the first.
  for (int i = Index(w, "random thirds, root"); i <= Index(w, "random sevenths, top"); ++i) {
    const auto& r = w.iSdQryStructures[static_cast<std::size_t>(i)];
    std::vector<int> s;
    for (std::size_t j = 0; j < 6; ++j) s.push_back(r[j][1]);
    EXPECT_TRUE(starts.count(s)) << w.sSdQryNames[static_cast<std::size_t>(i)];
    EXPECT_EQ(r[6][0], -1000);
    EXPECT_EQ(r[6][1], 12);
    // The step inside a pair is checked for type 8 alone, where it is 7 semitones between rows
    // 0-1, 2-3 and 4-5.
    if (w.ChordLookType(i) != 8) continue;
    for (std::size_t j = 1; j < 6; j += 2) EXPECT_EQ(r[j][0] - r[j - 1][0], 7);
  }
  // b = 5: the last pair broken.
  Rows b5 = {{0, 0, 4}, {0, 0, 4}, {0, 4, 4}, {0, 4, 4}, {0, 8, 2}, {0, 10, 2}};
  // Without this flag the loop would pass having compared nothing if no figure had its last pair
  // broken. The zeros in the tone column of b5 are fillers that are never compared.
  bool seen = false;
  for (int i = Index(w, "random thirds, root"); i <= Index(w, "random sevenths, top"); ++i) {
    const auto& r = w.iSdQryStructures[static_cast<std::size_t>(i)];
    if (r[5][1] != 10) continue;
    seen = true;
    for (std::size_t j = 0; j < 6; ++j) {
      EXPECT_EQ(r[j][1], b5[j][1]);
      EXPECT_EQ(r[j][2], b5[j][2]);
    }
  }
  EXPECT_TRUE(seen);
}

TEST_F(StreetTest, ProgressionsHaveThreeRowsAChordAndStartAtTickZero) {
  frmStrazzo& w = Open();
  const Rows harm = Structure(w, "intro, harm, rut, progression, 5");
  ASSERT_EQ(harm.size(), 6u);
  const std::array<int, 6> roots = {5, 9, 12, 0, 4, 7};
  for (std::size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(harm[k][1], k < 3 ? 0 : 4);
    EXPECT_EQ(harm[k][2], 4);
    // Chord tones other than the root may lie an octave away from their root position, so the
    // difference can be 0, 12 or -12, and nothing else.
    const int moved = harm[k][0] - roots[k];
    EXPECT_TRUE(moved == 0 || moved == 12 || moved == -12);
    if (k % 3 == 0) {
      EXPECT_EQ(moved, 0);  // the root never moves
    }
  }
  const Rows inverted = Structure(w, "outro, harm,  inverted, progression, 4-5");
  const std::vector<int> starts = {0, 2, 4, 10, 12, 14, 20, 22, 24};
  ASSERT_EQ(inverted.size(), 9u);
  // Chords start 10 ticks apart and the tones inside a chord 2 apart: row 4 is the second tone of
  // the second chord, 10 + 2 = 12.
  for (std::size_t k = 0; k < 9; ++k) EXPECT_EQ(inverted[k][1], starts[k]);
  const Rows arpeg = Structure(w, "outro, arpeg,  inverted, progression, 5");
  for (std::size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(arpeg[k][1], 2 * static_cast<int>(k));
    EXPECT_EQ(arpeg[k][2], 2);
  }
  EXPECT_EQ(arpeg[0][0], 0);  // outro: the tonic first
  // Root-position arpeggios sound chord after chord, not all at once.
  const Rows rut = Structure(w, "intro, arpeg, rut, progression, 5-1-4");
  // Integer division gives the three rows of a chord one start: rows 0-2 at tick 0, rows 3-5 at 2,
  // up to rows 9-11 at 6. The twelve rows are the three named chords and the tonic.
  for (std::size_t k = 0; k < 12; ++k) EXPECT_EQ(rut[k][1], 2 * static_cast<int>(k / 3));
  EXPECT_EQ(w.iSdQryStructures.front().size(), 18u);  // the longest: five chords and the tonic
}

TEST_F(StreetTest, EggSoundsCarryThePitchOrKeepClearOfIt) {
  frmStrazzo& w = Open();
  struct {
    int pitch;
    const char* name;
    std::vector<int> notes;
  } targets[] = {{10, "single tone", {58}},
                 {2, "single tone", {62}},
                 {11, "harmonic triad, major, root", {59, 63, 66}}};
  for (const auto& c : targets) {
    modVars::iStzCurrentPitch = c.pitch;
    w.EggClear();
    // The structure's offsets become note numbers here, with 60 as middle C. Pitch 2 gives 60 + 2
    // = 62, while 10 and 11 are taken below middle C: 60 + 10 - 12 = 58 and 59. The triad on 11 is
    // then 59 + 0, 4, 7.
    w.EggSdFill(true, 0, Index(w, c.name));
    std::vector<int> notes;
    for (const auto& r : w.iTonePlayEgg[0]) {
      if (r[0] < -100) {
        EXPECT_EQ(r[3], 0);
        break;
      }
      notes.push_back(r[0]);
      EXPECT_EQ(r[1], 0);
      EXPECT_EQ(r[3], 100);
    }
    EXPECT_EQ(notes, c.notes) << c.name;
  }
  // Intervals: the partner is never the target nor the egg's own pitch class, and the egg's
  // tone is on top or at the bottom as named.
  modVars::iStzCurrentPitch = 4;
  for (int k = 0; k < 200; ++k) {
    for (int v = 1; v <= 6; ++v) {
      w.EggClear();
      w.EggSdFill(k % 2 == 0, 1, v);
      const auto& l = w.iTonePlayEgg[1];
      // Row 0 holds the egg's own tone and row 1 its partner. Even rounds fill a target egg and
      // odd rounds another one, so both kinds meet the same checks.
      const int own = l[0][0], other = l[1][0];
      EXPECT_NE(((other % 12) + 12) % 12, 4);
      // In C++ the remainder of a negative number is negative, hence the added 12: a partner 5
      // semitones below gives -5, then 7.
      EXPECT_NE(((other - own) % 12 + 12) % 12, 0);
      const bool top = v == 1 || v == 2 || v == 4;
      EXPECT_EQ(top, own > other) << v;
      EXPECT_LT(std::abs(own - other), 12);
      EXPECT_EQ(l[2][0], -1000);
    }
  }
  // Non-target chords, clusters and progressions hold no tone of the target's pitch class.
  for (int i = 7; i < 536; i += 3) {
    // Every third query is tried, which still reaches the last one: 7 + 3 x 176 = 535.
    w.EggClear();
    w.EggSdFill(false, 2, i);
    for (const auto& r : w.iTonePlayEgg[2]) {
      if (r[0] < -100) break;
      if (r[0] == 0) continue;
      EXPECT_NE(r[0] % 12, 4) << w.sSdQryNames[static_cast<std::size_t>(i)];
    }
  }
}

TEST_F(StreetTest, TheLevelChoosesTheQueriesAndFromTheHundredthTheOctaves) {
  frmStrazzo& w = Open();
  struct {
    int level, lo, hi;
  } cases[] = {{1, 0, 0}, {3, 0, 2}, {40, 0, 39}, {100, 0, 99}, {535, 0, 534}, {536, 0, 535}};
  for (const auto& c : cases) {
    modVars::iStzCurrentLevel = c.level;
    std::set<int> seen;
    for (int k = 0; k < 300; ++k) {
      const int i = w.EggQuery();
      EXPECT_GE(i, c.lo);
      EXPECT_LE(i, c.hi);
      seen.insert(i);
    }
    // The newest query, index level - 1, has to turn up within the 300 draws. At level 535 an even
    // draw would manage that only about 43 times in 100, so this check needs the newest query to
    // be favoured.
    if (c.level >= 4) {
      EXPECT_TRUE(seen.count(c.level - 1)) << c.level;
    }
  }
  // Beyond the ladder every query is drawn alike, the last one too.
  modVars::iStzCurrentLevel = 9999;
  std::array<int, 536> drawn{};
  // An even draw gives each query about 20 hits, so a query left at 0 points to a range that stops
  // short and not to bad luck.
  for (int k = 0; k < 536 * 20; ++k) drawn[static_cast<std::size_t>(w.EggQuery())] += 1;
  EXPECT_GT(drawn[535], 0);
  EXPECT_GT(drawn[0], 0);
  // Octaves: the first pass of the ladder sounds round middle C; from its second pass (50)
  // the tone may go an octave down or up.
  modVars::iStzCurrentPitch = 0;
  const std::pair<int, std::set<int>> octaves[] = {{0, {60}}, {50, {48, 60, 72}}};
  for (const auto& [i, want] : octaves) {
    // The sets must match exactly, so 200 fills are made to let each of the three octaves come up.
    std::set<int> got;
    for (int k = 0; k < 200; ++k) {
      w.EggClear();
      w.EggSdFill(true, 0, i);
      got.insert(w.iTonePlayEgg[0][0][0]);
    }
    EXPECT_EQ(got, want) << i;
  }
}

TEST_F(StreetTest, TheSequencerPlaysATwoBeatToneForFourTicksAtEachSpeed) {
  frmStrazzo& w = Open();
  const std::pair<int, int> speeds[] = {{0, 500}, {1, 800}, {2, 360}};
  for (const auto& [speed, ms] : speeds) {
    w.PlaySpeedChg(speed);
    EXPECT_TRUE(w.mnuStzSpeed[speed]->Checked());
    w.iTonePlayEgg[0] = {};
    w.iTonePlayEgg[0][0] = {60, 0, 4, 100};
    w.iTonePlayEgg[0][1] = {-1000, 4, 0, 0};
    sink.Clear();
    const auto start = clock.Now();
    // PlaySdLoader readies the egg's list and PlayTones starts it. The first note must sound
    // before the clock moves, which is why its time equals start.
    w.PlaySdLoader(0, false);
    w.PlayTones();
    auto notes = sink.NotesOf(w.notStrazzo.Id());
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].timeMs, start);
    // Stopping 1 ms short and then taking the last step pins the end to the millisecond. Four
    // ticks in 500, 800 and 360 ms make a tick of 125, 200 and 90 ms.
    clock.Advance(ms - 1);
    EXPECT_TRUE(w.AnyTimersOn());
    clock.Advance(1);
    EXPECT_FALSE(w.AnyTimersOn());
    notes = sink.NotesOf(w.notStrazzo.Id());
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[1].velocity, 0);
    EXPECT_EQ(notes[1].timeMs, start + ms);
    EXPECT_EQ(w.iPlayTempPos, 0);
  }
}

// Every query of the ladder, target or not, every figure kind among them: when the sequencer
// stops, no note of the sound is left on.
TEST_F(StreetTest, EveryQuerySoundEndsAllItsNotesByTheTimeTheSequencerStops) {
  frmStrazzo& w = Open();
  modVars::iStzCurrentPitch = 3;
  for (int i = 0; i < static_cast<int>(w.sSdQryNames.size()); ++i) {
    for (bool target : {true, false}) {
      w.EggClear();
      w.EggSdFill(target, 0, i);
      w.PlaySdLoader(0, false);
      w.PlayTones();
      clock.RunUntilIdle();
      // This check is fatal because a sequencer still running would carry its notes into the next
      // sound and blur which query left them on.
      ASSERT_FALSE(w.AnyTimersOn());
      EXPECT_TRUE(sink.Sounding(w.notStrazzo.Id()).empty())
          << w.sSdQryNames[static_cast<std::size_t>(i)] << (target ? " (target)" : "");
      sink.Clear();
    }
  }
}

TEST_F(StreetTest, ANoteLongerThanItsSoundEndsWithItAndAListWithoutEndStillStops) {
  frmStrazzo& w = Open();
  // A note that would outlast its list's end row by a beat stops with the sound.
  w.iTonePlayEgg[0] = {};
  w.iTonePlayEgg[0][0] = {60, 0, 4, 100};
  // This note would last until tick 2 + 4 = 6, but the end row at tick 4 cuts it, so its note-off
  // is expected at 4 x 125 = 500 ms.
  w.iTonePlayEgg[0][1] = {64, 2, 4, 100};
  w.iTonePlayEgg[0][2] = {-1000, 4, 0, 0};
  w.iTonePlayEgg[1] = {};
  w.iTonePlayEgg[1][0] = {70, 0, 8, 100};  // no end row
  sink.Clear();
  w.PlaySdLoader(0, false);
  w.PlayTones();
  clock.Advance(500);
  EXPECT_FALSE(w.AnyTimersOn());
  EXPECT_TRUE(sink.Sounding(w.notStrazzo.Id()).empty());
  EXPECT_EQ(sink.NotesOf(w.notStrazzo.Id()).back().timeMs, clock.Now());
  w.PlaySdLoader(1, false);
  w.PlayTones();
  // Tick 2 of 8: the note must still sound here. With no end row its own length sets the stop, 8 x
  // 125 = 1000 ms, reached by the 750 ms that follow.
  clock.Advance(250);
  EXPECT_EQ(sink.Sounding(w.notStrazzo.Id()), (std::set<int>{70}));
  clock.Advance(750);
  EXPECT_FALSE(w.AnyTimersOn());
  EXPECT_TRUE(sink.Sounding(w.notStrazzo.Id()).empty());
}

TEST_F(StreetTest, MoreNotesAtOnceThanSlotsStillLeaveNothingSoundingAtTheEnd) {
  frmStrazzo& w = Open();
  w.iTonePlayEgg[0] = {};
  for (int k = 0; k < 31; ++k) w.iTonePlayEgg[0][k] = {40 + k, 0, 4, 100};
  w.iTonePlayEgg[0][31] = {-1000, 4, 0, 0};
  sink.Clear();
  w.PlaySdLoader(0, false);
  w.PlayTones();
  // All 31 notes are sent, 40 to 70, yet one of them is already silent again because only 30 can
  // be held. A note that sounded without a slot would have nothing to end it.
  EXPECT_EQ(NoteOns(w).size(), 31u);
  EXPECT_EQ(sink.Sounding(w.notStrazzo.Id()).size(), 30u);
  Settle(w);
  EXPECT_TRUE(sink.Sounding(w.notStrazzo.Id()).empty());
  // A slot whose first value is 0 is free; one left filled would take room from the next sound.
  for (const auto& slot : w.iPlayingTones) EXPECT_EQ(slot[0], 0);
}

TEST_F(StreetTest, RandomInstrumentsDrawOneForEverySound) {
  modVars::bStzInstRand = true;
  modVars::iRandomInstruments = {1, 25, 41, 57};
  frmStrazzo& w = Open();
  std::set<int> used;
  for (int k = 0; k < 40; ++k) {
    w.iTonePlayEgg[0] = {};
    w.iTonePlayEgg[0][0] = {60, 0, 1, 100};
    w.iTonePlayEgg[0][1] = {-1000, 1, 0, 0};
    w.PlaySdLoader(0, false);
    w.PlayTones();
    Settle(w);
    used.insert(modVars::iStzInstrument);
    EXPECT_EQ(w.notStrazzo.Instrument(), modVars::iStzInstrument);
  }
  // With four instruments drawn evenly, 40 sounds miss one of them about 4 times in 100,000, so
  // the whole set can be expected.
  EXPECT_EQ(used, (std::set<int>{1, 25, 41, 57}));
}

TEST_F(StreetTest, ANonTargetEggWhoseQueryCoversEveryPitchClassGetsASingleToneClearOfIt) {
  frmStrazzo& w = Open();
  auto& rows = w.iSdQryStructures[312];
  // The twelve tones 0 to 11 cover each pitch class however the chord is shifted, so no reference
  // tone can keep it clear of the target. The fill must then fall back to one tone of 4 ticks with
  // the end row right behind it.
  for (std::size_t k = 0; k < 12; ++k) rows[k] = {static_cast<int>(k), 0, 4};
  modVars::iStzCurrentPitch = 6;
  w.EggClear();
  w.EggSdFill(false, 0, 312);
  const auto& l = w.iTonePlayEgg[0];
  EXPECT_NE(l[0][0] % 12, 6);
  EXPECT_EQ(l[0][2], 4);
  EXPECT_LT(l[1][0], -100);
  EXPECT_FALSE(w.bProgPop[0]);
}
