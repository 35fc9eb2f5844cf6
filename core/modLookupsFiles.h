#pragma once
// The file-related helpers of modLookups.

#include <string>

#include "platform/base/Date.h"

namespace modLookups {

// MM/DD/YY.
std::string DateBreak(const platform::Date& d);
// True when the benchmark file of that kind holds at least one record.
bool CheckForBenchesH(int kind);
// Rebuilds modScores::iChordTop from every record of modScores::dChordStats.
void ChordCalcHighs();

}  // namespace modLookups
