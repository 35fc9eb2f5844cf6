// The frog's hop in six frames, its turning round, its place on the start shore, and the pads'
// pictures, which change at every crossing.
#include "games/frog/Course.h"
#include "games/frog/frmFrundle.h"

namespace course = frog::course;

void frmFrundle::FrogJump() {
  const int k = iFrogCycle;
  const int step = bFrogDir ? -1 : 1;
  cnvFrog->SetBackdrop(bFrogDir ? welFrogBack[k].Image() : welFrogFront[k].Image());
  if (!bFrogHop && k == 0) {
    FrogLand(step);
    LandingStep(step);
    return;
  }
  StartTimer(tmrFrog);
  bFrogHop = false;
  if (k >= 1) cnvFrog->SetLeft(cnvFrog->Left() + step * course::kHopStep[k]);
  iFrogCycle = k + 1 < course::kHopFrames ? k + 1 : 0;
  if (const int lift = course::kHopLift[k]; lift != 0) cnvFrog->SetTop(cnvFrog->Top() - lift);
}

void frmFrundle::FrogSwap(bool bJump) {
  if (bFrogDir) {
    cnvFrog->SetLeft(cnvFrog->Left() + course::kTurnShift);
    cnvFrog->SetBackdrop(welFrogFront[0].Image());
  } else {
    cnvFrog->SetLeft(cnvFrog->Left() - course::kTurnShift);
    cnvFrog->SetBackdrop(welFrogBack[0].Image());
  }
  bFrogDir = !bFrogDir;
  if (bJump) {
    bFrogHop = true;
    StartTimer(tmrFrog);
  }
}

void frmFrundle::FrogReset() {
  bFrogDir = false;
  cnvFrog->SetLeft(course::kStartShoreLeft);
  cnvFrog->SetBackdrop(welFrogFront[0].Image());
  iFrogPosition = course::kStartShore;
}

void frmFrundle::PadRotate() {
  // A challenge can cross more often than there are pictures: they come round again.
  const int picture = ((iPadRotation % 10) + 10) % 10;
  for (auto* pad : cnvPad) pad->SetBackdrop(welPads[picture].Image());
  iPadRotation += 1;
}

void frmFrundle::tmrFrog_Action() {
  FrogJump();
}
