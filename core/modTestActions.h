#pragma once
// Benchmark file actions.

namespace modTestActions {

// Appends the finished run of modHTestVars::iWhichTest to its benchmark file; returns whether
// the run is stored (a failure has been told to the player, the file is left as it was).
bool FinishHScoring();

}  // namespace modTestActions
