#pragma once
// One row of the chord table, read from the module arrays that hold it.

#include "core/modVars.h"
#include "platform/base/Array.h"

struct Kord {
  int index = 0;

  // Note numbers in the order the chord is spelled; place 3 is 0 for a three-note chord.
  const platform::Array<int, 4>& Tones() const { return modVars::KordTones[index]; }
  int Chroma() const { return modVars::KordProperties[index][0]; }     // chord identity 1..23
  int Height() const { return modVars::KordProperties[index][1]; }     // mean pitch x 100
  int Structure() const { return modVars::KordProperties[index][2]; }  // sum of squared spans
  int Glow() const { return modVars::KordProperties[index][3]; }       // shape class 0..10
  bool IsTriad() const { return modVars::KordTones[index][3] == 0; }
};
