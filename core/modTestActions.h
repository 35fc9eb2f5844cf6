#pragma once
// Benchmark file actions.

namespace modTestActions {

// Appends the finished run of modHTestVars::iWhichTest to its benchmark file.
void FinishHScoring();

}  // namespace modTestActions
