#pragma once
// Work that must be finished while the application object still exists: threads that draw
// with the toolkit's fonts. Registered by the layers that start such work; run at the end.

#include <functional>

namespace platform {

// What is registered must be safe to run more than once (waiting for work that is done).
void AtApplicationEnd(std::function<void()> finish);
// Runs what was registered (the end of main, and of every test program); every call waits
// again, also for what was registered before an earlier call.
void FinishBeforeApplicationEnds();

}  // namespace platform
