// The tone sequencer: a tone list in a buffer, one tick per period of tmrStzPlayer, notes
// started at their start tick and stopped when their ticks run out, until the end row's tick.
#include <algorithm>

#include "core/modVars.h"
#include "games/street/Timing.h"
#include "games/street/frmStrazzo.h"

namespace {

constexpr int kEndMark = -100;  // a note below this marks the end row

}  // namespace

void frmStrazzo::PlayClearBuffer() {
  for (auto& row : iTonePlayBuffer) row = {0, 0, 0, 0};
}

void frmStrazzo::PlaySdLoader(int i, bool bMelody) {
  PlayClearBuffer();
  if (bMelody) {
    const auto& melody = iSdMelody[std::clamp(i, 0, 11)];
    for (std::size_t r = 0; r < iTonePlayBuffer.size(); ++r) {
      iTonePlayBuffer[r] = melody[r];
      iTonePlayBuffer[r][0] += 60 + modVars::iStzCurrentPitch;
    }
    return;
  }
  iTonePlayBuffer = iTonePlayEgg[std::clamp(i, 0, 4)];
}

void frmStrazzo::tmrStzPlayer_Action() {
  PlayTones();
}

void frmStrazzo::PlayTones() {
  if (modVars::bStzInstRand && iPlayTempPos == 0) InstrumentPickRandom();
  const int t = iPlayTempPos;
  for (auto& slot : iPlayingTones) {
    if (slot[0] > 0 && slot[1] == 0) {
      notStrazzo.PlayNote(slot[0], 0);
      slot[0] = 0;
    }
  }
  bool ends = false, endRow = false;
  int lastEnd = 0;
  for (const auto& row : iTonePlayBuffer) {
    if (row[0] < kEndMark) {
      endRow = true;
      ends = row[1] == t;
      break;
    }
    if (row[0] >= 1) lastEnd = std::max(lastEnd, row[1] + std::max(row[2], 1));
    if (row[1] != t || row[0] < 1) continue;
    auto slot = std::find_if(iPlayingTones.begin(), iPlayingTones.end(),
                             [](const auto& s) { return s[0] == 0; });
    if (slot == iPlayingTones.end()) {
      // Every slot is taken: the note nearest its end gives up its slot now, so that no note
      // is ever left sounding without a slot to stop it.
      slot = std::min_element(iPlayingTones.begin(), iPlayingTones.end(),
                              [](const auto& a, const auto& b) { return a[1] < b[1]; });
      notStrazzo.PlayNote((*slot)[0], 0);
    }
    notStrazzo.PlayNote(row[0], row[3]);
    *slot = {row[0], row[2]};
  }
  // A list without an end row ends once its last note is over, so the game never waits on it.
  if (!endRow && t >= lastEnd) ends = true;
  if (ends) {
    // A sound ends with all its notes: one still due to sound later is stopped now, rather
    // than left on until the next sound counts its ticks down.
    for (auto& slot : iPlayingTones) {
      if (slot[0] > 0) notStrazzo.PlayNote(slot[0], 0);
      slot = {0, 0};
    }
    tmrStzPlayer->SetMode(platform::Timer::Off);
    iPlayTempPos = 0;
    return;
  }
  iPlayTempPos = t + 1;
  for (auto& slot : iPlayingTones)
    if (slot[1] > 0) slot[1] -= 1;
  tmrStzPlayer->SetMode(platform::Timer::Multiple);
}

void frmStrazzo::PlaySpeedChg(int i) {
  i = std::clamp(i, 0, 2);
  for (std::size_t k = 0; k < 3; ++k) mnuStzSpeed[k]->SetChecked(static_cast<int>(k) == i);
  tmrStzPlayer->SetPeriod(street::timing::kTickMs[i]);
  modVars::iStzSpeed = i;
}

void frmStrazzo::InstrumentPickRandom() {
  const auto& set = modVars::iRandomInstruments;
  if (set.empty()) return;
  const int k = modVars::XX.InRange(0, static_cast<int>(set.size()) - 1);
  modVars::iStzInstrument = set[static_cast<std::size_t>(k)];
  notStrazzo.SetInstrument(modVars::iStzInstrument);
}
