/*
 * Fills the interval game's top tens with default entries and shows the locked-round message.
 * IOHarmonicScores runs the reset when a load finds no file, so the defaults are what gets
 * written.
 */
#include "core/modInputOutputScoring.h"

#include "core/modLookupsFiles.h"
#include "core/modScores.h"
#include "platform/base/MessageBox.h"

namespace modScoring {

void ResetScores(int k) {
  if (k != 2) return;
  // Read once, so all twenty entries carry the same date.
  std::string date = modLookups::DateBreak(platform::Date::Now());
  for (std::size_t p = 0; p < 10; ++p) {
    for (std::size_t t = 0; t < 2; ++t) {
      modScores::iHarmonicLevels[t][p] = 1;
      modScores::iHarmonicScores[t][p] = 0;
      modScores::sHarmonicDates[t][p] = date;
      modScores::sHarmonicScores[t][p] = "Mr. Nobody";
    }
  }
}

void LockedLevel() {
  platform::MsgBox(std::string("You have not yet unlocked that round.") + "\r" + "\r" +
                   "Get high scores to advance to new levels!");
}

}  // namespace modScoring
