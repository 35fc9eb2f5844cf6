// Timers on the toolkit's QTimer or on an installed scheduler (the tests' virtual clock).
#include "platform/ui/Timer.h"

#include <QTimer>

#include <algorithm>

#include "platform/ui/Window.h"
#include "platform/ui/detail/Internal.h"

namespace platform {

// Arm picks the installed scheduler or the timer's own QTimer, Disarm leaves whichever of them
// holds it, and a tick from either comes in through Fire. Changes of mode, period or countdown go
// through that pair. Fire settles the mode and the next due time before it runs Action, so Action
// sees the timer as it will go on.
struct Timer::Real : QTimer {};

namespace {
TimerScheduler* g_scheduler = nullptr;
std::uint64_t g_order = 0;
}  // namespace

void SetTimerScheduler(TimerScheduler* s) {
  g_scheduler = s;
}
TimerScheduler* CurrentTimerScheduler() {
  return g_scheduler;
}

Timer::Timer(Window* owner, int periodMs, int mode) : owner_(owner) {
  period_ = std::max(0, periodMs);
  if (owner_) owner_->timers_.push_back(this);
  SetMode(mode);
}

Timer::~Timer() {
  Disarm();
  if (Real* t = real_) {
    // It may be the one whose timeout runs now.
    t->disconnect();
    t->deleteLater();
  }
  if (owner_) std::erase(owner_->timers_, this);
}

void Timer::SetMode(int mode) {
  // A value outside 0 to 2 counts as Off.
  if (mode < 0 || mode > 2) mode = 0;
  if (mode == mode_) return;
  const int old = mode_;
  mode_ = mode;
  if (mode_ == Off)
    Disarm();
  else if (old == Off)
    Arm();
  else if (armedReal_)
    real_->setSingleShot(mode_ == Single);
}

void Timer::SetPeriod(int ms) {
  ms = std::max(0, ms);
  if (ms == period_) return;
  period_ = ms;
  if (mode_ != Off) {
    Disarm();
    Arm();
  }
}

void Timer::Reset() {
  if (mode_ != Off) {
    Disarm();
    Arm();
  }
}

void Timer::Arm() {
  if (g_scheduler) {
    due_ = g_scheduler->Now() + period_;
    order_ = ++g_order;
    armedIn_ = g_scheduler;
    g_scheduler->Arm(this);
    return;
  }
  Real* t = real_;
  if (!t) {
    t = new Real;
    t->setTimerType(Qt::PreciseTimer);
    QObject::connect(t, &QTimer::timeout, [this] { Fire(); });
    real_ = t;
  }
  t->setSingleShot(mode_ == Single);
  t->start(period_);
  armedReal_ = true;
}

void Timer::Disarm() {
  if (armedIn_) {
    armedIn_->Disarm(this);
    armedIn_ = nullptr;
  }
  if (armedReal_) {
    real_->stop();
    armedReal_ = false;
  }
}

void Timer::Rehome() {
  // No Disarm here: the scheduler in armedIn_ no longer exists. The countdown starts again with
  // the full period.
  armedIn_ = nullptr;
  if (mode_ != Off) Arm();
}

namespace {
int g_ticking = 0;
}

bool InTimerTick() {
  return g_ticking > 0;
}

void Timer::Fire() {
  if (mode_ == Off) return;
  if (mode_ == Single) {
    mode_ = Off;
    if (armedIn_) armedIn_ = nullptr;  // the scheduler has let it go
    armedReal_ = false;
  } else if (armedIn_) {
    // Counts from the last due time, not from now, so late ticks do not add up: due at 1000 with
    // period 100, the next is 1100 even if this one ran at 1030. Period 0 still moves on by 1.
    due_ += std::max(period_, 1);
    order_ = ++g_order;
    armedIn_->Arm(this);
  } else if (armedReal_) {
    if (!real_->isActive()) real_->start(period_);
  }
  if (!Action) return;
  ++g_ticking;
  struct Done {
    ~Done() { --g_ticking; }
  } done;
  Call(owner_, Action);
}

}  // namespace platform
