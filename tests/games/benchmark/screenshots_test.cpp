// With TQ_SHOTS_DIR set, grabs the benchmark windows to PNG files there (for looking at them).
#include <cstdlib>

#include "tests/games/benchmark/BenchFixture.h"

namespace {

class BenchScreenshotTest : public BenchTest {};

TEST_F(BenchScreenshotTest, GrabsWhenAsked) {
  const char* dir = std::getenv("TQ_SHOTS_DIR");
  // Tested before the std::string is built, since building one from a null pointer is undefined
  // behaviour. A run without the variable ends here and writes no pictures.
  if (!dir) GTEST_SKIP() << "set TQ_SHOTS_DIR to a folder to grab the windows there";
  const std::string d = dir;
  frmHarmonicTest& w = Bench();
  EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/bench_open.png"));
  tqtest::TypeChar(w, "\r");
  clock.Advance(50);
  tqtest::TypeChar(w, "K");
  // The clock is moved by hand and Settle has not run yet, so the next picture shows the window
  // still between the key press and its settled state.
  clock.Advance(60);
  EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/bench_gliding.png"));
  Settle();
  EXPECT_TRUE(tqtest::GrabWindowToPng(w, d + "/bench_placed.png"));

  tqtest::ChooseMenu(*w.mnuDouble);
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
}

}  // namespace
