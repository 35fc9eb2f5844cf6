#pragma once
// The interval game's tests: the window-test fixture, the welcome box already seen, and a
// scripted random number so that a test fixes the boxes it gets.

#include <deque>

#include "core/modScores.h"
#include "core/modVars.h"
#include "games/interval/frmHarmonicGame.h"
#include "launcher/frmMain.h"
#include "platform/base/Random.h"
#include "tests/support/game/GameTest.h"

class IntervalTest : public tqtest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    modVars::HarmonyPretestShown = true;  // no welcome unless a test asks for it
  }
  void TearDown() override {
    platform::SetRndSourceForTests({});
    GameTest::TearDown();
  }

  static frmHarmonicGame& Game() { return platform::Implicit<frmHarmonicGame>::Get(); }
  static bool GameOpen() { return platform::Implicit<frmHarmonicGame>::Exists(); }

  // The random numbers RandInt draws from, in order; Pick(value, lo, hi) is the number that
  // makes RandInt(lo, hi) give value. Once the script runs out the draws give lo.
  void ScriptRandom(std::deque<double> numbers) {
    script_ = std::move(numbers);
    platform::SetRndSourceForTests([this] {
      if (script_.empty()) return 0.0;
      double r = script_.front();
      script_.pop_front();
      return r;
    });
  }
  static double Pick(int value, int lo, int hi) { return (value - lo + 0.5) / (hi - lo + 1); }
  std::size_t RandomLeft() const { return script_.size(); }

  tqtest::URLRecorder urls;

 private:
  std::deque<double> script_;
};
