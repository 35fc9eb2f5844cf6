#pragma once
// Timers: Mode 0 off, 1 one tick, 2 repeating; Period in ms; an Action.
//
// Setting Mode 1 or 2 on a running timer does not restart it: only a change from 0 starts it.
// A Period change on a running timer starts its countdown again with the new period.
// A one-tick timer is off (Mode 0) when its Action runs, so the Action may start it again.

#include <cstdint>
#include <functional>

namespace platform {

class Window;
class TimerScheduler;

class Timer {
 public:
  static constexpr int Off = 0, Single = 1, Multiple = 2;

  // A timer of a window stops when the window closes.
  explicit Timer(Window* owner = nullptr, int periodMs = 1000, int mode = Off);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  int Mode() const { return mode_; }
  void SetMode(int mode);
  int Period() const { return period_; }
  void SetPeriod(int ms);
  // Starts the countdown again from now (when the timer runs).
  void Reset();

  std::function<void()> Action;

  // --- for the schedulers
  void Fire();  // runs one tick
  std::int64_t DueMs() const { return due_; }
  std::uint64_t Order() const { return order_; }
  // The scheduler it ran on is gone: it runs on on the current one.
  void Rehome();

 private:
  void Arm();
  void Disarm();

  Window* owner_;
  int mode_ = 0;
  int period_ = 1000;
  std::int64_t due_ = 0;
  std::uint64_t order_ = 0;
  struct Real;
  Real* real_ = nullptr;  // the toolkit timer, once it ran while no scheduler was installed
  TimerScheduler* armedIn_ = nullptr;
  bool armedReal_ = false;
  friend class Window;
  friend struct TimerAccess;
};

// Where timers run. The program runs them on the toolkit's timers; tests install a virtual
// clock (tests/support/ui) that fires due timers when the test advances time.
class TimerScheduler {
 public:
  virtual ~TimerScheduler() = default;
  virtual std::int64_t Now() = 0;
  virtual void Arm(Timer* timer) = 0;  // timer->DueMs() is set
  virtual void Disarm(Timer* timer) = 0;
};
void SetTimerScheduler(TimerScheduler* scheduler);  // nullptr: the toolkit's timers
TimerScheduler* CurrentTimerScheduler();

}  // namespace platform
