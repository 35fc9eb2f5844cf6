// The hop cycle: opening and closing, a new game, one question from the chord to the landing,
// the crossing and the distance, the end of a game, the Next and Repeat buttons, Auto Play.
#include <algorithm>

#include "core/Counts.h"
#include "core/modInputOutput.h"
#include "core/modLookups.h"
#include "core/modVars.h"
#include "games/frog/Course.h"
#include "games/frog/frmFrundle.h"
#include "launcher/frmMain.h"
#include "platform/base/Format.h"

using platform::Picture;
namespace course = frog::course;

// The scores are read before the flies are drawn, since FlyChange shows whatever count modVars
// holds at that moment. The pitch round's fields go to -1, which stands for no pitch playing,
// before PitchSwap puts the pitch tiles away.
void frmFrundle::Event_Open() {
  SetBackColor(modVars::BC);
  modInputOutput::IOChordScores(false, false);
  // A change of zero earns nothing. It brings the stored count into 0 to 24 and sets which flies
  // show, or the big bug alone at 24.
  FlyChange(0);
  FrogReset();
  PopPoz();
  PopWheel();
  iPitchPlaying = -1;
  iPitchPlayers[0] = -1;
  cnvBigBug->Move(246, 66);
  // The circle is parked just above the window. For a width of 775 and an oval of 336 the left
  // edge is 387 - 168 = 219 and the top is -341. The oval is as wide as it is high, so its height
  // serves for both.
  ovlPitchFrame->Move(Width() / 2 - ovlPitchFrame->Height() / 2, -(ovlPitchFrame->Height() + 5));
  PitchSwap(false, true);
  modLookups::MakeChords();
  if (auto* m = platform::Implicit<frmMain>::Peek()) m->Hide();
  ChordMenuSet();
  // Zero counts as not set yet and becomes 150; any other stored value is kept.
  if (modVars::iChordHeightTolerance == 0) modVars::iChordHeightTolerance = 150;
}

void frmFrundle::Event_Close() {
  modInputOutput::IOPrefs(true);
}

bool frmFrundle::Event_KeyDown(const std::string& key) {
  PressKey(key);
  return false;
}

// Two meters make one level, rounded down: 0 and 1 give level 0, 12 and 13 give level 6.
int frmFrundle::ActualLevel() const {
  // The chords in play stop growing at the table's last chord.
  return std::min(iCurrentDistance / 2, Counts::kLastChord);
}

// Callers set bChallengeOn first, because it decides the number of hops, the score label and the
// starting distance. The first chord is asked at once, while the frog is still hopping from the
// shore; Aktive refuses answers until it has landed.
void frmFrundle::NewChordGame() {
  // The big bug takes clicks at any time: a game started over a running one drops its hop and
  // its pitch round.
  if (bGameOn || tmrFrog->Mode() != platform::Timer::Off) DropRunningGame();
  const int hops = bChallengeOn ? course::kChallengeHops : course::kGameHops;
  iHopsToGo = hops;
  lblHops->SetText(std::to_string(iHopsToGo));
  lblHopsText->SetText("hops");
  iPlayerScore = 0;
  lblScore->SetText(bChallengeOn ? "Challenge" : "0");
  iPadRotation = 0;
  iPitchSkorHolder = 0;
  // The row index is the number of hops left after an answer, so the first answer fills the last
  // row and the final one fills row 0.
  KordAnswers.assign(static_cast<std::size_t>(hops), {0, 0, 0});
  // A missed chord of the last game is not this game's question.
  BadAnswer = false;
  iErrKord = 0;
  cnvLevelArrow[0]->SetVisible(false);
  cnvLevelArrow[1]->SetVisible(false);
  cnvAnswer->SetBackdrop("imgTileBlank");
  int start = modVars::iChordLevel;
  if (bChallengeOn)
    start = modVars::iChordLevel + 1;
  else if (modVars::ChordRememberLevel)
    // The choice is kept with the shared preferences, the unlocked level with each player.
    start = std::min(modVars::iChordLevelChoice, modVars::iChordLevel);
  // With level 6 unlocked a normal game starts at 12 meters and a challenge at 14. A negative
  // choice starts at 0.
  iCurrentDistance = 2 * std::max(start, 0);
  lblDistance->SetText(std::to_string(iCurrentDistance));
  bGameOn = true;
  PadRotate();
  TileReset();
  FrogReset();
  // FrogJump takes frame 0 with this flag clear as a landing, so the flag must be set before the
  // call that starts a hop.
  bFrogHop = true;
  FrogJump();
  lblPlay[1]->SetText("to play");
  NextChord();
}

