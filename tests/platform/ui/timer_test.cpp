// Timers on the virtual clock.
#include <gtest/gtest.h>

#include "platform/base/Clock.h"
#include "tests/support/ui/UiTest.h"

using platform::Timer;

namespace {

// Drives timers with a virtual clock, so every firing time is exact and no test waits. The
// fixture's timer starts switched off and records the clock's time at each firing; tests arm it
// with SetMode, move time with Advance and compare the recorded times. Advance stops at each due
// moment on the way, so actions see that moment and not the end of the jump.
struct TimerTest : ::testing::Test {
  tqtest::VirtualClock clock;
  std::vector<std::int64_t> fired;
  // Declared after the clock, so it is built with the virtual clock in place and destroyed before
  // the clock goes.
  Timer t{nullptr, 100};
  TimerTest() {
    t.Action = [this] { fired.push_back(clock.Now()); };
  }
};

TEST_F(TimerTest, OneTickFiresOnceAndTurnsOff) {
  t.SetMode(Timer::Single);
  clock.Advance(99);
  EXPECT_TRUE(fired.empty());
  clock.Advance(500);
  EXPECT_EQ(fired, (std::vector<std::int64_t>{100}));
  EXPECT_EQ(t.Mode(), Timer::Off);
}

TEST_F(TimerTest, RepeatingFiresAtEachPeriodWithinOneAdvance) {
  t.SetMode(Timer::Multiple);
  // The jump to 350 contains three due times, and the remaining 50 count towards the next tick.
  clock.Advance(350);
  EXPECT_EQ(fired, (std::vector<std::int64_t>{100, 200, 300}));
  EXPECT_EQ(platform::ClockMs(), 350);
}

TEST_F(TimerTest, ModeSetAgainWhileRunningDoesNotRestart) {
  t.SetMode(Timer::Multiple);
  clock.Advance(60);
  t.SetMode(Timer::Multiple);
  t.SetMode(Timer::Single);  // 2 -> 1 keeps the countdown too
  // 60 and 40 add up to the original period of 100, so the tick comes on time only if neither
  // SetMode call restarted the countdown.
  clock.Advance(40);
  EXPECT_EQ(fired, (std::vector<std::int64_t>{100}));
  clock.Advance(500);
  EXPECT_EQ(fired.size(), 1u);  // now a one-tick timer
}

TEST_F(TimerTest, OffThenOnRestartsFromNow) {
  t.SetMode(Timer::Single);
  clock.Advance(60);
  t.SetMode(Timer::Off);
  t.SetMode(Timer::Single);
  // Switched on again at 60, the timer is due at 160: 99 more reaches 159 with nothing fired, and
  // the last 1 fires it.
  clock.Advance(99);
  EXPECT_TRUE(fired.empty());
  clock.Advance(1);
  EXPECT_EQ(fired, (std::vector<std::int64_t>{160}));
}

TEST_F(TimerTest, PeriodChangeRestartsCountdownWithNewPeriod) {
  t.SetMode(Timer::Multiple);
  clock.Advance(150);  // fired at 100
  // At 150 the countdown starts over with the new period, giving 180 and 210; the old schedule
  // would have fired at 200.
  t.SetPeriod(30);
  clock.Advance(70);
  EXPECT_EQ(fired, (std::vector<std::int64_t>{100, 180, 210}));
}

TEST_F(TimerTest, OneTickActionMayStartItAgain) {
  int n = 0;
  t.Action = [&] {
    fired.push_back(clock.Now());
    // Unlike setting the mode of a running timer, this must begin a new countdown. The third tick
    // does not arm it again, so nothing follows 300.
    if (++n < 3) t.SetMode(Timer::Single);
  };
  t.SetMode(Timer::Single);
  clock.Advance(1000);
  EXPECT_EQ(fired, (std::vector<std::int64_t>{100, 200, 300}));
}

TEST_F(TimerTest, ZeroPeriodRunsAtNextTurnWithoutTime) {
  t.SetPeriod(0);
  t.SetMode(Timer::Single);
  EXPECT_TRUE(fired.empty());
  // Runs what is due without moving the clock, hence the firing time 0.
  clock.RunPending();
  EXPECT_EQ(fired, (std::vector<std::int64_t>{0}));
}

TEST_F(TimerTest, TimersFireInDueOrderThenArmingOrder) {
  std::string order;
  Timer a(nullptr, 50), b(nullptr, 50), c(nullptr, 20);
  a.Action = [&] { order += 'a'; };
  b.Action = [&] { order += 'b'; };
  c.Action = [&] { order += 'c'; };
  // Timers b and a are both due at 50, and b is armed first although it was created second; c is
  // due at 20 and precedes both.
  b.SetMode(Timer::Single);
  a.SetMode(Timer::Single);
  c.SetMode(Timer::Single);
  clock.Advance(100);
  EXPECT_EQ(order, "cba");
}

TEST_F(TimerTest, ActionStoppingAnotherTimerKeepsItFromFiring) {
  Timer other(nullptr, 100);
  int otherFired = 0;
  other.Action = [&] { ++otherFired; };
  t.Action = [&] { other.SetMode(Timer::Off); };
  // Both timers are due at 100 and t is armed first, so its action switches the other off at the
  // very moment that one was due.
  t.SetMode(Timer::Single);
  other.SetMode(Timer::Single);
  clock.Advance(200);
  EXPECT_EQ(otherFired, 0);
}

}  // namespace
