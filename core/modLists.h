#pragma once
// Built-in lists: chord texts, instrument names and the default key maps.

#include "core/Counts.h"
#include "platform/base/Array.h"

namespace modLists {

// The 75 chords in unlocking order, as written note names joined by ",".
extern const platform::Array<const char*, Counts::kChords> sChordTexts;
// The 76 instrument names by list index (instrument number = index + 1).
extern const platform::Array<const char*, Counts::kInstruments> sInstrumentNames;

// Overwrites modVars::sPitchKeys and modVars::sChordKeys with the default keys.
void MakeChordKeys();

}  // namespace modLists
