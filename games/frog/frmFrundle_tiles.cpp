// The 75 chord tiles (those in play shown), the glow under the mouse and its blink over tile 0,
// and the answer display with its four note tiles.
#include <algorithm>

#include "core/Counts.h"
#include "core/modLookups.h"
#include "core/modVars.h"
#include "games/frog/frmFrundle.h"

using platform::Picture;

void frmFrundle::TileReset() {
  // -1 marks that no chord is being asked.
  KordPlaying[4] = -1;
  cnvTileGlow->Move(cnvChord[0]->Left(), cnvChord[0]->Top());
  for (int i = 0; i < Counts::kChords; ++i) {
    auto* t = cnvChord[i];
    // The level itself is included, so level 3 shows the four tiles 0 to 3.
    const bool shown = i <= ActualLevel();
    t->SetBackdrop(shown ? welChord[i].Image() : Picture::Named("imgTileBlank"));
    t->SetVisible(shown);
  }
}

void frmFrundle::cnvChord_MouseEnter(int index) {
  if (!Aktive() || bPitchRaise || !TileShowsChord(index)) return;
  // The blink and the hover share one glow tile. The blink is stopped first, or its next tick
  // would hide the glow again.
  if (index == 0 && tmrFlash->Mode() != platform::Timer::Off) TileFlash(true);
  const auto* t = cnvChord[index];
  const int glow = std::clamp(modVars::KordProperties[index][3], 0, 10);
  cnvTileGlow->SetBackdrop(welTileGlow[glow].Image());
  cnvTileGlow->Move(t->Left(), t->Top());
  cnvTileGlow->SetVisible(true);
  ChordComponentShow(index);
}

void frmFrundle::cnvChord_MouseExit(int) {
  if (bPitchRaise) return;
  // While the blink runs, the glow belongs to its timer and is left alone.
  if (tmrFlash->Mode() == platform::Timer::Off) cnvTileGlow->SetVisible(false);
  PitchSwap(false, true);
}

bool frmFrundle::cnvChord_MouseDown(int index, int, int) {
  if (!Aktive() || !TileShowsChord(index)) return false;
  cnvTileGlow->SetVisible(false);
  return true;
}

void frmFrundle::cnvChord_MouseUp(int index, int x, int y) {
  cnvTileGlow->SetVisible(false);
  // Only a release within the 46 by 46 tile counts as an answer. Letting go outside cancels the
  // guess and just resets the pitch tiles.
  if (modLookups::CheckMouseUp(46, 46, x, y)) {
    iGuessNum = index;
    CheckAnswer();
  } else {
    PitchSwap(false, true);
  }
}

// The first call with false starts the timer, and each tick then comes back here to toggle the
// glow. A call with true hides it and stops the timer.
void frmFrundle::TileFlash(bool bStop) {
  cnvTileGlow->SetBackdrop(welTileGlow[0].Image());
  cnvTileGlow->Move(cnvChord[0]->Left(), cnvChord[0]->Top());
  if (bStop) {
    cnvTileGlow->SetVisible(false);
    tmrFlash->SetMode(platform::Timer::Off);
  } else {
    cnvTileGlow->SetVisible(!cnvTileGlow->Visible());
  }
  if (tmrFlash->Mode() == platform::Timer::Off && !bStop) StartTimer(tmrFlash);
}

void frmFrundle::tmrFlash_Action() {
  TileFlash(false);
}

void frmFrundle::ChordComponentShow(int chord) {
  // All twelve go off first, so nothing of the chord shown before remains.
  for (std::size_t k = 0; k < 12; ++k) cnvTilePitch[k]->SetBackdrop(welPitchOff[k].Image());
  const int c = std::clamp(chord, 0, Counts::kLastChord);
  for (std::size_t j = 0; j < 4; ++j) {
    const int t = modVars::KordTones[c][j];
    // Values up to 20 count as an empty place, as the fourth one in a chord of three tones. Tone
    // 64 gives pitch 4, and the chord's first tone is lit.
    if (t <= 20) continue;
    const int p = t % 12;
    cnvTilePitch[p]->SetBackdrop(j == 0 ? welPitchLit[p].Image() : welPitch[p].Image());
  }
}

// Copies the pictures now on the small pitch tiles, so those must be set before this is called.
// Place 12, beyond the twelve pitches, supplies the empty picture.
void frmFrundle::ShowNotes(bool bShow) {
  for (auto* n : cnvNote) n->SetBackdrop(cnvTilePitch[12]->Backdrop());
  if (!bShow) return;
  const int last = KordPlaying[3] < 30 ? 2 : 3;
  for (int k = 0; k <= last; ++k) {
    const int pc = ((KordPlaying[k] % 12) + 12) % 12;
    cnvNote[k]->SetBackdrop(cnvTilePitch[pc]->Backdrop());
  }
}

bool frmFrundle::cnvAnswer_MouseDown(int, int) {
  return !bGameOn;
}

void frmFrundle::cnvAnswer_MouseUp(int x, int y) {
  const bool arrows = cnvLevelArrow[0]->Visible();
  if (!modLookups::CheckMouseUp(46, 46, x, y)) return;
  // A click on the answer tile toggles the arrows. With no level unlocked they stay hidden.
  if (arrows) {
    cnvLevelArrow[0]->SetVisible(false);
    cnvLevelArrow[1]->SetVisible(false);
  } else if (modVars::iChordLevel > 0) {
    ChordLevelSet(0);
  }
}
