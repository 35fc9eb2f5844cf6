// The launch: the loss at the first difference with its replay, what passes the comparison,
// and boxes that hold nothing to compare.
#include <gtest/gtest.h>

#include "tests/games/stream/Fixture.h"

using platform::Picture;

namespace {

constexpr int kTick = stream::timing::kNoteMs;

// A stream of chord 0 alone, every slot a block chord but slot s, which plays `row`.
void StreamOfBlocks(frmPlimmer& w, int s, const frmPlimmer::Row& row) {
  for (auto& r : w.iStreamChords) r = {{0, 1, 2, -1}, 0, 1};
  w.iStreamChords[s] = row;
}

}  // namespace

TEST_F(StreamTest, TheFirstDifferenceCapsizesTheVesselAndReplaysBothSides) {
  frmPlimmer& w = Open(8);  // chords 0 and 1 in play
  tqtest::Click(*w.cnvNext);
  tqtest::Click(*w.cnvNext);
  StreamOfBlocks(w, 6, {{0, 1, 2, -1}, 1, 1});  // slot 6 plays chord 1 (C4, F4, A4)
  for (int b = 0; b < 25; ++b) tqtest::Click(*w.cnvChordCx[0]);  // box 6 answers chord 0
  ASSERT_TRUE(w.cnvRepeat->Backdrop() == Picture::Named("imgCheckUp"));
  const auto vesselFigure = w.iPlimAnimal[1];
  tqtest::TypeKey(w, platform::key::Return, platform::mod::Shift);
  ASSERT_TRUE(w.bLaunch);
  const auto t0 = clock.Now();
  clock.Advance(6 * 4 * kTick);  // slot 6's first tick finds it
  EXPECT_FALSE(w.bGameActive);
  EXPECT_FALSE(w.bStreamOn);
  EXPECT_EQ(w.lblStream->Text(), "Play");
  EXPECT_TRUE(w.cnvPlim[1]->Backdrop() == Picture::Named("imgPlimCap"));
  EXPECT_NE(w.cnvPlim[1]->Backdrop(), w.welPlimA[vesselFigure].Image());
  EXPECT_TRUE(w.lblBlort[0]->Visible());
  EXPECT_EQ(w.lblBlort[1]->Text(), "NO!");
  EXPECT_TRUE(w.recLoser[0]->Visible());
  EXPECT_FALSE(w.lblMessages->Visible());
  EXPECT_TRUE(w.cnvLose->Backdrop() == w.welChord[1].Image());
  // Stream, box, stream, box, stream, box, a second apart; then the game is lost.
  const auto lossAt = t0 + 6 * 4 * kTick;
  // Cancel, Play and the level keys during the replay: only the level moves.
  tqtest::Click(*w.cnvReset);
  tqtest::Click(*w.cnvNext);
  EXPECT_EQ(w.tmrLose->Mode(), platform::Timer::Multiple);
  EXPECT_TRUE(w.lblBlort[0]->Visible());
  tqtest::Click(*w.cnvArrowNav[0]);
  EXPECT_EQ(w.iPlimCurrentLevel, 7);
  clock.Advance(5000);
  std::vector<std::pair<int, int>> steps;  // (second, lowest note started)
  for (const auto& e : NoteOns(w, lossAt)) {
    const int sec = static_cast<int>((e.timeMs - lossAt) / 1000);
    if (steps.empty() || steps.back().first != sec) steps.push_back({sec, e.note});
  }
  const std::vector<std::pair<int, int>> want = {{0, 60}, {1, 60}, {2, 60},
                                                 {3, 60}, {4, 60}, {5, 60}};
  EXPECT_EQ(steps, want);
  std::vector<int> firstStep;
  for (const auto& e : NoteOns(w, lossAt))
    if (e.timeMs == lossAt) firstStep.push_back(e.note);
  // The stream's tick that found it, then the replay's first step: the stream's chord 1.
  EXPECT_EQ(firstStep, (std::vector<int>{60, 65, 69, 60, 65, 69}));
  EXPECT_EQ(w.tmrLose->Mode(), 0);
  EXPECT_TRUE(w.lblMessages->Visible());
  EXPECT_EQ(w.lblMessages->Text(), "click Cancel Game to restart");
  EXPECT_FALSE(w.recLoser[0]->Visible());
  EXPECT_FALSE(w.lblBlort[1]->Visible());
  EXPECT_EQ(modVars::iPlimLevel, 8);  // nothing saved of a loss
  // Cancel now brings the vessels home with new figures dealt.
  tqtest::Click(*w.cnvReset);
  EXPECT_EQ(w.cnvPlim[1]->Left(), 20);
  EXPECT_FALSE(w.cnvPlim[1]->Backdrop() == Picture::Named("imgPlimCap"));
}

