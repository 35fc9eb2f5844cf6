// Which chord each hop asks, and the chord's sound on the window's note player.
#include <algorithm>

#include "core/Counts.h"
#include "core/modLookups.h"
#include "core/modVars.h"
#include "games/frog/frmFrundle.h"

void frmFrundle::ChordChoose() {
  const int lvl = ActualLevel();
  int chord = 0;
  if (BadAnswer && !bChallengeOn) {
    BadAnswer = false;
    StopAllNotes();
    chord = iErrKord;
  } else {
    double ratio = 0;
    if (lvl > 10) ratio = 0.66;
    if (lvl > 24) ratio = 0.75;
    if (lvl > 60) ratio = 0.85;
    const int low = static_cast<int>(lvl * ratio);
    int lo = 0, hi = lvl;
    if (lvl > 10 && iHopsToGo <= 25 && !bChallengeOn) {
      const int x = modLookups::RandInt(1, 100);
      if (x > (1 - ratio) * 100)
        lo = low;
      else
        hi = low - 1;
    }
    chord = modLookups::RandInt(lo, hi);
  }
  // Each chord is introduced on the first pad at an even distance.
  if (iCurrentDistance % 2 == 0 && iFrogPosition == 0 && !bChallengeOn) chord = lvl;
  chord = std::clamp(chord, 0, Counts::kLastChord);
  for (std::size_t i = 0; i < 4; ++i) KordPlaying[i] = modVars::KordTones[chord][i];
  KordPlaying[4] = chord;
}

void frmFrundle::ChordPlay(bool bStop) {
  const int count = KordPlaying[3] == 0 ? 3 : 4;
  for (int i = 0; i < count; ++i) notChords.PlayNote(KordPlaying[i], bStop ? 0 : 127);
  if (bStop) {
    tmrChords->SetMode(platform::Timer::Off);
  } else {
    // Every chord that starts gets its whole time, also when the last one's is still running.
    StartTimer(tmrChords);
    tmrChords->Reset();
  }
}

void frmFrundle::StopAllNotes() {
  for (int n = 36; n <= 84; ++n) notChords.PlayNote(n, 0);
}

void frmFrundle::tmrChords_Action() {
  ChordPlay(true);
  if (ActualLevel() == 0) {
    iFlashTile = -1;
    TileFlash(false);
  }
}
