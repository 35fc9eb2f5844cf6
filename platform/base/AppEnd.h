#pragma once
// Work that must be finished while the application object still exists: threads that draw
// with the toolkit's fonts. Registered by the layers that start such work; run at the end.

#include <functional>

namespace platform {

void AtApplicationEnd(std::function<void()> finish);
// Runs what was registered, once each (the end of main, and of every test program).
void FinishBeforeApplicationEnds();

}  // namespace platform
