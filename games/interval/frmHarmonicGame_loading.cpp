// Full stacks and full loads along the loading belt, their bonuses and the level rise; the
// claw's climb after a delivery.
#include <algorithm>

#include "core/modVars.h"
#include "games/interval/Timing.h"
#include "games/interval/frmHarmonicGame.h"

namespace {

namespace T = interval::timing;

bool Running(const platform::Timer* t) {
  return t->Mode() != platform::Timer::Off;
}

constexpr int kStackTicks = 6, kLoadTicks = 36;  // counted in stack-shift steps
constexpr int kBonusHome = 480;
constexpr int kClawParked = -80;

}  // namespace

// The first call starts the timer and already makes a step; later calls go on until 6 steps for a
// stack or 36 for a load are done. PileLoadedRows decides which: four finished stacks make the
// next move a load.
void frmHarmonicGame::MoveLoaded() {
  const bool load = PileLoadedRows == 4;
  const int target = load ? kLoadTicks : kStackTicks;
  const int L = modVars::HarmonyGameLevel, C = LoadCycle;
  if (load) {
    if (bHGameOn) {
      // Computes the same amount ScoreAdd(50) pays at the end: level 3 in the second load gives
      // (50 + 15) * 2 = 130. Change both together.
      txtBonus->SetText(std::to_string((50 + 5 * L) * (C + 1)) + " point bonus for full load!");
      if (txtBonus->Left() > kBonusHome)
        txtBonus->SetLeft(std::max(kBonusHome, txtBonus->Left() - Mov(T::kBonusSlide)));
    }
  } else {
    txtBonus2->SetText(std::to_string((5 + 5 * L) * (C + 1)) + " point bonus for full stack!");
    txtBonus2->SetVisible(true);
  }
  if (!Running(tmrMoveLoaded)) {
    // BounceBox counts in iCycleMove too; it stops its own timer before it calls here.
    iCycleMove = 0;
    tmrMoveLoaded->SetMode(platform::Timer::Multiple);
    if (PileRejected >= 1 && load && bHGameOn) {
      PunchTwo = LoadCycle == 1;
      PunchOut();
    }
  }
  FlipConveyor(5);
  // the last step is cut so that the stacks always stand on their places
  const int steps = std::min(Mov(1), target - iCycleMove);
  for (int i = 0; i <= CountBox; ++i) {
    auto u = static_cast<std::size_t>(i);
    platform::Canvas* b = cnvBox[u];
    if (!b->Visible() || b->Left() < LocationLefts[5]) continue;
    b->SetLeft(b->Left() + T::kStackShift * steps);
    cnvLabelBox[u]->SetLeft(cnvLabelBox[u]->Left() + T::kStackShift * steps);
    if (b->Left() > 775) {
      b->SetVisible(false);
      cnvLabelBox[u]->SetVisible(false);
    }
  }
  iCycleMove += steps;
  if (iCycleMove < target) return;

  tmrMoveLoaded->SetMode(platform::Timer::Off);
  PileLoaded = 0;
  if (!load) {
    PileLoadedRows += 1;
    ScoreAdd(75);
  } else {
    PileLoadedRows = 0;
    if (bHGameOn) {
      // Paid first, because ScoreAdd reads both the level and LoadCycle, which change next. The
      // level rises only after the second load of a pair.
      ScoreAdd(50);
      if (LoadCycle == 1) modVars::HarmonyGameLevel += 1;
      LoadCycle = 1 - LoadCycle;
      txtDouble->SetVisible(LoadCycle == 1);
      txtDouble2->SetVisible(LoadCycle == 1);
      ChangeLevel(modVars::HarmonyGameLevel);
    }
  }
  CheckBoxInPlay();
}

void frmHarmonicGame::ClawReturn() {
  if (!Running(tmrClawReturn)) tmrClawReturn->SetMode(platform::Timer::Multiple);
  if (cnvClaw[0]->Top() > kClawParked) {
    cnvClaw[0]->SetTop(cnvClaw[0]->Top() - Mov(T::kClawClimb));
    cnvClaw[1]->SetTop(cnvClaw[1]->Top() - Mov(T::kClawClimb));
  } else {
    // A step may overshoot, say from -75 to -85. The next call puts both halves at exactly -80,
    // which the equality test below needs to stop the timer.
    cnvClaw[0]->SetTop(kClawParked);
    cnvClaw[1]->SetTop(kClawParked);
  }
  if (cnvClaw[0]->Top() == kClawParked) tmrClawReturn->SetMode(platform::Timer::Off);
}
