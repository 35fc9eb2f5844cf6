// The starting distance: two arrows beside the answer tile choose a level up to the unlocked
// one, and the choice is switched on or off from the Game menu.
#include <algorithm>

#include "core/modLookups.h"
#include "core/modVars.h"
#include "games/frog/frmFrundle.h"
#include "platform/base/MessageBox.h"

// A delta of 0 shows the arrows at the current choice without storing it, while -1 or 1 moves the
// choice and stores it.
void frmFrundle::ChordLevelSet(int delta) {
  if (modVars::iChordLevel == 0) {
    cnvLevelArrow[0]->SetVisible(false);
    cnvLevelArrow[1]->SetVisible(false);
    return;
  }
  const int base = modVars::ChordRememberLevel ? modVars::iChordLevelChoice : modVars::iChordLevel;
  // Holds the choice between 0 and the unlocked level: with level 5 unlocked and 5 remembered, a
  // step up stays at 5 and the right arrow shows its off picture.
  const int v = std::max(std::min(base + delta, modVars::iChordLevel), 0);
  cnvAnswer->SetBackdrop(ChordPicture(v));
  cnvLevelArrow[0]->SetBackdrop(v == 0 ? "imgCArrowLtOff" : "imgCArrowLtUp");
  cnvLevelArrow[1]->SetBackdrop(v == modVars::iChordLevel ? "imgCArrowRtOff" : "imgCArrowRtUp");
  cnvLevelArrow[0]->SetVisible(true);
  cnvLevelArrow[1]->SetVisible(true);
  if (delta != 0) modVars::iChordLevelChoice = v;
}

bool frmFrundle::cnvLevelArrow_MouseDown(int index, int, int) {
  auto* a = cnvLevelArrow[index];
  const char* off = index == 0 ? "imgCArrowLtOff" : "imgCArrowRtOff";
  // The picture serves as the arrow's state, so one at its limit refuses the press.
  if (a->Backdrop() == platform::Picture::Named(off)) return false;
  a->SetBackdrop(index == 0 ? "imgCArrowLtDn" : "imgCArrowRtDn");
  return true;
}

void frmFrundle::cnvLevelArrow_MouseUp(int index, int x, int y) {
  auto* a = cnvLevelArrow[index];
  // The up picture goes back before ChordLevelSet runs, since that may set the off picture at
  // either end and must have the last word.
  a->SetBackdrop(index == 0 ? "imgCArrowLtUp" : "imgCArrowRtUp");
  if (modLookups::CheckMouseUp(a->Height(), a->Width(), x, y)) ChordLevelSet(index == 0 ? -1 : 1);
}

void frmFrundle::_mnuChordLevel_Action() {
  if (bGameOn) {
    platform::MsgBox("Please finish your game\rbefore changing the starting distance.");
    return;
  }
  if (modVars::iChordLevel != 0) {
    ChordLevelSet(0);
    return;
  }
  std::string text =
      "You must complete a Super Fly Challenge\rbefore starting at a greater distance.";
  // With 20 flies the text asks for 4 more. From 24 on the sentence is left out, as it would name
  // zero or a negative number.
  if (modVars::iChordFlyCount < 24)
    text += "\r\rYou need " + std::to_string(24 - modVars::iChordFlyCount) + " more flies!";
  platform::MsgBox(text);
}

void frmFrundle::_mnuLevelRecall_Action() {
  modVars::ChordRememberLevel = !modVars::ChordRememberLevel;
  ChordMenuSet();
}
