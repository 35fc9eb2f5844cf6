/*
 * Counts milliseconds from static initialisation on a steady clock, which changes to the system
 * time do not affect, unless SetClockSource has put another source in its place; an empty function
 * restores the clock.
 */
#include "platform/base/Clock.h"

#include <chrono>

namespace platform {
namespace {
std::function<std::int64_t()>& source() {
  static std::function<std::int64_t()> s;
  return s;
}
const auto kStart = std::chrono::steady_clock::now();
}  // namespace

std::int64_t ClockMs() {
  if (source()) return source()();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               kStart)
      .count();
}

void SetClockSource(std::function<std::int64_t()> s) {
  source() = std::move(s);
}

}  // namespace platform
