// With TQ_SHOTS_DIR set, grabs the stream game's window in its main states to PNG files there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/games/stream/PlimTest.h"

// Plays one game at level 120 and saves four pictures: just opened, answering, launched and lost.
// The steps build on each other, so moving one changes the later pictures.
TEST_F(PlimTest, GrabsWhenAsked) {
  const char* dir = std::getenv("TQ_SHOTS_DIR");
  if (!dir) GTEST_SKIP() << "set TQ_SHOTS_DIR to a folder to grab the windows there";
  const std::string d = dir;
  frmPlimmer& w = Open(120);
  EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/stream_open.png"));
  tqtest::Click(*w.cnvNext);
  clock.Advance(2 * PlimTiming::kNoteMs);
  for (int b = 0; b < 12; ++b) TypeSlot(w, b);
  tqtest::Enter(*w.cnvChordCx[3]);
  EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/stream_answering.png"));
  tqtest::Leave(*w.cnvChordCx[3]);
  tqtest::Click(*w.cnvDefeat);
  // Box 7 starts as a copy of its slot, then entry 4 moves on by one, with 7 wrapping to 0, so
  // exactly one box is wrong.
  w.iBoxChords[7] = w.iStreamChords[7];
  w.iBoxChords[7][4] = (w.iStreamChords[7][4] + 1) % 8;
  w.iBoxChords[7][5] = w.iStreamChords[7][5];
  tqtest::Click(*w.cnvRepeat);
  // 25 note lengths: six groups of four and one more.
  clock.Advance(6 * 4 * PlimTiming::kNoteMs + PlimTiming::kNoteMs);
  EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/stream_launched.png"));
  clock.Advance(4 * PlimTiming::kNoteMs + 1000);  // box 7 differs: the replay's box side
  EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/stream_lost.png"));
}
