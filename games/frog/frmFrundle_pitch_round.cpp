// The pitch-circle round: the frame drops in, a list of chords just below the level is played,
// the player names each chord's tones on the pitch tiles or with the pitch keys, and the frame
// rises again.
#include <algorithm>
#include <cstdlib>

#include "core/Counts.h"
#include "core/modLookups.h"
#include "core/modVars.h"
#include "games/frog/frmFrundle.h"

// Returns true once the drop has started. From then on the timer repeats PitchFrameDrop until the
// frame lands, and the landing calls PitchChoose for the first chord.
bool frmFrundle::PitchRoundBegin() {
  // One round at a time: a drop while a round runs or the frame moves is refused.
  const bool parked = ovlPitchFrame->Top() == -(ovlPitchFrame->Height() + 5);
  // A first entry of -1 means that no round is on. PitchSelect puts it back after the last chord.
  if (bPitchRaise || tmrPitchRaise->Mode() != platform::Timer::Off || !parked ||
      iPitchPlayers[0] != -1)
    return false;
  PitchFrameDrop();
  return true;
}

// Makes one step of the movement, down while bPitchRaise is false and up while it is true. The
// first call starts the timer, whose ticks call this again until arrival.
void frmFrundle::PitchFrameDrop() {
  ShowNotes(false);
  const int top = ovlPitchFrame->Top();
  const int h = ovlPitchFrame->Height();
  const int target = bPitchRaise ? -(h + 5) : Height() / 2 - h / 2;
  // A third of the remaining way, but at least 15 pixels: 300 left gives 100, then 200 left gives
  // 66. The minimum makes sure the frame arrives.
  int step = std::max(std::abs(top - target) / 3, 15);
  if (bPitchRaise) step = -step;
  int next = top + step;
  const bool arrived = bPitchRaise ? next <= target : next >= target;
  bool choose = false;
  if (arrived) {
    // A step may overshoot, so the frame is set exactly on its target. PitchRoundBegin compares
    // the parked position for equality and would refuse a round if it were a pixel off.
    next = target;
    tmrPitchRaise->SetMode(platform::Timer::Off);
    // Turned round on arrival, so the next call moves the other way. Only the landing leaves it
    // true, and only then is a chord chosen.
    bPitchRaise = !bPitchRaise;
    choose = bPitchRaise;
  } else if (tmrPitchRaise->Mode() == platform::Timer::Off) {
    StartTimer(tmrPitchRaise);
  }
  ovlPitchFrame->SetTop(next);
  if (choose) PitchChoose();
  if (arrived) Refresh();
}

void frmFrundle::tmrPitchRaise_Action() {
  PitchFrameDrop();
}

bool frmFrundle::PitchOn() const {
  return ovlPitchFrame->Top() >= 1;
}

void frmFrundle::PitchChoose() {
  // After a pitch has been played, the first call only starts the pause. A call made while the
  // delay timer is on goes through to the next chord.
  if (tmrPitchDelay->Mode() == platform::Timer::Off && iPitchPlaying > -1) {
    StartTimer(tmrPitchDelay);
    return;
  }
  tmrPitchDelay->SetMode(platform::Timer::Off);
  PitchPlay(false);
  ChordPlay(true);
  const int lvl = ActualLevel();
  const int hi = std::clamp(lvl - 1, 0, Counts::kLastChord);
  // Level 30 asks for chords from 4 to 29, level 10 from 0 to 9. The clamps keep lo from passing
  // hi at the lowest levels.
  const int lo = std::clamp(lvl - 26, 0, hi);
  const int last = bChallengeOn ? 24 : 11;
  // The list is drawn once a round, 12 chords or 25 for a challenge. Later calls find it filled
  // and take the next chord from its end.
  if (iPitchPlayers[0] == -1) {
    iPitchPlayers.assign(static_cast<std::size_t>(last) + 1, 0);
    for (int i = 0; i <= last; ++i) {
      int c = modLookups::RandInt(lo, hi);
      // Redraws a chord equal to the one before it. The limit of 30 tries ends the loop when the
      // range holds a single chord, as at level 1.
      for (int tries = 0;
           i > 0 && c == iPitchPlayers[static_cast<std::size_t>(i - 1)] && tries < 30; ++tries)
        c = modLookups::RandInt(lo, hi);
      iPitchPlayers[static_cast<std::size_t>(i)] = c;
    }
  }
  const int chord = std::clamp(iPitchPlayers.back(), 0, Counts::kLastChord);
  for (std::size_t j = 0; j < 4; ++j) {
    KordPlaying[j] = modVars::KordTones[chord][j];
    iPitchGuess[j] = -1;
  }
  KordPlaying[4] = chord;
  cnvAnswer->SetBackdrop(ChordPicture(chord));
  cnvPitchAnswer->SetBackdrop(ChordPicture(chord));
  PitchSwap(true, true);
  iPitchGuessCount = 1;
  iPitchGuessCycle = 0;
  ChordPlay(false);
  NextSwap(false);
  bPitchGuessTime = true;
}

