// Playback: the tick at each speed, Stop and Play again, the preview of one box, and the
// speed items with their marks and the saved preferences.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/modInputOutput.h"
#include "tests/games/stream/Fixture.h"

TEST_F(StreamTest, EachSpeedTicksAtItsPeriodAndIsSaved) {
  struct Case {
    int item, period;
  };
  for (const Case c : {Case{0, 450}, Case{1, 600}, Case{2, 300}}) {
    SCOPED_TRACE(c.item);
    frmPlimmer& w = Open(0);
    tqtest::ChooseMenu(*w.mnuPlimSpeed[c.item]);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w.mnuPlimSpeed[i]->Checked(), i == c.item);
    EXPECT_EQ(w.tmrNote->Period(), c.period);
    modVars::iPlimSpeed = -1;
    modInputOutput::IOPrefs(false);
    EXPECT_EQ(modVars::iPlimSpeed, c.item);
    // The second chord starts four ticks after the first, which sounds at once.
    const auto t0 = clock.Now();
    tqtest::Click(*w.cnvNext);
    clock.Advance(4 * c.period - 1);
    EXPECT_EQ(w.iStreamCycle, 0);
    clock.Advance(1);
    EXPECT_EQ(w.iStreamCycle, 1);
    EXPECT_EQ(NoteOns(w, t0).front().timeMs, t0);
    EXPECT_EQ(NoteOns(w, t0 + 4 * c.period).front().timeMs, t0 + 4 * c.period);
    tqtest::ResetUi();
  }
}

TEST_F(StreamTest, ASpeedChangeMidStreamIsRefusedAndBetweenPlaysWorks) {
  frmPlimmer& w = Open(0);
  tqtest::Click(*w.cnvNext);
  tqtest::ChooseMenu(*w.mnuPlimSpeed[2]);
  ASSERT_EQ(messages.count(), 1u);
  EXPECT_EQ(messages.last().text, "You cannot change plims mid-stream.");
  EXPECT_EQ(messages.last().title, "Plimmer");
  EXPECT_EQ(messages.last().icon, platform::MsgIcon::Stop);
  EXPECT_TRUE(w.mnuPlimSpeed[0]->Checked());
  EXPECT_EQ(w.tmrNote->Period(), 450);
  tqtest::Click(*w.cnvNext);  // stopped, the game goes on
  tqtest::ChooseMenu(*w.mnuPlimSpeed[1]);
  EXPECT_EQ(w.tmrNote->Period(), 600);
  EXPECT_TRUE(w.bGameActive);
}

TEST_F(StreamTest, StopEndsTheWholeChordAndPlayStartsTheSameStreamAgain) {
  frmPlimmer& w = Open(0);
  tqtest::Click(*w.cnvNext);
  clock.Advance(4 * 450 + 450);  // into slot 1
  const auto stream = w.iStreamChords;
  tqtest::TypeKey(w, platform::key::Return);
  EXPECT_FALSE(w.bStreamOn);
  EXPECT_EQ(w.lblStream->Text(), "Play");
  EXPECT_EQ(w.iStreamCycle, -1);
  // Every note of the chord's table row is ended, sounded or not.
  const auto& all = sink.NotesOf(w.notNotes.Id());
  for (int n : {60, 64, 67}) {
    auto last = std::find_if(all.rbegin(), all.rend(), [n](const auto& e) { return e.note == n; });
    ASSERT_NE(last, all.rend());
    EXPECT_EQ(last->velocity, 0) << n;
  }
  const auto t = clock.Now();
  tqtest::TypeKey(w, platform::key::Return);
  EXPECT_EQ(w.iStreamChords, stream);
  EXPECT_EQ(w.iStreamCycle, 0);
  EXPECT_EQ(NoteOns(w, t).front().timeMs, t);
}

TEST_F(StreamTest, APreviewPlaysTheCurrentBoxAndHoldsAThreeNoteChordsLastNoteToItsEnd) {
  frmPlimmer& w = Open(0);
  tqtest::Click(*w.cnvNext);
  tqtest::Click(*w.cnvNext);
  // Box 0 as a broken slot holding chord 0 in the order 2, 1, 0.
  w.iStreamChords[0] = {{2, 1, 0, -1}, 0, -1};
  w.iBoxChords[0] = {{2, 1, 0, -1}, 0, -1};
  w.SwitchBox(0);
  ASSERT_TRUE(w.cnvSpk->Visible());
  clock.Advance(10);
  const auto t = clock.Now();
  tqtest::Click(*w.cnvSpk);
  clock.Advance(5 * 450);
  std::vector<std::pair<int, int>> got;  // (tick, note; negative: ended), from the first
  for (const auto& e : sink.NotesOf(w.notNotes.Id()))
    if (e.timeMs >= t && (e.velocity > 0 || !got.empty()))
      got.push_back({static_cast<int>((e.timeMs - t) / 450), e.velocity ? e.note : -e.note});
  // The third note is held over tick 3 and ended by the closing tick.
  const std::vector<std::pair<int, int>> want = {{0, 67},  {1, -67}, {1, 64},
                                                 {2, -64}, {2, 60},  {4, -60}};
  EXPECT_EQ(got, want);
  EXPECT_EQ(w.tmrNote->Mode(), 0);
  EXPECT_EQ(w.lblStream->Text(), "Play");
}

