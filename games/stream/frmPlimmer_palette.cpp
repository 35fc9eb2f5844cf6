// The chord palette (switching chords in play off and on outside a game, placing a chord in
// the current box during one) and the help chord that shows the level's newest material.
#include "core/modLookups.h"
#include "core/modVars.h"
#include "games/stream/frmPlimmer.h"
#include "platform/base/MessageBox.h"

using modLookups::PlimChordCount;
using modLookups::PlimChordFinalLevel;

namespace {

// The level after the previous chord's last. PermIntoNotBox gives the plain note order there, so
// the palette's hover help is the same each time.
int FirstLevelOf(int k) {
  return k > 0 ? PlimChordFinalLevel(k - 1) + 1 : 0;
}

}  // namespace

// Fits as many whole tiles as the box holds and centres them, an odd spare pixel going to the left
// or top margin. A box of 696 by 236 with tiles of 46 gives 15 columns, 5 rows and margins of 3.
void frmPlimmer::InitChordCx() {
  const int tile = cnvChordCx[0]->Width();
  const int columns = recChordBox->Width() / tile, rows = recChordBox->Height() / tile;
  const int marginX = (recChordBox->Width() - columns * tile + 1) / 2;
  const int marginY = (recChordBox->Height() - rows * tile + 1) / 2;
  // Positions count from the window, hence the box's own Left and Top. With 15 columns chord 17
  // falls in column 2 of row 1.
  auto place = [&](platform::Canvas* c, int k) {
    c->Move(recChordBox->Left() + marginX + tile * (k % columns),
            recChordBox->Top() + marginY + tile * (k / columns));
  };
  for (int k = 0; k < Counts::kChords; ++k) {
    auto* t = cnvChordCx[k];
    t->SetBackdrop(welChord[k].Image());
    t->SetParentControl(recChordBox);
    place(t, k);
  }
  for (int k = 0; k < Counts::kChords; ++k) {
    auto* s = cnvChordStrike[k];
    s->SetParentControl(recChordBox);
    place(s, k);
  }
  ShowCxTiles();
}

// Undoes the player's own choice of chords: those up to the level's newest are shown and on, later
// ones hidden and off. The loop runs to the highest level reached, so chords left over from a
// higher level are cleared after a move down.
void frmPlimmer::ShowCxTiles() {
  const int n = PlimChordCount(iPlimCurrentLevel);
  const int m = PlimChordCount(modVars::iPlimLevel);
  for (int k = 0; k <= m && k < Counts::kChords; ++k) {
    cnvChordCx[k]->SetVisible(k <= n);
    bChordActive[k] = k <= n;
    cnvChordStrike[k]->SetVisible(false);
  }
  ShowHelpChord(iPlimCurrentLevel);
}

void frmPlimmer::ChordCxClick(int k) {
  if (!bGameActive) {
    const int n = PlimChordCount(iPlimCurrentLevel);
    bool otherOn = false;
    for (int c = 0; c <= n; ++c)
      if (c != k && bChordActive[c]) otherOn = true;
    // Only switching off can be refused; a chord that is off may always come back.
    if (bChordActive[k] && !otherOn) {
      platform::MsgBox("You must have at least one chord in play.",
                       platform::mb::OKOnly + platform::mb::Stop, "Plimmer");
    } else {
      bChordActive[k] = !bChordActive[k];
    }
    cnvChordStrike[k]->SetVisible(!bChordActive[k]);
    return;
  }
  const int b = iCurrentBox;
  if (b < 0 || b > iTotalBoxes) return;
  // The player picks just the chord; block or broken is taken over from the stream's slot.
  iBoxChords[b].kind = iStreamChords[b].kind;
  // The chord replaces an entry half typed into the box: its typed dots go with it.
  ClearDotBuffer();
  // PopBox works from iChordPick and iCurrentBox, so the pick is set before it and the move to the
  // next box comes after.
  iChordPick = k;
  PopBox();
  SwitchBox(b + 1);
}

void frmPlimmer::ShowHelpChord(int level) {
  const int k = PlimChordCount(level);
  // Called for what it leaves in iNotABox; the returned kind is not needed.
  PermIntoNotBox(level);
  cnvHelpChord->SetBackdrop(welChord[k].Image());
  for (std::size_t j = 0; j < 4; ++j) {
    const int t = iNotABox[j];
    if (t < 0) {
      cnvHelpDot[j]->SetVisible(false);
    } else {
      cnvHelpDot[j]->SetBackdrop(DotPicture(ToneOf(k, t)));
      cnvHelpDot[j]->SetVisible(true);
    }
  }
  // Half the step between dots, taken from the gap between dot 0 and the chord. With these at 16
  // and 188, three notes give 172 / 7 = 24 and dots at 16, 64 and 112; four give 19 and dots at
  // 16, 54, 92 and 130.
  const int d = (cnvHelpChord->Left() - cnvHelpDot[0]->Left()) / (iNotABox[3] < 0 ? 7 : 9);
  for (std::size_t i = 1; i < 4; ++i) cnvHelpDot[i]->SetLeft(cnvHelpDot[i - 1]->Left() + 2 * d);
  lblEquals->SetLeft(cnvHelpChord->Left() - d);
}

bool frmPlimmer::cnvChordCx_MouseDown(int k, int, int) {
  if (bLaunch) return false;
  // A crossed-out chord is refused only during a game; outside one it must take the press that
  // switches it on again.
  if (bGameActive && !bChordActive[k]) return false;
  return true;
}

void frmPlimmer::cnvChordCx_MouseUp(int k, int x, int y) {
  const auto* t = cnvChordCx[k];
  if (modLookups::CheckMouseUp(t->Height(), t->Width(), x, y)) ChordCxClick(k);
}

// During a game, pointing at a chord in play shows its notes in plain order; leaving the tile
// brings back the level's own material.
void frmPlimmer::cnvChordCx_MouseEnter(int k) {
  if (bGameActive && !bLaunch && bChordActive[k]) ShowHelpChord(FirstLevelOf(k));
}

void frmPlimmer::cnvChordCx_MouseExit(int k) {
  if (bGameActive && !bLaunch && bChordActive[k]) ShowHelpChord(iPlimCurrentLevel);
}
