// The scene's places at opening (the traffic light, the egg box and what hangs on them) and
// the street sign's line for the road number.
#include <algorithm>

#include "core/modVars.h"
#include "games/street/StreetSign.h"
#include "games/street/frmStrazzo.h"

void frmStrazzo::StzImgReset() {
  // The light stands on the bottom edge, 3 pixels from the right; its GO and walk sign go along.
  cnvLight->Move(Width() - cnvLight->Width() - 3, Height() - cnvLight->Height());

  // The egg box encloses the five eggs and their tags with a margin.
  const int boxTop = cnvNumBlue[0]->Top() - 17;
  const int boxLeft = cnvEggBut[2]->Left() - 17;
  recEggBox->SetBounds(boxLeft, boxTop, cnvEggBut[1]->Left() + cnvEggBut[1]->Width() + 15 - boxLeft,
                       cnvNumBlue[4]->Top() + cnvNumBlue[4]->Height() + 15 - boxTop);
  cnvStand[0]->Move(recEggBox->Left() + recEggBox->Width() / 2 - cnvStand[0]->Width() / 2,
                    Height() - cnvStand[0]->Height());
  cnvPlug->Move(cnvLight->Left() + cnvLight->Width() - 88 - cnvPlug->Width(),
                recEggBox->Top() - cnvPlug->Height());
  cnvMelodySign->Move(
      cnvEggBut[2]->Left() + (cnvEggBut[2]->Width() - 6) / 2 - cnvMelodySign->Width() / 2,
      recEggBox->Top() - 7 - cnvMelodySign->Height());
  cnvStand[1]->Move(cnvMelodySign->Left() + cnvMelodySign->Width() / 2 - cnvStand[1]->Width() / 2,
                    cnvMelodySign->Top() + cnvMelodySign->Height() - 5);
  cnvEggBut[5]->Move(
      cnvMelodySign->Left() + cnvMelodySign->Width() / 2 - cnvEggBut[5]->Width() / 2 + 2,
      cnvMelodySign->Top() + cnvMelodySign->Height() / 2 - cnvEggBut[5]->Height() / 2 + 3);
}

void frmStrazzo::MakeStreetNum(int n) {
  const int p = std::clamp(modVars::iStzCurrentPitch, 0, 11);
  cnvStz->SetBackdrop(welStz[p].Image());
  const StreetSign::Line line = StreetSign::Compose(n, cnvSign->Left(), cnvSign->Width());
  cnvThs->SetBackdrop(welThs[line.suffix].Image());
  for (std::size_t d = 0; d < 4; ++d) {
    auto* c = cnvNumGn[d];
    c->SetVisible(line.digit[d] >= 0);
    if (line.digit[d] < 0) continue;
    c->SetBackdrop(welNumGn[line.digit[d]].Image());
    c->SetBounds(line.left[d], c->Top(), line.width[d], c->Height());
  }
  cnvThs->SetLeft(line.suffixLeft);
  cnvStz->SetLeft(line.nameLeft);
}
