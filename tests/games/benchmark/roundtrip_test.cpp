// The benchmark and its results reached from the interval game and leading back to it.
#include "games/interval/frmHarmonicGame.h"
#include "tests/games/benchmark/Fixture.h"

namespace {

using platform::Implicit;

TEST_F(BenchmarkTest, FromTheIntervalGameToTheBenchmarkAndItsResultsAndBack) {
  ASSERT_TRUE(GameIds::Show(GameIds::Interval));
  tqtest::ChooseMenu(*Implicit<frmHarmonicGame>::Get().mnuTest);
  platform::ProcessEvents();
  ASSERT_TRUE(BenchOpen());
  EXPECT_FALSE(Implicit<frmHarmonicGame>::Exists());

  // Quit in the middle of an item: a fresh interval game, nothing stored.
  frmHarmonicTest& w = Bench();
  Type(w, platform::key::Return);
  Settle();
  Type(w, KeyOf(w.iTestNotes[0]));
  const auto before = prefs.read("TQLHarmonyBench0");
  const int player = w.notIntervals.Id();  // the window is gone after Quit
  tqtest::ChooseMenu(*w.mnuQuit);
  platform::ProcessEvents();
  EXPECT_FALSE(BenchOpen());
  ASSERT_TRUE(Implicit<frmHarmonicGame>::Exists());
  EXPECT_EQ(prefs.read("TQLHarmonyBench0"), before);
  EXPECT_TRUE(sink.Sounding(player).empty());

  // A stored run: its results, then "Quit to Quarrow".
  prefs.write("TQLHarmonyBench0",
              BenchBytes().Text("Somebody").Int(1).Record("01/02/26", 3, {5, 5}).bytes);
  modVars::iNumBenchH[0] = 1;
  tqtest::ChooseMenu(*Implicit<frmHarmonicGame>::Get().mnuTest);
  platform::ProcessEvents();
  tqtest::ChooseMenu(*Bench().mnuScores);
  platform::ProcessEvents();
  ASSERT_TRUE(ResultsOpen());
  EXPECT_FALSE(BenchOpen());
  EXPECT_FALSE(Implicit<frmHarmonicGame>::Exists());
  tqtest::ChooseMenu(*Implicit<frmHTestScores>::Get().mnuQuitGame);
  platform::ProcessEvents();
  EXPECT_FALSE(ResultsOpen());
  EXPECT_TRUE(Implicit<frmHarmonicGame>::Exists());
  EXPECT_EQ(quits, 0);
}

}  // namespace
