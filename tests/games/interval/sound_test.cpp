// What each box carries and how it sounds: the draw, the notes, the cadences, the repeat.
#include "tests/games/interval/Fixture.h"

namespace {

using platform::Implicit;

class SoundTest : public IntervalTest {
 protected:
  void SetUp() override {
    IntervalTest::SetUp();
    modVars::HarmonyInst = 1;
  }
  static std::vector<int> Chord(int type, int k) {
    switch (type) {
      case 1:
        return {k, k + 4, k + 7};
      case 2:
        return {k, k + 5, k + 9};
      case 3:
        return {k - 1, k + 2, k + 7};
      case 4:
        return {k, k + 3, k + 7};
      default:
        return {k, k + 5, k + 8};
    }
  }
  static std::vector<int> Cadence(std::vector<int> types, int k) {
    std::vector<int> notes;
    for (int t : types)
      for (int n : Chord(t, k)) notes.push_back(n);
    return notes;
  }
};

TEST_F(SoundTest, WhatANewBoxCarries) {
  struct Case {
    int level, loadCycle;
    std::deque<double> script;
    int type, interval, interval2, key;
  };
  const Case cases[] = {
      // the newest interval of the level, one chance in four
      {1, 0, {Pick(1, 1, 4)}, 0, 6, 0, 60},
      {1, 0, {Pick(2, 1, 4), Pick(0, 0, 1)}, 0, 12, 0, 60},
      // the twelfth level of a tier draws from all twelve, never the newest case
      {12, 0, {Pick(1, 1, 4), Pick(5, 0, 11)}, 0, 11, 0, 60},
      // a double-score load mixes in lower box types, which draw from all twelve
      {13, 1, {Pick(2, 1, 4), Pick(0, 0, 1), Pick(11, 0, 11)}, 0, 7, 0, 60},
      {25, 0, {Pick(2, 1, 4), Pick(0, 0, 1), Pick(62, 57, 67)}, 2, 12, 0, 62},
      {61, 0, {Pick(2, 1, 4), Pick(0, 0, 1), Pick(59, 57, 67)}, 5, 12, 0, 71},
      // a double-note box never repeats its first interval; a second 12 is the key itself
      {73,
       0,
       {Pick(2, 1, 4), Pick(1, 0, 1), Pick(1, 0, 1), Pick(0, 0, 1), Pick(60, 57, 67)},
       6,
       6,
       0,
       60},
      // a combination whose second note comes out at 15 or more sounds an octave lower
      {85,
       0,
       {Pick(2, 1, 4), Pick(0, 0, 1), Pick(10, 1, 12), Pick(0, 0, 1), Pick(1, 0, 1),
        Pick(57, 57, 67)},
       7,
       -2,
       10,
       57},
      {100, 0, {Pick(1, 1, 4), Pick(4, 2, 7), Pick(0, 0, 11), Pick(67, 57, 67)}, 4, 12, 0, 67},
  };
  frmHarmonicGame& g = Game();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    modVars::HarmonyGameLevel = c.level;
    g.LoadCycle = c.loadCycle;
    ScriptRandom(c.script);
    g.PickRandomNotes();
    EXPECT_EQ(g.iLevCycle, c.type);
    EXPECT_EQ(g.iIntervalTest, c.interval);
    if (c.type >= 6) {
      EXPECT_EQ(g.iIntervalTest2, c.interval2);
    }
    EXPECT_EQ(g.iHarmonicKey, c.key);
    EXPECT_EQ(RandomLeft(), 0u);
  }
}

