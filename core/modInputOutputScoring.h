#pragma once
// Interval game score helpers that the data files use.

namespace modScoring {

// k = 2: both top tens get the default entry (level 1, score 0, today, "Mr. Nobody").
void ResetScores(int k);
// The message for a level not yet reached.
void LockedLevel();

}  // namespace modScoring
