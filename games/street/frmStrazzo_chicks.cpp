// The chicks' walk across the street lane by lane, the flashing hand, the score, and the end
// of a game with its level-up, top-ten entry and saves.
#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "core/FileRules.h"
#include "core/modInputOutput.h"
#include "core/modScores.h"
#include "core/modVars.h"
#include "games/street/frmStrazzo.h"
#include "platform/base/Array.h"
#include "platform/base/Date.h"
#include "platform/base/Random.h"

namespace {

// The x of a chick's left edge at each lane, from the street's left edge to its far side.
constexpr platform::Array<int, 6> kLaneX = {29, 109, 185, 264, 336, 415};
constexpr int kChixPerLevel = 24;  // chicks across that raise a pitch's level

// Clamping absorbs an overshoot: a chick on lane 3 sent 4 lanes at once asks for lane 7 and gets
// lane 5, at x 415.
int LaneX(int lane) {
  return kLaneX[std::clamp(lane, 0, 5)];
}

}  // namespace

// Parks the chicks left of the street in a freshly shuffled order of pictures. With the street at
// x 92 and chicks 58 wide, the left edge is 92 - 58 - 5 = 29, the first value of kLaneX.
void frmStrazzo::ChickReset() {
  platform::Array<int, 6> order{};
  std::iota(order.begin(), order.end(), 0);
  platform::Shuffle(order.begin(), order.end(), modVars::XX);
  iChickPosition = 0;
  iCurrentChick = 0;
  for (std::size_t k = 0; k < 6; ++k) {
    cnvChik[k]->SetBackdrop(welChik[order[k]].Image());
    cnvChik[k]->Move(recStreet->Left() - cnvChik[k]->Width() - 5,
                     recStreet->Top() + 45 + 67 * static_cast<int>(k));
    cnvChik[k]->SetVisible(true);
  }
}

void frmStrazzo::ChickZap() {
  for (auto* c : cnvChik) c->SetLeft(-c->Width());
}

void frmStrazzo::tmrWalk_Action() {
  ChickWalk();
}

// Advances the walk by one frame per timer tick. Four frames make a lane, so three lanes take
// twelve calls; with animation off a single call covers the whole distance.
void frmStrazzo::ChickWalk() {
  // The walk belongs to a chick still on the street.
  if (iCurrentChick > 5 || iChickWalkSpc <= 0) {
    tmrWalk->SetMode(platform::Timer::Off);
    return;
  }
  auto* chick = cnvChik[iCurrentChick];
  // At the near curb the only way is forward, whatever direction was set.
  if (iChickWalkDir == 0 || iChickPosition == 0) iChickWalkDir = 1;
  const bool animated = !modVars::bStzAnimOff;
  const int frame = iChickWalkCycle;
  if (animated) {
    if (frame == 0) cnvChikWalk->Move(chick->Left() - 5, chick->Top() - 1);
    if (frame <= 3) {
      const auto& store = iChickWalkDir > 0 ? welChikWalk[frame] : welChikWalkBak[frame];
      cnvChikWalk->SetBackdrop(store.Image());
      cnvChikWalk->SetLeft(cnvChikWalk->Left() + 14 * iChickWalkDir);
    }
    iChickWalkCycle += 1;
  }
  if (iChickWalkCycle >= 4 || !animated) {
    iChickWalkCycle = 0;
    const bool last = iChickWalkSpc == 1 || !animated;
    if (last) cnvChikWalk->SetVisible(false);
    const int lane =
        animated ? iChickPosition + iChickWalkDir : iChickPosition + iChickWalkSpc * iChickWalkDir;
    // Four frames move the walking picture only 56 pixels, less than a lane, so both pictures are
    // snapped to the lane's x here.
    chick->SetLeft(LaneX(lane));
    cnvChikWalk->SetLeft(LaneX(lane) - 10);
    if (last) chick->SetVisible(true);
    iChickPosition = std::clamp(lane, 0, 5);
    // ChickUp moves on to the next chick and sets the position to 0, so the code below sees the
    // new state; the local pointer still holds the chick that crossed.
    if (iChickPosition == 5) ChickUp();
    iChickWalkSpc = animated ? iChickWalkSpc - 1 : 0;
    if (iChickWalkSpc == 0) {
      tmrWalk->SetMode(platform::Timer::Off);
      cnvWalk[0]->SetVisible(true);
      cnvWalk[1]->SetVisible(false);
      ScoreShow();
      lblMessages->SetText(iChickPosition > 0 ? "Color the eggs that play the target pitch."
                                              : "Click the eggs to hear their sounds.");
      // The win is tested first, so a sixth chick that crosses on the last try wins the game.
      if (iCurrentChick > 5)
        GameEnd(true);
      else if (iTriesLeft == 0)
        GameEnd(false);
    }
    return;
  }
  if (frame == 0) tmrWalk->SetMode(platform::Timer::Multiple);
  cnvChikWalk->SetVisible(true);
  chick->SetVisible(false);
  cnvWalk[0]->SetVisible(false);
  cnvWalk[1]->SetVisible(true);
}

