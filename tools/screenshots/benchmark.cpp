// The benchmark windows: a run's item gliding, placed and replaced, a run's end, the results.
#include "tests/games/benchmark/Fixture.h"
#include "tools/screenshots/Shots.h"

namespace {

// Drives the benchmark window by typed keys and menu choices, grabbing it between steps, then
// stores runs in the preferences and grabs the views of the results window. Short clock advances
// stop an animation part way for a picture, while Settle lets it finish before the next key.
// ResetUi separates the two halves, so the second one starts without the first one's windows.
class BenchmarkShots : public BenchmarkTest {};

TEST_F(BenchmarkShots, RunsAndResults) {
  const std::string& d = shots::Dir();
  frmHarmonicTest& w = Bench();
  EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/bench_open.png"));
  tqtest::TypeChar(w, "\r");
  clock.Advance(50);
  tqtest::TypeChar(w, "K");
  clock.Advance(60);
  EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/bench_gliding.png"));
  Settle();
  EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/bench_placed.png"));

  tqtest::ChooseMenu(*w.mnuDouble);
  Settle();  // the placed tile goes home
  tqtest::TypeChar(w, "\r");
  Settle();
  tqtest::TypeChar(w, "E");
  Settle();
  tqtest::TypeChar(w, "F");
  Settle();
  EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/bench_double.png"));
  tqtest::TypeChar(w, "\r");
  clock.Advance(80);
  EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/bench_replacing.png"));
  Settle();

  // A whole run of two notes, then the end of it.
  tqtest::ChooseMenu(*w.mnuTwo);
  Settle();
  w.Hide();
  for (int item = 0; item < 60; ++item) {
    tqtest::TypeChar(w, "\r");
    Settle();
    tqtest::TypeChar(w, KeyOf(w.iTestNotes[0]));
    Settle();
    // Items 0 to 58 end with Return and settle. Item 59 ends with an apostrophe and is left
    // unsettled, so the 40 ms after the loop catch the end of the run before the next one follows.
    tqtest::TypeChar(w, item == 59 ? "'" : "\r");
    if (item < 59) Settle();
  }
  w.Show();
  clock.Advance(40);
  EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/bench_end_of_run.png"));
  Settle();
  EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/bench_next_run.png"));
  // This deletes the window w refers to, so w must not be used below.
  tqtest::ResetUi();

  // A player with several stored runs.
  BenchBytes b0;
  // The number after the name matches the records that follow: 3 here, 2 in b4. Change both
  // together.
  b0.Text("Somebody").Int(3);
  b0.Record("01/05/26", 0, {1, 2, 3, 2, 1, 0, 4, 2, 1, 0, 1, 3});
  b0.Record("02/11/26", 6, {3, 3, 4, 2, 3, 2, 5, 3, 2, 1, 2, 4});
  b0.Record("03/20/26", 14, {4, 5, 5, 4, 3, 3, 5, 4, 4, 3, 4, 5});
  prefs.write("TQLHarmonyBench0", b0.bytes);
  BenchBytes b4;
  b4.Text("Somebody").Int(2);
  b4.Record("01/06/26", 0, {2, 4, 6, 3, 5, 1, 8, 4, 2, 3, 1, 7});
  b4.Record("03/21/26", 14, {6, 8, 9, 7, 8, 5, 10, 7, 6, 6, 4, 9});
  prefs.write("TQLHarmonyBench4", b4.bytes);
  auto& r = platform::Implicit<frmHTestScores>::Get();
  EXPECT_TRUE(tqtest::GrabWindowToPng(r, d + "/results_snapshot.png"));
  tqtest::ChooseMenu(*r.mnuCume);
  EXPECT_TRUE(tqtest::GrabWindowToPng(r, d + "/results_cumulative.png"));
  tqtest::ChooseMenu(*r.mnuEverything);
  EXPECT_TRUE(tqtest::GrabWindowToPng(r, d + "/results_everything.png"));
}

}  // namespace