// Brings every moving part back to rest so that NewChordGame can start from any moment: in mid
// hop, during a chord or inside a pitch round.
void frmFrundle::DropRunningGame() {
  for (auto* t : {tmrFrog, tmrNextDelay, tmrPitchRaise, tmrPitchDelay})
    t->SetMode(platform::Timer::Off);
  iFrogCycle = 0;
  bHopOff = false;
  // FrogJump lifts the frog relative to where it is. A hop cut off in the air would leave it too
  // high for all later hops, so its height is set outright.
  cnvFrog->SetTop(course::kFrogTop);
  // This must run while KordPlaying still holds the sounding chord, as only those notes are
  // released.
  if (tmrChords->Mode() != platform::Timer::Off) ChordPlay(true);
  if (iPitchPlaying >= 0) {
    iPitchPlaying = -1;
    tmrPitches->SetMode(platform::Timer::Off);
    StopAllNotes();
  }
  ovlPitchFrame->SetTop(-(ovlPitchFrame->Height() + 5));
  bPitchRaise = false;
  bPitchGuessTime = false;
  // A dropped guided attempt would otherwise keep guiding the next game's pitch tiles.
  iPitchGuessCount = 0;
  iPitchPlayers.assign(1, -1);
}

void frmFrundle::NextChord() {
  // Timers repeat until switched off, so this makes the delay fire once. It also cancels a waiting
  // delay when the player asks for the chord first.
  tmrNextDelay->SetMode(platform::Timer::Off);
  ChordChoose();
  PitchSwap(false, true);
  NextSwap(false);
  ChordPlay(false);
  ShowNotes(false);
  cnvAnswer->SetBackdrop("imgTileQuestion");
}

// Tells whether a chord answer counts now: the frog rests on a pad, a chord is pending and no
// pitch round is on.
bool frmFrundle::Aktive() {
  if (!bGameOn) return false;
  if (iFrogPosition < course::kFirstPad || iFrogPosition > course::kLastPad) return false;
  // In a normal game the frog hops on from the last pad without a question; only a challenge asks
  // one there.
  if (iFrogPosition == course::kLastPad && !bChallengeOn) return false;
  // The flag covers the moment before a hop's first frame and the timer covers the frames after
  // it.
  if (bFrogHop) return false;
  if (KordPlaying[4] == -1) return false;
  if (tmrFrog->Mode() != platform::Timer::Off) return false;
  return !PitchOn();
}

// Judges iGuessNum against the chord in KordPlaying[4] and sets off the hop. The answer is not
// recorded here: bHopOff makes FrogLand do that when the hop ends.
void frmFrundle::CheckAnswer() {
  const int played = KordPlaying[4];
  const int answered = iGuessNum;
  if (bChallengeOn)
    ChordPlay(true);
  else
    StopAllNotes();
  PitchSwap(false, true);
  bHopOff = true;
  bFrogHop = true;
  // ChordChoose asks this chord again while BadAnswer is set, except in a challenge.
  iErrKord = played;
  const bool right = played == answered;
  BadAnswer = !right;
  Picture shown = Picture::Named("imgTileBlank");
  if (!bChallengeOn) {
    if (right) {
      shown = ChordPicture(played);
      ChordComponentShow(played);
    } else {
      shown = ChordPicture(answered);
    }
  }
  // Forward means on in the direction the frog faces, which in a challenge can be back toward the
  // start shore.
  bool forward = right;
  if (!right && !bChallengeOn) {
    // The player hears the chord they named; the chord asked stays pending.
    ChordComponentShow(answered);
    // Only the four tones change. With chord 3 asked and 1 named, slots 0 to 3 sound chord 1 while
    // slot 4 stays 3, and FrogLand records 3 against 1.
    for (std::size_t i = 0; i < 4; ++i) KordPlaying[i] = modVars::KordTones[answered][i];
    ChordPlay(false);
  }
  if (!right && bChallengeOn) {
    // A miss turns the frog or not at random, so going on does not prove the answer right. On the
    // first pad it goes on, away from the start shore. On the last pad, where LandingStep has
    // turned it back, it turns again and hops to the far shore.
    forward = modLookups::RandInt(0, 1) == 0;
    if (iFrogPosition == course::kFirstPad) forward = true;
    if (iFrogPosition == course::kLastPad) forward = false;
  }
  cnvAnswer->SetBackdrop(shown);
  if (!bChallengeOn) ShowNotes(true);
  if (forward)
    FrogJump();
  else
    FrogSwap(true);
}

