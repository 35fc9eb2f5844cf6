// The six egg buttons, the number tags and the brush, their reset between rounds, and the
// game's fixed keys.
#include <string>

#include "core/modLookups.h"
#include "core/modVars.h"
#include "games/street/frmStrazzo.h"

using platform::Picture;

// The one gate for mouse and keys. An index of -1, which iNumLit holds when no egg is selected, is
// refused here, so callers can pass it unchecked.
bool frmStrazzo::VerifyEggBut(int i) {
  if (!bStzGameOn || AnyTimersOn() || i < 0 || i > 5) return false;
  return !(cnvEggBut[i]->Backdrop() == Picture::Named("imgEggOff"));
}

bool frmStrazzo::cnvEggBut_MouseDown(int index, int, int) {
  if (!VerifyEggBut(index)) return false;
  cnvEggBut[index]->SetBackdrop(welEggDn[iEggColor[index]].Image());
  return true;
}

void frmStrazzo::cnvEggBut_MouseUp(int index, int x, int y) {
  auto* egg = cnvEggBut[index];
  // The raised picture returns before the release is checked, so the egg does not stay pressed
  // when the release is no click.
  egg->SetBackdrop(welEggUp[iEggColor[index]].Image());
  if (modLookups::CheckMouseUp(egg->Height(), egg->Width(), x, y)) EggClick(index);
}

// Progressions get purple tags, other sounds blue. The index must be 0 to 4, as the target egg has
// no tag.
void frmStrazzo::NumTag(int i, bool bLit) {
  const auto& store = bProgPop[i] ? (bLit ? welPurpNumLit[i] : welPurpNumUnlit[i])
                                  : (bLit ? welNumBlueLit[i] : welNumBlueUnlit[i]);
  cnvNumBlue[i]->SetBackdrop(store.Image());
}

void frmStrazzo::EggClick(int i) {
  if (i == 5) {
    PlayMelody();
    return;
  }
  // With no tag lit yet, tag 0 is dimmed, which changes nothing lasting. Dimming comes before
  // lighting so that a second click on the same egg leaves its tag lit.
  NumTag(iNumLit >= 0 ? iNumLit : 0, false);
  cnvBrush->SetBackdrop("imgBrushUp");
  lblMessages->SetText("Color the eggs that play the target pitch.");
  NumTag(i, true);
  iNumLit = i;
  bOneEgg[i] = true;
  PlaySdLoader(i, false);
  PlayTones();
}

bool frmStrazzo::cnvBrush_MouseDown(int, int) {
  if (iNumLit < 0) return false;
  cnvBrush->SetBackdrop("imgBrushDn");
  return true;
}

void frmStrazzo::cnvBrush_MouseUp(int x, int y) {
  cnvBrush->SetBackdrop("imgBrushUp");
  if (modLookups::CheckMouseUp(cnvBrush->Height(), cnvBrush->Width(), x, y)) EggPaint();
}

// Toggles the selected egg between 12, unpainted, and the target's colour: for pitch 4 the state
// goes 12, 4, 12.
void frmStrazzo::EggPaint() {
  if (iNumLit >= 0) {
    const int state = iEggColor[iNumLit] == 12 ? modVars::iStzCurrentPitch : 12;
    cnvEggBut[iNumLit]->SetBackdrop(welEggUp[state].Image());
    iEggColor[iNumLit] = state;
  }
  lblMessages->SetText("Click GO when you're done painting.");
}

// Returns the eggs to unpainted and drops the selection, which also disables the brush. The target
// egg takes the current pitch's colour, so a new pitch has to be chosen before this call.
void frmStrazzo::EggReset() {
  const int p = modVars::iStzCurrentPitch;
  const Picture off = Picture::Named("imgEggOff");
  cnvEggBut[5]->SetBackdrop(bStzGameOn ? welEggUp[p].Image() : off);
  iEggColor[5] = p;
  cnvBrush->SetBackdrop("imgBrushOff");
  for (std::size_t i = 0; i < 5; ++i) {
    cnvEggBut[i]->SetBackdrop(bStzGameOn ? welEggUp[12].Image() : off);
    iEggColor[i] = 12;
    cnvNumBlue[i]->SetBackdrop(welNumBlueUnlit[i].Image());
  }
  iNumLit = -1;
  if (bStzGameOn) lblMessages->SetText("Click the eggs to hear their sounds.");
}

void frmStrazzo::EggClear() {
  for (auto& list : iTonePlayEgg)
    for (auto& row : list) row = {0, 0, 0, 0};
}

void frmStrazzo::StzPressKey(const std::string& key) {
  if (key == "\r" && VerifyGoBut()) GoButton();
  if (modLookups::TextEquals(key, "w") && VerifyEggBut(5)) PlayMelody();
  // Anything but a single digit becomes 0, which, like a typed 0, falls through to the tests
  // below.
  const int n = key.size() == 1 && key[0] >= '0' && key[0] <= '9' ? key[0] - '0' : 0;
  if (n >= 1 && n <= 5) {
    if (VerifyEggBut(n - 1)) EggClick(n - 1);
    return;
  }
  if (key == "\t") {
    // The selection wraps within 0 to 4. From -1, Tab gives 0, while Shift+Tab gives -2 and so egg
    // 4.
    int m = iNumLit + (platform::ShiftKeyDown() ? -1 : 1);
    if (m < 0) m = 4;
    if (m > 4) m = 0;
    if (iNumLit >= 0) NumTag(iNumLit, false);
    if (VerifyEggBut(m)) {
      NumTag(m, true);
      iNumLit = m;
      cnvBrush->SetBackdrop("imgBrushUp");
      lblMessages->SetText("Color the eggs that play the target pitch.");
    }
    return;
  }
  if (key == " ") {
    if (VerifyEggBut(iNumLit)) EggClick(iNumLit);
    if (bStzGameOn && !bTargPlayed) PlayMelody();
    return;
  }
  namespace kc = platform::keycode;
  // The arrows are read from the keyboard's state, not from the key string.
  const bool arrow = platform::KeyIsDown(kc::Left) || platform::KeyIsDown(kc::Right) ||
                     platform::KeyIsDown(kc::Down) || platform::KeyIsDown(kc::Up);
  if (arrow && VerifyEggBut(iNumLit)) EggPaint();
}
