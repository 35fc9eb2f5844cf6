#pragma once
// The interval game's tests: the window-test fixture, the welcome box already seen, and a
// scripted random number so that a test fixes the boxes it gets.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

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

  // Advances virtual time from timer tick to timer tick until cond holds; false when limitMs
  // passed first (nothing changes between ticks, so no moment is skipped).
  bool RunUntil(const std::function<bool()>& cond, int limitMs = 30000) {
    const std::int64_t end = clock.Now() + limitMs;
    while (!cond()) {
      std::int64_t due = clock.NextDue();
      if (due < 0 || clock.Now() >= end) return false;
      clock.Advance(std::max<std::int64_t>(1, std::min(due, end) - clock.Now()));
    }
    return true;
  }
  // The game at a level, waiting for its first box.
  frmHarmonicGame& GameAt(int level) {
    frmHarmonicGame& g = Game();
    g.ChangeLevel(level);
    return g;
  }
  // Notes started (velocity > 0) on a player, in order.
  std::vector<int> Started(int player) const {
    std::vector<int> out;
    for (const auto& e : sink.NotesOf(player))
      if (e.velocity > 0) out.push_back(e.note);
    return out;
  }
  // Waits until the box on the labelling spot awaits its answer.
  bool WaitForAnswer(frmHarmonicGame& g, int limitMs = 30000) {
    return RunUntil([&] { return g.JustWaiting(); }, limitMs);
  }
  // Waits until the box is finished and nothing moves that holds up the next one.
  bool WaitForNoBox(frmHarmonicGame& g, int limitMs = 30000) {
    return RunUntil([&] { return !g.BoxInPlay; }, limitMs);
  }

  tqtest::URLRecorder urls;

 private:
  std::deque<double> script_;
};
