// Building the chord table: tones from the chord texts, then the four properties.

#include <cmath>
#include <string>

#include "core/Counts.h"
#include "core/modLists.h"
#include "core/modLookups.h"
#include "core/modVars.h"
#include "platform/base/Array.h"

namespace modLookups {

namespace {

constexpr platform::Array<int, 12> kSquares = {0, 1, 4, 9, 16, 25, 36, 49, 64, 81, 100, 121};

int ChromaOf(int row) {
  constexpr platform::Array<int, 9> kMajors = {1, 2, 3, 2, 3, 1, 2, 3, 1};
  if (row <= 8) return kMajors[row];
  if (row <= 12) return 4;
  if (row <= 24) return 5 + (row - 13) / 3;
  if (row <= 44) return 9 + (row - 25) / 4;
  return 14 + (row - 45) / 3;
}

int GlowOf(int row) {
  constexpr platform::Array<int, 9> kMajors = {0, 2, 1, 1, 2, 1, 0, 0, 2};
  if (row <= 8) return kMajors[row];
  if (row <= 12) return 3 + (row - 9);
  if (row <= 24) return (row - 13) % 3;
  // Four rows to a family, one per position: row 38 is family 3, position 1, which gives 8.
  if (row <= 44) {
    int family = (row - 25) / 4;  // maj7, m7, m7, maj7, half-diminished
    int position = (row - 25) % 4;
    bool major7 = family == 0 || family == 3;
    return (major7 ? 7 : 3) + position;
  }
  return (row - 45) % 3;
}

}  // namespace

void MakeChords() {
  for (int i = 0; i <= Counts::kLastChord; ++i) {
    std::string rest = modLists::sChordTexts[i];
    modVars::KordTones[i] = {0, 0, 0, 0};  // a three-note chord leaves place 3 at 0
    for (int j = 0; j <= 3; ++j) {
      auto comma = rest.find(',');
      std::string note = rest.substr(0, comma);
      modVars::KordTones[i][j] = NoteNumberFromLetter(note);
      // Stops before the cut below: npos + 1 wraps to 0, so the last note would be read again into
      // the next place and a triad would count as four notes.
      if (comma == std::string::npos) break;
      rest = rest.substr(comma + 1);
    }
  }
  MakeChordProps();
}

// Needs KordTones filled first, which is why MakeChords calls it last.
void MakeChordProps() {
  const int last = static_cast<int>(modVars::KordTones.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    const auto& t = modVars::KordTones[i];
    auto& p = modVars::KordProperties[i];
    double sum = static_cast<double>(t[0]) + t[1] + t[2] + t[3];
    int count = t[3] == 0 ? 3 : 4;
    // The mean tone in hundredths, rounded down: 60, 64, 67 give 191 / 3 * 100, stored as 6366.
    p[1] = static_cast<int>(std::floor(sum / count * 100));
    int s = 0;
    for (int j = 1; j <= 3; ++j) {
      int d = t[j] - t[0];
      // The empty fourth place lies far below the first tone; clamped to 0 it adds nothing and
      // cannot index the table with a negative number. For 60, 64, 67 the sum is 16 + 49 = 65.
      if (d < 0) d = 0;
      // The table ends at 11 semitones; wider distances are multiplied out.
      s += d < static_cast<int>(kSquares.size()) ? kSquares[d] : d * d;
    }
    p[2] = s;
    p[0] = ChromaOf(i);
    p[3] = GlowOf(i);
  }
}

}  // namespace modLookups
