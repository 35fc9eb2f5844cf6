// The stream game's window in its main states.
#include <gtest/gtest.h>

#include <string>

#include "tests/games/stream/Fixture.h"
#include "tools/screenshots/Shots.h"

class StreamShots : public StreamTest {};

TEST_F(StreamShots, MainStates) {
  const std::string& d = shots::Dir();
  frmPlimmer& w = Open(120);
  EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/stream_open.png"));
  tqtest::Click(*w.cnvNext);
  clock.Advance(2 * stream::timing::kNoteMs);
  for (int b = 0; b < 12; ++b) TypeSlot(w, b);
  tqtest::Enter(*w.cnvChordCx[3]);
  EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/stream_answering.png"));
  tqtest::Leave(*w.cnvChordCx[3]);
  tqtest::Click(*w.cnvDefeat);
  w.iBoxChords[7] = w.iStreamChords[7];
  w.iBoxChords[7].chord = (w.iStreamChords[7].chord + 1) % 8;
  w.iBoxChords[7].kind = w.iStreamChords[7].kind;
  tqtest::Click(*w.cnvRepeat);
  clock.Advance(6 * 4 * stream::timing::kNoteMs + stream::timing::kNoteMs);
  EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/stream_launched.png"));
  clock.Advance(4 * stream::timing::kNoteMs + 1000);  // box 7 differs: the replay's box side
  EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/stream_lost.png"));
}

// A stream won at the last level, every box answered by the pitch keys, with rows 72 and 74
// (spelled twins of rows 69 and 71) among its chords. One chord switched off makes it a
// custom game, whose win keeps the answers on the board.
TEST_F(StreamShots, AWonTypedStream) {
  frmPlimmer& w = Open(1105);
  tqtest::Click(*w.cnvChordCx[0]);
  auto wanted = [&w] {
    bool has72 = false, has74 = false, block = false;
    for (const auto& r : w.iStreamChords) {
      has72 = has72 || r.chord == 72;
      has74 = has74 || r.chord == 74;
      block = block || ((r.chord == 72 || r.chord == 74) && r.kind == 1);
    }
    return has72 && has74 && block;
  };
  for (int tries = 0; tries < 5000; ++tries) {
    tqtest::Click(*w.cnvNext);
    tqtest::Click(*w.cnvNext);
    if (wanted()) break;
    tqtest::Click(*w.cnvReset);
  }
  ASSERT_TRUE(wanted());
  for (int b = 0; b < frmPlimmer::kSlots; ++b) TypeSlot(w, b);
  tqtest::Click(*w.cnvRepeat);
  clock.Advance(25 * 4 * stream::timing::kNoteMs);
  ASSERT_EQ(w.lblMessages->Text(), "Hooray!\rYou made it!");
  EXPECT_TRUE(tqtest::GrabWindowToPng(w, shots::Dir() + "/stream_won.png"));
}
