#pragma once
// The program's clock in milliseconds: steady time in the program, a virtual clock in tests.

#include <cstdint>
#include <functional>

namespace platform {

// Milliseconds since the clock's start (steady; never goes back).
std::int64_t ClockMs();

// Tests put a virtual clock here; an empty function restores the steady clock.
void SetClockSource(std::function<std::int64_t()> source);

}  // namespace platform
