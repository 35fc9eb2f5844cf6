// The cadence and the item's notes on the benchmark's note player, at each chord speed.
#include "tests/games/benchmark/Fixture.h"

namespace {

using platform::NoteEvent;

// Notes that start or end together at one clock time in milliseconds; velocity 0 ends them.
struct Chord {
  std::int64_t at;
  std::vector<int> notes;
  int velocity;
};

// Writes out one event per note, in the order given. The comparisons are therefore strict about
// order: a chord's end must come before the next chord's start at the same time.
std::vector<NoteEvent> Events(int player, const std::vector<Chord>& chords) {
  std::vector<NoteEvent> out;
  for (const Chord& c : chords)
    for (int n : c.notes) out.push_back({c.at, player, 1, n, c.velocity});
  return out;
}

TEST_F(BenchmarkTest, OneNoteCadenceThenTheNoteAtEachChordSpeed) {
  // Layout is the speed the window opens with, before any speed command.
  enum Speed { Layout, Slower, Faster };
  for (Speed speed : {Layout, Slower, Faster}) {
    SCOPED_TRACE(static_cast<int>(speed));
    frmHarmonicTest& w = Bench();
    tqtest::ChooseMenu(*w.mnuOne);
    if (speed == Slower) tqtest::ChooseMenu(*w.mnuChordsSlow);
    if (speed == Faster) tqtest::ChooseMenu(*w.mnuChordsFast);
    EXPECT_EQ(w.mnuChordsFast->Checked(), speed == Faster);
    // Slower is checked for Layout too, so the check mark alone does not tell 1250 from 1200.
    EXPECT_EQ(w.mnuChordsSlow->Checked(), speed != Faster);
    const std::int64_t p = speed == Layout ? 1250 : speed == Slower ? 1200 : 800;
    // The note is the key plus the draw plus 1: 60 + 6 + 1 is 67, the last event expected below.
    ScriptDraws({{0, 11, 6}});
    sink.Clear();
    const std::int64_t t0 = clock.Now();
    tqtest::TypeChar(w, "\r");
    EXPECT_EQ(w.txtMessage->Text(), "Please listen to the following chords.");
    EXPECT_EQ(w.txtPlayNext->Text(), "Submit");
    // The cadence takes five periods: three chords of one period each and a closing chord of two.
    // At 1250 answers are wanted from 6250 ms on, and not a millisecond earlier.
    clock.Advance(5 * p - 1);
    EXPECT_FALSE(w.LabelWanted());
    clock.Advance(1);
    EXPECT_TRUE(w.LabelWanted());
    EXPECT_EQ(w.txtMessage->Text(), frmHarmonicTest::ChangeMessage(4));
    Settle();
    const int id = w.notIntervals.Id();
    EXPECT_EQ(sink.NotesOf(id), Events(id, {{t0, {60, 64, 67}, 127},
                                            {t0 + p, {60, 64, 67}, 0},
                                            {t0 + p, {60, 65, 69}, 127},
                                            {t0 + 2 * p, {60, 65, 69}, 0},
                                            {t0 + 2 * p, {59, 62, 67}, 127},
                                            {t0 + 3 * p, {59, 62, 67}, 0},
                                            {t0 + 3 * p, {60, 64, 67}, 127},
                                            {t0 + 5 * p, {60, 64, 67}, 0},
                                            {t0 + 5 * p, {67}, 127}}));
    // Scoring ends what still sounds.
    tqtest::TypeChar(w, "S");
    Settle();
    tqtest::TypeChar(w, "\r");
    EXPECT_TRUE(sink.Sounding(id).empty());
    EXPECT_EQ(modVars::iTestCorrectH[1][6], 1);
    tqtest::ResetUi();
  }
}

TEST_F(BenchmarkTest, AChordSpeedCommandActsOnARunningCadence) {
  frmHarmonicTest& w = Bench();
  tqtest::ChooseMenu(*w.mnuOne);
  tqtest::TypeChar(w, "\r");
  clock.Advance(1250);  // chord 1 begins
  tqtest::ChooseMenu(*w.mnuChordsFast);
  EXPECT_EQ(w.tmrPlayChord->Period(), 800);
  // The command changes the period but not the place in the cadence, and the next step comes after
  // 800 ms instead of 1250.
  EXPECT_EQ(w.iChordCycle, 2);
  clock.Advance(800);
  EXPECT_EQ(w.iChordCycle, 3);
}

TEST_F(BenchmarkTest, TwoNoteKindsSoundBothNotesAtOnce) {
  frmHarmonicTest& w = Bench();
  // A draw of 11 is the octave, 60 and 72. No cadence comes first, so answers are wanted at once.
  ScriptDraws({{0, 11, 11}});
  const std::int64_t t0 = clock.Now();
  tqtest::TypeChar(w, "\r");
  const int id = w.notIntervals.Id();
  EXPECT_EQ(sink.NotesOf(id), Events(id, {{t0, {60, 72}, 127}}));
  EXPECT_TRUE(w.LabelWanted());
  EXPECT_EQ(w.txtMessage->Text(), frmHarmonicTest::ChangeMessage(4));
  tqtest::TypeChar(w, " ");
  Settle();
  tqtest::TypeChar(w, "\r");
  EXPECT_TRUE(sink.Sounding(id).empty());

  // The advanced kind draws its key for every item.
  tqtest::ChooseMenu(*w.mnuTwoA);
  Settle();
  // The key is drawn first, from 53 to 64, and then the interval: key 53 and draw 3 give 53 and
  // 57.
  ScriptDraws({{53, 64, 53}, {0, 11, 3}});
  sink.Clear();
  tqtest::TypeChar(w, "\r");
  EXPECT_EQ(sink.NotesOf(id), Events(id, {{clock.Now(), {53, 57}, 127}}));
}

TEST_F(BenchmarkTest, DoubleNotesAdvancedSoundsTheSecondNoteTwoSecondsAfterTheFirst) {
  frmHarmonicTest& w = Bench();
  tqtest::ChooseMenu(*w.mnuDoubleA);
  // Key 57 with draws 2 and 9 gives the notes 60 and 67.
  ScriptDraws({{53, 64, 57}, {0, 11, 2}, {0, 11, 9}});
  sink.Clear();
  const std::int64_t t0 = clock.Now();
  tqtest::TypeChar(w, "\r");
  // Five periods of 1250 end the cadence and start the first note. The message already asks for
  // labels, but tiles stay refused until the second note sounds 2000 ms later.
  clock.Advance(6250);
  EXPECT_EQ(w.txtMessage->Text(), frmHarmonicTest::ChangeMessage(5));
  EXPECT_FALSE(w.LabelWanted());
  clock.Advance(1999);
  EXPECT_FALSE(w.LabelWanted());
  clock.Advance(1);
  EXPECT_TRUE(w.LabelWanted());
  Settle();
  const int id = w.notIntervals.Id();
  // The cadence is the same as in One Note, moved down by 3 from key 60 to key 57.
  EXPECT_EQ(sink.NotesOf(id), Events(id, {{t0, {57, 61, 64}, 127},
                                          {t0 + 1250, {57, 61, 64}, 0},
                                          {t0 + 1250, {57, 62, 66}, 127},
                                          {t0 + 2500, {57, 62, 66}, 0},
                                          {t0 + 2500, {56, 59, 64}, 127},
                                          {t0 + 3750, {56, 59, 64}, 0},
                                          {t0 + 3750, {57, 61, 64}, 127},
                                          {t0 + 6250, {57, 61, 64}, 0},
                                          {t0 + 6250, {60}, 127},
                                          {t0 + 8250, {67}, 127}}));
  // The first note is not ended by the second; both sound on until the item is scored.
  EXPECT_EQ(sink.Sounding(id), (std::set<int>{60, 67}));
  tqtest::TypeChar(w, "I");
  Settle();
  tqtest::TypeChar(w, "R");
  Settle();
  tqtest::TypeChar(w, "\r");
  EXPECT_TRUE(sink.Sounding(id).empty());
  EXPECT_EQ(modVars::iTestCorrectH[5][2], 1);
  EXPECT_EQ(modVars::iTestCorrectH[5][9], 1);
}

}  // namespace