void frmFrundle::FrogLand(int step) {
  const int played = KordPlaying[4];
  const int answered = iGuessNum;
  const int remaining = iHopsToGo - 1;
  // Chord 0 counts as 1 and the distance is raised by one, so the first chord at 0 meters earns 1
  // point; chord 5 at 12 meters earns 5 * 13 = 65. A hop back earns nothing.
  const int points = std::max(played, 1) * (iCurrentDistance + 1) * std::max(step, 0);
  tmrFrog->SetMode(platform::Timer::Off);
  iFrogCycle = 0;
  iFrogPosition += step;
  // Hops that answer nothing, such as those from a shore to a pad, move the frog and leave score
  // and count alone.
  if (!bHopOff) return;
  iHopsToGo = remaining;
  lblHops->SetText(std::to_string(iHopsToGo));
  lblHopsText->SetText("more hops");
  bHopOff = false;
  if (remaining >= 0 && remaining < static_cast<int>(KordAnswers.size()))
    KordAnswers[static_cast<std::size_t>(remaining)] = {played, answered, ActualLevel()};
  KordPlaying[4] = -1;
  iGuessNum = -1;
  if (played == answered && !bChallengeOn) {
    ScoreAdd(points);
    if (iFrogPosition == course::kLastPad) ChordLevelUp();
  }
  cnvTileGlow->SetVisible(false);
  // This follows ChordLevelUp, so FlyCheck sees a meter gained on the very last hop.
  if (remaining == 0) ChordGameOver();
  if (iFrogPosition == 2 && iCurrentDistance == 0) lblCheer->SetVisible(true);
  if (iCurrentDistance == 1) lblCheer->SetText("Keep going!");
  if (iCurrentDistance > 1) lblCheer->SetVisible(false);
}

void frmFrundle::LandingStep(int step) {
  if (!bGameOn) {
    cnvNext->SetBackdrop("imgNoteButOff");
    lblPlay[0]->SetVisible(false);
    lblPlay[1]->SetVisible(false);
    // After the game the frog goes home pad by pad, each landing starting the next hop, and Next
    // stays off until it reaches the shore.
    if (iFrogPosition >= course::kFirstPad) {
      if (!bFrogDir) FrogSwap(false);
      bFrogHop = true;
      FrogJump();
    } else {
      cnvNext->SetBackdrop("imgNoteButUp");
      lblPlay[0]->SetVisible(true);
      lblPlay[1]->SetText("to restart");
      lblPlay[1]->SetVisible(true);
    }
    return;
  }

  if (step == -1 && (!bChallengeOn || iFrogPosition == course::kFirstPad)) FrogSwap(false);

  bool roundBegun = false;
  // The challenge's round waits until the frog stands on a pad, where its answers count.
  const bool onPad = iFrogPosition >= course::kFirstPad && iFrogPosition <= course::kLastPad;
  if (bChallengeOn && iHopsToGo == course::kChallengePitchRoundHops && onPad)
    roundBegun = PitchRoundBegin();

  const int hops = bChallengeOn ? course::kChallengeHops : course::kGameHops;
  if (iHopsToGo >= 1 && (iFrogPosition == course::kLastPad || iFrogPosition == course::kFarShore ||
                         iFrogPosition == course::kStartShore)) {
    if (iFrogPosition == course::kFarShore) {
      FrogReset();
      PadRotate();
      // With level 3 unlocked the pitch round comes when a crossing brings the distance to 10
      // meters.
      if (!bChallengeOn && iCurrentDistance == 2 * modVars::iChordLevel + 4)
        roundBegun = PitchRoundBegin();
      if (!roundBegun) {
        bFrogHop = true;
        FrogJump();
      }
    } else if (iFrogPosition == course::kLastPad && bChallengeOn) {
      if (!bFrogDir) FrogSwap(false);
      if (!roundBegun) NextChord();
    } else if (!roundBegun) {
      bFrogHop = true;
      FrogJump();
    }
    return;
  }

  // Only a landing on a pad goes on to the next chord, and not the game's first: the game
  // asked its first chord itself.
  if (roundBegun || iHopsToGo >= hops || !onPad) return;
  if (modVars::ChordAutoPlay) {
    const auto& row = KordAnswers[static_cast<std::size_t>(
        std::clamp(iHopsToGo, 0, static_cast<int>(KordAnswers.size()) - 1))];
    // FrogLand has just written this row. After a miss the chord the player named is still
    // sounding, so the next one waits for the delay.
    if (iHopsToGo > 0 && !bChallengeOn && row[0] != row[1])
      StartTimer(tmrNextDelay);
    else
      NextChord();
  } else {
    NextSwap(true);
  }
}

