// The frog game from the keyboard: Return for Next or Repeat, the chord keys and, while the
// pitch circle is in view, the pitch keys of the player's map.
#include "core/modLookups.h"
#include "core/modVars.h"
#include "games/frog/frmFrundle.h"

namespace {

// The bytes of a text's first character (UTF-8): keys that share only a lead byte, as "é"
// and "è" do, are different keys.
std::string FirstCharacter(const std::string& s) {
  std::size_t n = 1;
  while (n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) ++n;
  return s.substr(0, n);
}

}  // namespace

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
      if (!modLookups::TextEquals(modVars::sPitchKeys[i], key)) continue;
      if (PitchTileDown(i) && bPitchGuessTime) PitchSelect(i);
    }
    return;
  }
  if (!Aktive()) return;
  // The lowest chord in play with that key; chords not yet in play have no key.
  const std::string typed = FirstCharacter(key);
  for (int i = 0; i <= ActualLevel(); ++i) {
    const std::string& k = modVars::sChordKeys[i];
    if (k.empty() || FirstCharacter(k) != typed) continue;
    if (i == 0 && tmrFlash->Mode() != platform::Timer::Off) TileFlash(true);
    iGuessNum = i;
    CheckAnswer();
    return;
  }
}