TEST_F(SoundTest, EveryBoxTypeSoundsItsNotesAndCadence) {
  struct Case {
    int level;
    std::deque<double> script;
    std::vector<int> cadence;  // chord notes on the launcher's player
    std::vector<int> notes;    // notes on the game's player, in order
    const char* prompt;
    bool opened;
  };
  const Case cases[] = {
      {1,
       {Pick(2, 1, 4), Pick(1, 0, 1)},
       {},
       {60, 66},
       "Click the label that matches the interval.",
       false},
      {13,
       {Pick(2, 1, 4), Pick(1, 0, 1), Pick(1, 0, 1), Pick(1, 1, 2)},
       Cadence({1, 2, 3, 1}, 60),
       {66},
       "Click the label that matches the interval.",
       false},
      {25,
       {Pick(2, 1, 4), Pick(0, 0, 1), Pick(62, 57, 67)},
       {},
       {62, 74},
       "Click the label that matches the interval.",
       false},
      // a one-note octave question turned into the key note itself, after a minor cadence
      {37,
       {Pick(2, 1, 4), Pick(0, 0, 1), Pick(64, 57, 67), Pick(0, 0, 1), Pick(2, 1, 2)},
       Cadence({1, 5, 3, 4}, 64),
       {64},
       "Click the label that matches the interval.",
       false},
      {49,
       {Pick(2, 1, 4), Pick(1, 0, 1), Pick(60, 57, 67)},
       {},
       {60, 66},
       "Click the label that matches the interval.",
       false},
      {61,
       {Pick(2, 1, 4), Pick(1, 0, 1), Pick(60, 57, 67)},
       {},
       {72, 66},
       "Click the label that matches the interval.",
       false},
      {73,
       {Pick(2, 1, 4), Pick(1, 0, 1), Pick(0, 0, 1), Pick(60, 57, 67), Pick(1, 1, 2)},
       Cadence({1, 2, 3, 1}, 60),
       {66, 60},
       "Click the cargo which matches the tones.",
       true},
      {85,
       {Pick(2, 1, 4), Pick(0, 0, 1), Pick(5, 1, 12), Pick(1, 0, 1), Pick(0, 0, 1),
        Pick(60, 57, 67), Pick(1, 1, 2)},
       Cadence({1, 2, 3, 1}, 60),
       {65, 59},
       "",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    frmHarmonicGame& g = GameAt(c.level);
    frmMain& m = Implicit<frmMain>::Get();
    sink.Clear();
    ScriptRandom(c.script);
    g.NextBox();
    ASSERT_TRUE(WaitForAnswer(g));
    EXPECT_EQ(Started(m.notMain.Id()), c.cadence);
    EXPECT_TRUE(sink.Sounding(m.notMain.Id()).empty());  // every chord was stopped
    EXPECT_EQ(Started(g.notIntervals.Id()), c.notes);
    for (const auto& e : sink.Notes()) {
      if (e.velocity > 0) {
        EXPECT_EQ(e.velocity, 127);
        EXPECT_EQ(e.instrument, 1);
      }
    }
    EXPECT_EQ(g.txtMessage->Text(), c.prompt);
    EXPECT_EQ(g.cnvBoxMain->Backdrop() == platform::Picture::Named("imgBoxCut"), c.opened);
    EXPECT_EQ(g.cnvLid->Visible(), c.opened);
    // the notes stop 3000 ms after the box came to rest
    clock.Advance(2990);
    EXPECT_FALSE(sink.Sounding(g.notIntervals.Id()).empty());
    clock.Advance(20);
    EXPECT_TRUE(sink.Sounding(g.notIntervals.Id()).empty());
    tqtest::ResetUi();
  }
}

TEST_F(SoundTest, ABoxFromTheTubeSoundsAtTheFirstTickOfItsBounce) {
  frmHarmonicGame& g = GameAt(1);
  ScriptRandom({Pick(2, 1, 4), Pick(1, 0, 1)});
  g.NextBox();
  ASSERT_TRUE(WaitForAnswer(g));
  auto notes = sink.NotesOf(g.notIntervals.Id());
  std::vector<platform::NoteEvent> on;
  for (const auto& e : notes)
    if (e.velocity > 0) on.push_back(e);
  ASSERT_EQ(on.size(), 2u);
  // 23 ticks of 30 ms to fall onto the spot, one more for the bounce to start sounding
  EXPECT_EQ(on[0].timeMs, 24 * 30);
  EXPECT_EQ(on[1].timeMs, 24 * 30);
  EXPECT_EQ(clock.Now(), 24 * 30 + 9 * 30);  // the answer is awaited at the end of the bounce
}

TEST_F(SoundTest, RandomInstrumentsOnLevelsAboveTheirBoxType) {
  modVars::iRandomInstruments = {1, 25, 41};
  frmHarmonicGame& g = GameAt(12);
  frmMain& m = Implicit<frmMain>::Get();
  ScriptRandom({Pick(2, 1, 4), Pick(3, 0, 11), Pick(2, 0, 2)});
  g.NextBox();
  EXPECT_EQ(g.iInstrument, 41);
  EXPECT_EQ(m.notMain.Instrument(), 41);
  ASSERT_TRUE(WaitForAnswer(g));
  for (const auto& e : sink.NotesOf(g.notIntervals.Id()))
    if (e.velocity > 0) {
      EXPECT_EQ(e.instrument, 41);
    }
  EXPECT_EQ(Started(g.notIntervals.Id()), (std::vector<int>{60, 62}));
}

TEST_F(SoundTest, AClickOnTheWaitingBoxSoundsItAgain) {
  frmHarmonicGame& g = GameAt(1);
  ScriptRandom({Pick(2, 1, 4), Pick(1, 0, 1)});
  g.NextBox();
  ASSERT_TRUE(WaitForAnswer(g));
  sink.Clear();
  ASSERT_TRUE(tqtest::Click(*g.cnvBoxMain));
  EXPECT_FALSE(g.bLabelReady);
  ASSERT_TRUE(WaitForAnswer(g));
  EXPECT_EQ(Started(g.notIntervals.Id()), (std::vector<int>{60, 66}));
  // the menu item does the same
  sink.Clear();
  tqtest::ChooseMenu(*g.mnuRepeatInterval);
  ASSERT_TRUE(WaitForAnswer(g));
  EXPECT_EQ(Started(g.notIntervals.Id()), (std::vector<int>{60, 66}));
  EXPECT_EQ(messages.count(), 0u);
}

TEST_F(SoundTest, ARepeatedCadenceStepsEvery300MsThenTheNoteSounds) {
  frmHarmonicGame& g = GameAt(13);
  frmMain& m = Implicit<frmMain>::Get();
  ScriptRandom({Pick(2, 1, 4), Pick(1, 0, 1)});
  g.NextBox();
  ASSERT_TRUE(WaitForAnswer(g));
  sink.Clear();
  ScriptRandom({Pick(2, 1, 2), Pick(1, 1, 2)});  // minor, then major for the steps
  const auto t0 = clock.Now();
  g.RepeatSound();
  ASSERT_TRUE(WaitForAnswer(g));
  std::vector<std::pair<std::int64_t, int>> chords;
  for (const auto& e : sink.NotesOf(m.notMain.Id()))
    if (e.velocity > 0) chords.push_back({e.timeMs - t0, e.note});
  const std::vector<std::pair<std::int64_t, int>> expected = {
      {0, 60},   {0, 63},   {0, 67},    // the tonic of the first pick (minor)
      {300, 60}, {300, 65}, {300, 69},  // then the steps of the second (major)
      {600, 59}, {600, 62}, {600, 67}, {900, 60}, {900, 64}, {900, 67}};
  EXPECT_EQ(chords, expected);
  EXPECT_TRUE(sink.Sounding(m.notMain.Id()).empty());
  auto notes = sink.NotesOf(g.notIntervals.Id());
  ASSERT_FALSE(notes.empty());
  EXPECT_EQ(notes.back().note, 66);
  EXPECT_EQ(notes.back().timeMs - t0, 1200 + 500 + 30);
}

TEST_F(SoundTest, StopIntervalsEndsEveryNoteAndTheRestartSilences) {
  frmHarmonicGame& g = GameAt(73);
  ScriptRandom({Pick(2, 1, 4), Pick(1, 0, 1), Pick(0, 0, 1), Pick(60, 57, 67)});
  g.NextBox();
  ASSERT_TRUE(WaitForAnswer(g));
  ASSERT_EQ(sink.Sounding(g.notIntervals.Id()), (std::set<int>{60, 66}));
  g.StopIntervals();
  EXPECT_TRUE(sink.Sounding(g.notIntervals.Id()).empty());
  EXPECT_EQ(g.tmrShutUp->Mode(), platform::Timer::Off);
}

// The cadence sounds on the launcher's player, which outlives the window: a close in the
// middle of it (the benchmark item) must not leave the chord held.
TEST_F(SoundTest, ClosingTheWindowDuringACadenceEndsTheChord) {
  frmHarmonicGame& g = GameAt(13);
  frmMain& m = Implicit<frmMain>::Get();
  ScriptRandom({Pick(2, 1, 4), Pick(1, 0, 1)});
  g.NextBox();
  clock.Advance(750 + 13 * 30);  // the claw has set the box on the first belt
  ASSERT_FALSE(sink.Sounding(m.notMain.Id()).empty());
  tqtest::ChooseMenu(*g.mnuTest);
  platform::ProcessEvents();
  ASSERT_FALSE(GameOpen());
  EXPECT_TRUE(sink.Sounding(m.notMain.Id()).empty());
}

TEST_F(SoundTest, ChordSpeedPacesTheUpperBelts) {
  for (bool fast : {true, false}) {
    SCOPED_TRACE(fast);
    frmHarmonicGame& g = GameAt(13);
    for (int i = 0; i < 2; ++i) tqtest::ChooseMenu(fast ? *g.mnuFast : *g.mnuSlow);
    ScriptRandom({Pick(2, 1, 4), Pick(1, 0, 1)});
    g.NextBox();
    EXPECT_EQ(g.tmrMainChord->Period(), fast ? 375 : 750);
    ASSERT_TRUE(RunUntil([&] { return g.tmrSlideBox->Mode() != platform::Timer::Off; }));
    EXPECT_EQ(g.cnvBoxMain->Top(), 17);
    EXPECT_EQ(g.tmrSlideBox->Period(), fast ? 30 : 60);
    ASSERT_TRUE(WaitForAnswer(g));
    tqtest::ResetUi();
  }
}

TEST_F(SoundTest, InstrumentItemsTickAndNameTheChoice) {
  frmHarmonicGame& g = Game();
  tqtest::DialogResponder dialogs;
  modVars::HarmonyInst = 25;
  tqtest::ChooseMenu(*g.mnuInstOther);  // the dialog left guitar chosen
  EXPECT_TRUE(g.mnuInstGuitar->Checked());
  EXPECT_EQ(g.mnuInstOther->Text(), "Other instrument...");
  EXPECT_FALSE(g.mnuInstOther->Checked());
}

TEST_F(SoundTest, AStoredDialogInstrumentDoesNotOpenTheDialogAgain) {
  modVars::HarmonyInst = 2;
  tqtest::DialogResponder dialogs;
  frmHarmonicGame& g = Game();
  EXPECT_EQ(dialogs.Shown(), 0);
  EXPECT_EQ(g.mnuInstOther->Text(), modVars::sInstrumentList[1] + "...");
  EXPECT_TRUE(g.mnuInstOther->Checked());
}

}  // namespace

namespace {

TEST_F(SoundTest, TheLaunchersCadenceFollowsTheOpenGamesKeyAcrossReopenings) {
  frmHarmonicGame& first = Game();
  first.Close();
  frmHarmonicGame& second = Game();  // made before the closed one is deleted
  platform::ProcessEvents();         // the closed one goes now
  second.iHarmonicKey = 62;
  frmMain& m = Implicit<frmMain>::Get();
  sink.Clear();
  m.PlayMainChord(1);
  EXPECT_EQ(Started(m.notMain.Id()), (std::vector<int>{62, 66, 69}));
}

}  // namespace