void frmStrazzo::tmrHandFlash_Action() {
  HandFlash();
}

// The first call starts the timer itself. Eight toggles bring the hand back to its starting state,
// and the ninth call shows it and stops the timer.
void frmStrazzo::HandFlash() {
  if (iFlashCycle < 8) {
    cnvWalk[0]->SetVisible(!cnvWalk[0]->Visible());
    iFlashCycle += 1;
    tmrHandFlash->SetMode(platform::Timer::Multiple);
    return;
  }
  cnvWalk[0]->SetVisible(true);
  tmrHandFlash->SetMode(platform::Timer::Off);
  iFlashCycle = 0;
}

void frmStrazzo::ChickUp() {
  // Scored before the counters below change, because ScoreAdd reads both the chick's index and its
  // try count.
  ScoreAdd(10);
  iChickPosition = 0;
  iCurrentChick += 1;
  iChikTryCount = 0;
  // Credited before GiveRandPitch is called, so the chick counts for the pitch it was played on.
  modScores::iStzChix[modVars::iStzCurrentPitch] += 1;
  iGameChix[modVars::iStzCurrentPitch] += 1;
  if (iCurrentChick < 6) {
    GiveRandPitch();
    ScoreShow();
    EggPop();
    EggReset();
  }
}

// The factor is the try count's distance from 4, with 0 raised to 1. Ten points for chick index 2
// at level 3 with a count of 1 give (10 + 2) * 3 * 3 = 108.
void frmStrazzo::ScoreAdd(int points) {
  int m = std::abs(iChikTryCount - 4);
  if (m == 0) m = 1;
  iGameScore += (points + iCurrentChick) * modVars::iStzCurrentLevel * m;
}

void frmStrazzo::GameEnd(bool bWon) {
  auto& levels = modScores::iStzLevels;
  auto& chix = modScores::iStzChix;
  const int p = modVars::iStzCurrentPitch;
  if (modVars::bStzPitchRand) {
    for (std::size_t q = 0; q < 12; ++q) {
      if (chix[q] < kChixPerLevel) continue;
      levels[q] += 1;
      chix[q] = 0;
    }
  } else {
    if (bWon || chix[p] >= kChixPerLevel) {
      modVars::iStzCurrentLevel += 1;
      chix[p] = 0;
    }
    // The stored level is only ever raised: winning at level 3 with 5 stored moves play to 4 and
    // leaves the 5.
    if (levels[p] < modVars::iStzCurrentLevel) levels[p] = modVars::iStzCurrentLevel;
  }
  MakeStreetNum(modVars::bStzPitchRand ? levels[p] : modVars::iStzCurrentLevel);
  iCurrentChick = 0;
  // Runs ahead of the saves so that a new entry is already in the table.
  ScoreTopCheck();
  FileRules::SaveTogether([] {
    modInputOutput::IOPitchStats(true);
    modInputOutput::IOPitchScores(true);
    modInputOutput::IOPrefs(true);
  });
  GameZap(false);
}

void frmStrazzo::ScoreTopCheck() {
  auto& table = modScores::dStzTop[modVars::bStzPitchRand ? 12 : modVars::iStzCurrentPitch];
  // Row 9 holds the lowest score, and a tie with it does not get in.
  if (!(FileRules::WholeInt(table[9][1]) < iGameScore)) return;
  table[9] = {platform::Date::Now().TotalSeconds(), static_cast<double>(iGameScore),
              static_cast<double>(modVars::iStzCurrentLevel)};
  // A stable sort leaves the newcomer, placed last, below older entries with an equal score.
  std::stable_sort(table.begin(), table.end(),
                   [](const auto& a, const auto& b) { return a[1] > b[1]; });
}