// Collects one guess per chord tone and judges them when the last is in. The tones must be named
// in the order in which KordPlaying holds them.
void frmFrundle::PitchSelect(int p) {
  iPitchGuess[iPitchGuessCycle] = p;
  ChordPlay(true);
  // The old note is ended before iPitchPlaying and iPitchOctave change, because PitchPlay works
  // out the note to stop from these two.
  PitchPlay(false);
  iPitchPlaying = p;
  const int n = KordPlaying[3] == 0 ? 2 : 3;
  iPitchOctave = p == 11 ? 48 : 60;
  for (int j = 0; j <= n; ++j) {
    const int t = KordPlaying[j];
    // A pitch that belongs to the chord sounds in the chord's own octave: tone 67 is pitch 7 and
    // gives octave 60.
    if (t % 12 == p) iPitchOctave = (t / 12) * 12;
  }
  PitchSwap(true, false);
  PitchPlay(true);
  if (iPitchGuessCycle < n) {
    iPitchGuessCycle += 1;
    return;
  }
  bool right = true;
  for (int j = 0; j <= n; ++j)
    if (KordPlaying[j] % 12 != iPitchGuess[j]) right = false;
  bool finished = false;
  // A challenge accepts a wrong answer too and moves on, so each chord gets one attempt there.
  if (right || bChallengeOn) {
    // The first attempt earns the whole distance and the second half of it, 30 of 60.
    if (!bChallengeOn) iPitchSkorHolder += iCurrentDistance / std::max(iPitchGuessCount, 1);
    // Reset before the PitchSwap below, which would otherwise show a hint in place of all the
    // tiles.
    iPitchGuessCount = 1;
    const int u = static_cast<int>(iPitchPlayers.size()) - 1;
    // The last chord stays in the list, so back() and the first entry can still be read.
    if (u > 0)
      iPitchPlayers.pop_back();
    else
      finished = true;
    bPitchAnswers[std::clamp(u, 0, 24)] = right;
    cnvAnswer->SetBackdrop("imgTileBlank");
    bPitchGuessTime = false;
  } else {
    iPitchGuessCount += 1;
  }
  iPitchGuessCycle = 0;
  PitchSwap(true, true);
  iPitchGuess = {-1, -1, -1, -1};
  if (finished) {
    PitchPlay(false);
    iPitchPlayers.assign(1, -1);
    iPitchPlaying = -1;
    // The round's last chord is no question of the hop cycle.
    KordPlaying[4] = -1;
    // The challenge scores nothing; adding its nought would blank "Challenge" in the score box.
    if (!bChallengeOn) ScoreAdd(iPitchSkorHolder);
    PitchFrameDrop();
    if (!bChallengeOn) {
      bFrogHop = true;
      FrogJump();
    }
    PitchPlay(false);
    if (bChallengeOn) NextChord();
    return;
  }
  StartTimer(tmrPitchDelay);
}

// A request to sound becomes a stop while the frame moves or is out of view. Velocity 0 ends the
// note, and tmrPitches limits how long a sounding one lasts.
void frmFrundle::PitchPlay(bool bOn) {
  if (tmrPitchRaise->Mode() != platform::Timer::Off || !PitchOn()) bOn = false;
  notChords.PlayNote(iPitchPlaying + iPitchOctave, bOn ? 127 : 0);
  if (bOn)
    StartTimer(tmrPitches);
  else
    tmrPitches->SetMode(platform::Timer::Off);
}

void frmFrundle::tmrPitches_Action() {
  PitchPlay(false);
}

void frmFrundle::tmrPitchDelay_Action() {
  PitchPlay(false);
  // PitchSelect leaves the count at 1 after an accepted answer and raises it after a wrong one, so
  // this decides between the next chord and a repeat.
  if (iPitchGuessCount <= 1)
    PitchChoose();
  else
    RepeatChord();
}

bool frmFrundle::PitchTileDown(int i) {
  if (!PitchOn() || tmrPitchRaise->Mode() != platform::Timer::Off) return false;
  const auto& shown = cnvTilePitch[i]->Backdrop();
  if (shown == welPitchOff[i].Image() || shown == welPitchLit[i].Image()) return false;
  PitchPlay(false);
  return true;
}

void frmFrundle::PitchTileUp(int i, int height, int width, int x, int y) {
  // A click waits out the pause after an accepted answer, as a typed key does.
  if (modLookups::CheckMouseUp(height, width, x, y) && bPitchGuessTime) PitchSelect(i);
}

bool frmFrundle::cnvPitchAnswer_MouseDown(int x, int y) {
  return cnvAnswer_MouseDown(x, y);
}

void frmFrundle::cnvPitchAnswer_MouseUp(int x, int y) {
  cnvAnswer_MouseUp(x, y);
}
