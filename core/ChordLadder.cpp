// The stream game's ladder: chords join one at a time, each staying newest for a while.

#include "core/Counts.h"
#include "core/modLookups.h"
#include "core/modVars.h"

namespace modLookups {

namespace {
using Counts::kLastChord;
}

int PlimChordPerms(int k) {
  if (k < 0 || k > kLastChord) return 6;
  return modVars::KordTones[k][3] < 20 ? 6 : 24;
}

int PlimChordFinalLevel(int k) {
  if (k > kLastChord) k = kLastChord;
  int level = 0;
  for (int i = 0; i <= k; ++i) level += PlimChordPerms(i) + 2 + (i == 0 ? -1 : 1);
  return level;
}

int PlimChordCount(int level) {
  int top = 0;
  for (int k = 0; k <= kLastChord; ++k) {
    top += PlimChordPerms(k) + 2 + (k == 0 ? -1 : 1);
    if (level <= top) return k;
  }
  return kLastChord;  // past the ladder's end every chord is in play
}

}  // namespace modLookups
