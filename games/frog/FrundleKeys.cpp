// The frog game from the keyboard: Return for Next or Repeat, the chord keys and, while the
// pitch circle is in view, the pitch keys of the player's map.
#include "core/modLookups.h"
#include "core/modVars.h"
#include "games/frog/frmFrundle.h"

void frmFrundle::PressKey(const std::string& key) {
  if (platform::ControlKeyDown() || platform::CommandKeyDown() || platform::OptionKeyDown()) return;
  if (key.empty()) return;
  if (key == "\r") {
    if (VerifyNextButton()) {
      if (!bGameOn)
        NewChordGame();
      else
        NextChord();
    } else if (!(cnvRepeat->Backdrop() == platform::Picture::Named("imgCheckOff"))) {
      RepeatChord();
    }
    return;
  }
  if (PitchOn()) {
    for (int i = 0; i < 12; ++i) {
      if (!modLookups::TextEquals(modVars::sPitchKeys[static_cast<std::size_t>(i)], key)) continue;
      if (PitchTileDown(i) && bPitchGuessTime) PitchSelect(i);
    }
    return;
  }
  if (!Aktive()) return;
  // The lowest chord in play with that key; chords not yet in play have no key.
  const auto code = static_cast<unsigned char>(key[0]);
  for (int i = 0; i <= ActualLevel(); ++i) {
    const std::string& k = modVars::sChordKeys[static_cast<std::size_t>(i)];
    if (k.empty() || static_cast<unsigned char>(k[0]) != code) continue;
    if (i == 0 && tmrFlash->Mode() != platform::Timer::Off) TileFlash(true);
    iGuessNum = i;
    CheckAnswer();
    return;
  }
}
