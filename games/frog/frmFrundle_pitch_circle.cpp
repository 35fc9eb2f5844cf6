// The pitch circle: twelve big pitch tiles on a ring inside the frame, in normal, lit and off
// states, with the top tile and the direction as the player's options.
#include <algorithm>

#include "core/modVars.h"
#include "games/frog/frmFrundle.h"
#include "platform/base/Array.h"

namespace {

// Ring places from the frame's top left corner, clockwise from the top.
constexpr platform::Array<platform::Array<int, 2>, 12> kRing = {{{{139, 10},
                                                                  {201, 29},
                                                                  {249, 77},
                                                                  {268, 139},
                                                                  {249, 197},
                                                                  {201, 245},
                                                                  {139, 268},
                                                                  {77, 245},
                                                                  {29, 197},
                                                                  {10, 139},
                                                                  {29, 77},
                                                                  {77, 29}}}};

}  // namespace

// PopWheel reads the places from iTilePoz and not from kRing, so this copy has to be made before
// the wheel is first laid out.
void frmFrundle::PopPoz() {
  iTilePoz = kRing;
}

// Walks the ring clockwise by place p while t runs through the tile numbers. With top tile 10 and
// step 1, places 0, 1, 2 get tiles 10, 11, 0. The added 12 keeps t from going negative when step
// is -1: from tile 0 it gives (0 - 1 + 12) % 12 = 11.
void frmFrundle::PopWheel() {
  int t = std::clamp(modVars::iChordWheelTop, 0, 11);
  const int step = modVars::bChordClockwise ? -1 : 1;
  const int L = ovlPitchFrame->Left(), T = ovlPitchFrame->Top();
  for (std::size_t p = 0; p < 12; ++p) {
    cnvTilePitchBig[t]->Move(L + iTilePoz[p][0], T + iTilePoz[p][1]);
    t = (t + step + 12) % 12;
  }
}

// Below a count of 3 the two flags choose the state. From 3 on bShow no longer matters: the chord
// tone at index count - 3 is shown normal and the other tiles touched go off.
void frmFrundle::PitchSwap(bool bShow, bool bAll) {
  const int count = iPitchGuessCount;
  const int last = KordPlaying[3] == 0 ? 2 : 3;
  int g = -1;
  // The second modulo brings a negative tone into 0 to 11, so -1 becomes 11. Past the last tone g
  // stays -1 and matches no tile.
  if (count >= 3 && count - 3 <= last) g = ((KordPlaying[count - 3] % 12) + 12) % 12;
  enum { Off, Normal, Lit };
  for (int i = 0; i < 12; ++i) {
    if (!(bAll || i == iPitchPlaying || (count >= 3 && i == g))) continue;
    int state;
    if (count < 3)
      state = !bShow ? Off : (bAll ? Normal : Lit);
    else
      state = i == g ? Normal : Off;
    const auto& small = state == Off ? welPitchOff[i] : state == Lit ? welPitchLit[i] : welPitch[i];
    const auto& big = state == Off   ? welBigPitchOff[i]
                      : state == Lit ? welBigPitchLit[i]
                                     : welBigPitch[i];
    cnvTilePitch[i]->SetBackdrop(small.Image());
    cnvTilePitchBig[i]->SetBackdrop(big.Image());
  }
  // Each call in the hint stage uses up one hint, so the next call shows the following tone.
  // PitchSelect divides the points by this same count, so hints also cost score.
  if (count >= 3) iPitchGuessCount = count + 1;
}

// The two items work as a pair: the clicked one flips and the other takes its old state, so one
// stays checked if one was before. index must be 0 or 1.
void frmFrundle::_mnuWheelClockwise_Action(int index) {
  const bool c = mnuWheelClockwise[index]->Checked();
  mnuWheelClockwise[index]->SetChecked(!c);
  mnuWheelClockwise[1 - index]->SetChecked(c);
  modVars::bChordClockwise = mnuWheelClockwise[1]->Checked();
  PopWheel();
}

void frmFrundle::_mnuWheelTop_Action(int index) {
  // The stored top is clamped as in PopWheel, so the item unchecked is the one whose tile stood on
  // top.
  mnuWheelTop[std::clamp(modVars::iChordWheelTop, 0, 11)]->SetChecked(false);
  mnuWheelTop[index]->SetChecked(true);
  modVars::iChordWheelTop = index;
  PopWheel();
}