void frmFrundle::ScoreAdd(int points) {
  iPlayerScore += points;
  lblScore->SetText(platform::Format(iPlayerScore, "#,###,###,###"));
}

// One meter per crossing, so a new chord comes into play only at every second one: 12 to 13 stays
// at level 6 and 14 brings level 7.
void frmFrundle::ChordLevelUp() {
  iCurrentDistance += 1;
  lblDistance->SetText(std::to_string(iCurrentDistance));
  if (iHopsToGo > 0) TileReset();
}

// The challenge flag is cleared only near the end, because the choice between FlyCheck and
// ChallengeFinish depends on it.
void frmFrundle::ChordGameOver() {
  if (!bChallengeOn) FlyCheck();
  ChordStatsAdd();
  ShowNotes(false);
  if (bChallengeOn) ChallengeFinish();
  cnvTileGlow->SetVisible(false);
  bGameOn = false;
  lblHopsText->SetText("game over");
  lblCheer->SetVisible(false);
  lblCheer->SetText("That's it!");
  bChallengeOn = false;
  lblPlay[1]->SetText("to restart");
  if (cnvNext->Backdrop() == Picture::Named("imgNoteButOff")) NextSwap(true);
  if (cnvTilePitch[0]->Backdrop() == welPitch[0].Image()) {
    iPitchPlaying = -1;
    PitchSwap(false, true);
  }
}

// Next and Repeat are never offered together, and at level 0 turning Next off leaves both off. The
// pictures set here are also the buttons' state: the mouse and key handlers compare them to see
// whether a button works.
void frmFrundle::NextSwap(bool bNextOn) {
  const bool repeatOn = !bNextOn && ActualLevel() >= 1;
  lblPlay[0]->SetVisible(bNextOn);
  lblPlay[1]->SetVisible(bNextOn);
  lblRepeat[0]->SetVisible(repeatOn);
  lblRepeat[1]->SetVisible(repeatOn);
  cnvNext->SetBackdrop(bNextOn ? "imgNoteButUp" : "imgNoteButOff");
  cnvRepeat->SetBackdrop(repeatOn ? "imgCheckUp" : "imgCheckOff");
  if (bNextOn) cnvTileGlow->SetVisible(false);
}

// A lit button works with no game on, while a question is open, or between questions on any pad
// but the last.
bool frmFrundle::VerifyNextButton() {
  if (cnvNext->Backdrop() == Picture::Named("imgNoteButOff")) return false;
  return !bGameOn || Aktive() ||
         (KordPlaying[4] == -1 && iFrogPosition >= course::kFirstPad &&
          iFrogPosition < course::kLastPad);
}

void frmFrundle::RepeatChord() {
  // The pause after an accepted pitch answer leads to the next item; Repeat waits for it.
  if (PitchOn() && !bPitchGuessTime && tmrPitchDelay->Mode() != platform::Timer::Off) return;
  const bool sounding = tmrChords->Mode() != platform::Timer::Off;
  tmrPitchDelay->SetMode(platform::Timer::Off);
  if (sounding) ChordPlay(true);
  ChordPlay(false);
}

bool frmFrundle::cnvNext_MouseDown(int, int) {
  if (!VerifyNextButton()) return false;
  cnvNext->SetBackdrop("imgNoteButDn");
  return true;
}

void frmFrundle::cnvNext_MouseUp(int, int) {
  cnvNext->SetBackdrop("imgNoteButUp");
  if (!bGameOn)
    NewChordGame();
  else
    NextChord();
}

bool frmFrundle::cnvRepeat_MouseDown(int, int) {
  if (cnvRepeat->Backdrop() == Picture::Named("imgCheckOff")) return false;
  cnvRepeat->SetBackdrop("imgCheckDn");
  return true;
}

void frmFrundle::cnvRepeat_MouseUp(int, int) {
  cnvRepeat->SetBackdrop("imgCheckUp");
  RepeatChord();
}

void frmFrundle::tmrNextDelay_Action() {
  NextChord();
}