TEST_F(StreamTest, APreviewOfAHalfTypedBoxSoundsAndEndsTheTypedNotes) {
  frmPlimmer& w = Open(80);
  tqtest::Click(*w.cnvNext);
  tqtest::Click(*w.cnvNext);
  w.iStreamChords[0] = {{0, 1, 2, 3}, 9, -1};  // G4, B4, D5, F5
  tqtest::Click(*w.cnvChordCx[9]);
  w.SwitchBox(0);
  for (int pc : {7, 11, 1}) tqtest::TypeText(w, modVars::sPitchKeys[pc]);
  ASSERT_EQ(w.iBoxChords[0].kind, -3);  // C#5 typed where D5 sounds, one note to go
  clock.Advance(10);
  const auto t = clock.Now();
  tqtest::Click(*w.cnvSpk);
  clock.Advance(5 * 450);
  std::vector<int> on;
  for (const auto& e : NoteOns(w, t)) on.push_back(e.note);
  EXPECT_EQ(on, (std::vector<int>{67, 71, 73}));
  // The held C#5 ends with the preview.
  EXPECT_TRUE(sink.Sounding(w.notNotes.Id()).empty());
}

TEST_F(StreamTest, NoNoteIsLeftSoundingAfterAPreviewOrALossReplay) {
  struct Case {
    const char* what;
    frmPlimmer::Row slot, box;
  };
  // Chord 0 is C4,E4,G4, chord 1 C4,F4,A4, chord 9 G4,B4,D5,F5.
  const Case previews[] = {
      {"three-note broken chord", {{2, 1, 0, -1}, 0, -1}, {{2, 1, 0, -1}, 0, -1}},
      {"four-note broken chord", {{3, 1, 0, 2}, 9, -1}, {{3, 1, 0, 2}, 9, -1}},
      {"block chord", {{0, 1, 2, -1}, 0, 1}, {{0, 1, 2, -1}, 0, 1}},
      {"typed notes short of four", {{0, 1, 2, 3}, 9, -1}, {{67, 71, 73, 0}, -1, -2}},
  };
  for (const Case& c : previews) {
    SCOPED_TRACE(c.what);
    frmPlimmer& w = Open(1105);
    tqtest::Click(*w.cnvNext);
    tqtest::Click(*w.cnvNext);
    w.iStreamChords[0] = c.slot;
    w.iBoxChords[0] = c.box;
    w.SwitchBox(0);
    tqtest::Click(*w.cnvSpk);
    ASSERT_FALSE(sink.Sounding(w.notNotes.Id()).empty());
    clock.Advance(5 * Period(0));
    EXPECT_EQ(w.tmrNote->Mode(), 0);
    EXPECT_TRUE(sink.Sounding(w.notNotes.Id()).empty());
    tqtest::ResetUi();
  }
  // A loss at slot 0: the replay's last step sounds the box's side for its second, then ends it.
  const Case losses[] = {
      {"block slot", {{0, 1, 2, -1}, 1, 1}, {{0, 1, 2, -1}, 0, 1}},
      {"broken slot", {{2, 1, 0, -1}, 0, -1}, {{0, 1, 2, -1}, 0, -1}},
  };
  for (bool playAgain : {false, true}) {
    for (const Case& c : losses) {
      SCOPED_TRACE(std::string(c.what) + (playAgain ? ", played again" : ""));
      frmPlimmer& w = Open(1105);
      tqtest::Click(*w.cnvNext);
      tqtest::Click(*w.cnvNext);
      w.iStreamChords.fill({{0, 1, 2, -1}, 0, 1});
      w.iBoxChords.fill({{0, 1, 2, -1}, 0, 1});
      w.iStreamChords[0] = c.slot;
      w.iBoxChords[0] = c.box;
      const auto lossAt = clock.Now();
      w.LaunchPlims();
      ASSERT_NE(w.tmrLose->Mode(), 0);
      clock.Advance(5 * stream::timing::kLoseStepMs);
      EXPECT_EQ(w.tmrLose->Mode(), 0);
      const auto boxSide = sink.Sounding(w.notNotes.Id());
      EXPECT_FALSE(boxSide.empty());
      if (!playAgain) {
        clock.Advance(stream::timing::kLoseStepMs);
        EXPECT_TRUE(sink.Sounding(w.notNotes.Id()).empty());
      } else {
        // Play within that second ends the box's side at once; nothing of it is ended later,
        // so no note of the new stream is cut.
        clock.Advance(stream::timing::kLoseStepMs / 2);
        sink.Clear();
        tqtest::TypeKey(w, platform::key::Return);
        ASSERT_TRUE(w.bStreamOn);
        const auto& events = sink.NotesOf(w.notNotes.Id());
        for (int n : boxSide) {
          const auto off = std::find_if(events.begin(), events.end(), [n](const auto& e) {
            return e.note == n && e.velocity == 0;
          });
          const auto on = std::find_if(events.begin(), events.end(), [n](const auto& e) {
            return e.note == n && e.velocity > 0;
          });
          EXPECT_TRUE(off != events.end() && off < on) << n;
        }
        clock.Advance(stream::timing::kLoseStepMs / 2);
        for (const auto& e : sink.NotesOf(w.notNotes.Id()))
          EXPECT_NE(e.timeMs, lossAt + 6 * stream::timing::kLoseStepMs) << e.note;
      }
      tqtest::ResetUi();
    }
  }
}