TEST_F(StreamTest, WhatTheLaunchedComparisonPassesAndWhatItDoesNot) {
  struct Case {
    const char* what;
    frmPlimmer::Row stream, box;
    bool wins;
  };
  // Chord 7 is G4,B4,D5 and chord 9 G4,B4,D5,F5; chord 4 is D4,G4,B4.
  const Case cases[] = {
      {"block, right chord, any dots", {{0, 1, 2, -1}, 7, 1}, {{2, 1, 0, -1}, 7, 1}, true},
      {"block, wrong chord", {{0, 1, 2, -1}, 7, 1}, {{0, 1, 2, -1}, 4, 1}, false},
      {"broken, other chord, a note short", {{1, 2, 0, -1}, 4, -1}, {{0, 1, -1, -1}, 7, -1}, false},
      {"broken, other chord, every step the same note",
       {{0, 1, 2, -1}, 7, -1},
       {{0, 1, 2, 3}, 9, -1},
       true},
      {"broken, typed notes", {{2, 0, 1, -1}, 7, -1}, {{74, 67, 71, 0}, -1, -2}, true},
      {"broken, typed short", {{2, 0, 1, -1}, 7, -1}, {{74, 67, 0, 0}, -1, -2}, false},
      // A three-note chord for a four-note one has no tone at the fourth step.
      {"four-note slot, three-note box", {{0, 1, 2, 3}, 9, -1}, {{0, 1, 2, -1}, 7, -1}, false},
      // An empty box is no answer, whatever its chord column still holds.
      {"empty box", {{0, 1, 2, -1}, 0, 1}, {{0, 0, 0, 0}, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    frmPlimmer& w = Open(1105);
    tqtest::Click(*w.cnvNext);
    tqtest::Click(*w.cnvNext);
    StreamOfBlocks(w, 0, c.stream);
    w.iBoxChords.fill({{0, 1, 2, -1}, 0, 1});
    w.iBoxChords[0] = c.box;
    w.LaunchPlims();
    clock.Advance(25 * 4 * kTick);
    EXPECT_EQ(w.lblMessages->Text() != "click Cancel Game to restart", c.wins);
    tqtest::ResetUi();
  }
}

TEST_F(StreamTest, ABlockSlotIsJudgedByTheNotesItsAnswerSounds) {
  struct Case {
    const char* what;
    int stream;  // the block slot's chord
    int answer;  // the palette chord placed, or -1: the stream's notes typed by the pitch keys
    int off;     // a chord switched off before the game, or -1
    bool wins;
  };
  // Rows 69 and 72, 71 and 74 hold the same notes; 70 (A#4,C#4,F#5) and 73 (Bb3,Db4,Gb4)
  // share only their pitch classes, in order.
  const Case cases[] = {
      {"the twin from the palette", 72, 69, -1, true},
      {"the other twin from the palette", 74, 71, -1, true},
      {"typed for the later twin", 72, -1, -1, true},
      {"typed for the other later twin", 74, -1, -1, true},
      {"typed where an earlier row has the same pitch classes", 73, -1, -1, true},
      {"typed with the earlier twin switched off", 72, -1, 69, true},
      {"same pitch classes, other notes", 73, 70, -1, false},
      {"another chord", 72, 71, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    frmPlimmer& w = Open(1105);
    if (c.off >= 0) tqtest::Click(*w.cnvChordCx[c.off]);
    tqtest::Click(*w.cnvNext);
    tqtest::Click(*w.cnvNext);
    StreamOfBlocks(w, 0, {{0, 1, 2, -1}, c.stream, 1});
    if (c.answer >= 0)
      tqtest::Click(*w.cnvChordCx[c.answer]);
    else
      TypeSlot(w, 0);
    EXPECT_EQ(w.iBoxChords[0].kind, 1);
    for (std::size_t b = 1; b < 25; ++b) w.iBoxChords[b] = {{0, 1, 2, -1}, 0, 1};
    w.LaunchPlims();
    clock.Advance(25 * 4 * kTick);
    EXPECT_EQ(w.lblMessages->Text() != "click Cancel Game to restart", c.wins);
    tqtest::ResetUi();
  }
}

TEST_F(StreamTest, AnEmptyBoxReplaysSilenceAndShowsTheBlankNote) {
  frmPlimmer& w = Open(0);
  tqtest::Click(*w.cnvNext);
  tqtest::Click(*w.cnvNext);
  StreamOfBlocks(w, 0, {{2, 1, 0, -1}, 0, -1});
  clock.Advance(10);
  const auto t = clock.Now();
  tqtest::TypeKey(w, platform::key::Return, platform::mod::Shift);  // launched with boxes empty
  EXPECT_TRUE(w.cnvPlim[0]->Backdrop() == Picture::Named("imgPlimCap"));
  EXPECT_EQ(w.iLoseChord[0].tones[0], 67);
  EXPECT_EQ(w.iLoseChord[1].tones[0], -1);
  clock.Advance(1000);
  EXPECT_TRUE(w.cnvLose->Backdrop() == Picture::Named("imgChordPitch12"));
  clock.Advance(5000);
  for (const auto& e : NoteOns(w, t)) EXPECT_EQ(e.note, 67);
  EXPECT_EQ(messages.count(), 0u);
}

TEST_F(StreamTest, ShiftReturnWithoutAGameStartsTheStreamAndDuringALossReplayDoesNothing) {
  frmPlimmer& w = Open(0);
  tqtest::TypeKey(w, platform::key::Return, platform::mod::Shift);
  EXPECT_TRUE(w.bGameActive);
  EXPECT_TRUE(w.bStreamOn);
  EXPECT_FALSE(w.bLaunch);
  EXPECT_TRUE(w.cnvNext->Backdrop() == Picture::Named("imgNoteButUp"));
  // Lose at once, then Shift+Return while the replay runs.
  tqtest::Click(*w.cnvNext);
  StreamOfBlocks(w, 0, {{2, 1, 0, -1}, 0, -1});
  tqtest::TypeKey(w, platform::key::Return, platform::mod::Shift);
  ASSERT_NE(w.tmrLose->Mode(), 0);
  tqtest::TypeKey(w, platform::key::Return, platform::mod::Shift);
  EXPECT_FALSE(w.bLaunch);
  clock.Advance(6000);
  tqtest::TypeKey(w, platform::key::Return);  // Play works after the replay
  EXPECT_TRUE(w.bStreamOn);
  EXPECT_TRUE(w.bGameActive);
}

TEST_F(StreamTest, AWinWithAChordSwitchedOffKeepsTheLevelAndTheAnswers) {
  frmPlimmer& w = Open(8);
  tqtest::Click(*w.cnvChordCx[1]);  // chord 1 off: a custom game of chord 0
  tqtest::Click(*w.cnvNext);
  tqtest::Click(*w.cnvNext);
  w.iBoxChords = w.iStreamChords;
  w.LaunchPlims();
  clock.Advance(25 * 4 * kTick);
  EXPECT_EQ(w.lblMessages->Text(), "Hooray!\rYou made it!");
  EXPECT_EQ(w.lblStream->Text(), "Restart");
  EXPECT_EQ(w.iPlimCurrentLevel, 8);
  EXPECT_EQ(w.iBoxChords, w.iStreamChords);
  EXPECT_GT(w.cnvPlim[4]->Left(), 700);  // the vessels stay where they ended
  // The next Play composes a new game.
  tqtest::Click(*w.cnvNext);
  EXPECT_TRUE(w.bGameActive);
  EXPECT_EQ(w.iBoxChords[0].kind, 0);
}
