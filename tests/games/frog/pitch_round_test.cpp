// The pitch-circle round: when it comes, the frame's drop and rise, the items, attempts and
// judging by clicks and by keys, the pause, the round in the challenge, and the ring.
#include <gtest/gtest.h>

#include "core/modInputOutput.h"
#include "tests/games/frog/Fixture.h"

using platform::Picture;

namespace {

class PitchRoundTest : public FrogTest {
 protected:
  // A game whose next right answer, on pad 4, makes the crossing that brings the round.
  frmFrundle& BeforeTheRound() {
    frmFrundle& w = Open();
    tqtest::Click(*w.cnvNext);
    EXPECT_TRUE(Settle(w));
    w.iCurrentDistance = 2 * modVars::iChordLevel + 3;
    w.iFrogPosition = 4;
    w.cnvFrog->SetLeft(572);
    return w;
  }
  // Right answer on pad 4, the hop to pad 5 and beyond: the frame starts dropping.
  void Cross(frmFrundle& w) {
    ClickRight(w);
    clock.Advance(1200);
  }
  static void Enter(frmFrundle& w, int pc) { tqtest::Click(*w.cnvTilePitchBig[pc]); }
  static int Tone(const frmFrundle& w, int j) { return w.KordPlaying[j] % 12; }
  static std::string States(const frmFrundle& w) {
    std::string s;
    for (std::size_t k = 0; k < 12; ++k) {
      const auto& p = w.cnvTilePitch[k]->Backdrop();
      const auto& big = w.cnvTilePitchBig[k]->Backdrop();
      char c = p == w.welPitchOff[k].Image() ? 'o' : p == w.welPitch[k].Image() ? 'n' : 'l';
      const auto& want = c == 'o'   ? w.welBigPitchOff[k]
                         : c == 'n' ? w.welBigPitch[k]
                                    : w.welBigPitchLit[k];
      s += big == want.Image() ? c : '?';
    }
    return s;
  }
};

}  // namespace

TEST_F(PitchRoundTest, TheFrameDropsInStepByStepAndRisesAgain) {
  frmFrundle& w = BeforeTheRound();
  Cross(w);
  EXPECT_EQ(w.iFrogPosition, -1);
  EXPECT_EQ(w.iCurrentDistance, 4);
  std::vector<int> tops;
  tops.push_back(w.ovlPitchFrame->Top());
  for (int i = 0; i < 8; ++i) {
    clock.Advance(100);
    tops.push_back(w.ovlPitchFrame->Top());
  }
  EXPECT_EQ(tops, (std::vector<int>{-185, -81, -11, 35, 66, 87, 102, 117, 129}));
  EXPECT_TRUE(w.bPitchRaise);
  EXPECT_TRUE(w.PitchOn());
  // The tiles ride on the frame: C at the top of the ring.
  EXPECT_EQ(w.cnvTilePitchBig[0]->Left(), 219 + 139);
  EXPECT_EQ(w.cnvTilePitchBig[0]->Top(), 129 + 10);
  EXPECT_EQ(w.cnvPitchAnswer->Top(), 129 + 145);
  // A second start while the round runs is refused.
  EXPECT_FALSE(w.PitchRoundBegin());
  // Twelve items, all right at the first attempt: 4 points each, added as the frame rises.
  const int score = w.iPlayerScore;
  for (int item = 0; item < 12; ++item) {
    ASSERT_TRUE(w.bPitchGuessTime) << item;
    AnswerPitchItem(w);
    if (item < 11) clock.Advance(1000);
  }
  EXPECT_EQ(w.iPlayerScore, score + 48);
  tops.clear();
  tops.push_back(w.ovlPitchFrame->Top());
  for (int i = 0; i < 8; ++i) {
    clock.Advance(100);
    tops.push_back(w.ovlPitchFrame->Top());
  }
  EXPECT_EQ(tops, (std::vector<int>{-27, -131, -201, -247, -278, -299, -314, -329, -341}));
  EXPECT_FALSE(w.bPitchRaise);
  EXPECT_EQ(w.iFrogPosition, 0);  // hopped onto pad 0 as the frame rose
  EXPECT_EQ(w.iPitchPlayers[0], -1);
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(w.bPitchAnswers[i]);
}

TEST_F(PitchRoundTest, AttemptsAreJudgedInTheChordsOrderAndTheThirdIsGuided) {
  frmFrundle& w = BeforeTheRound();
  // The list alternates chords 0 and 1; the first item is chord 1 (C4, F4, A4).
  Script({0.0, 0.9, 0.0, 0.9, 0.0, 0.9, 0.0, 0.9, 0.0, 0.9, 0.0, 0.9});
  Cross(w);
  clock.Advance(800);
  ASSERT_TRUE(w.bPitchGuessTime);
  ASSERT_EQ(w.KordPlaying[4], 1);
  EXPECT_TRUE(w.cnvAnswer->Backdrop() == w.welChord[1].Image());
  EXPECT_TRUE(w.cnvPitchAnswer->Backdrop() == w.welChord[1].Image());
  EXPECT_EQ(States(w), "nnnnnnnnnnnn");
  // F, A, C: the right tones in the wrong order. Each entry lights its tile and sounds.
  sink.Clear();
  Enter(w, 5);
  EXPECT_EQ(States(w), "nnnnnlnnnnnn");
  EXPECT_EQ(sink.Sounding(w.notChords.Id()), (std::set<int>{65}));
  Enter(w, 5);  // a lit tile refuses a second press
  EXPECT_EQ(w.iPitchGuessCycle, 1);
  Enter(w, 9);
  Enter(w, 0);
  EXPECT_EQ(w.iPitchGuessCount, 2);
  EXPECT_EQ(States(w), "nnnnnnnnnnnn");
  EXPECT_EQ(w.iPitchSkorHolder, 0);
  // After the pause the chord sounds again for another attempt.
  sink.Clear();
  clock.Advance(1000);
  EXPECT_EQ(sink.Sounding(w.notChords.Id()), (std::set<int>{60, 65, 69}));
  // A second miss, then the guided third attempt: one normal tile at a time.
  Enter(w, 2);
  Enter(w, 4);
  Enter(w, 7);
  EXPECT_EQ(States(w), "nooooooooooo");
  Enter(w, 4);  // an off tile refuses the press
  EXPECT_EQ(w.iPitchGuessCycle, 0);
  Enter(w, 0);
  EXPECT_EQ(States(w), "ooooonoooooo");
  Enter(w, 5);
  EXPECT_EQ(States(w), "ooooooooonoo");
  Enter(w, 9);
  EXPECT_EQ(w.iPitchSkorHolder, 4 / 7);
  EXPECT_FALSE(w.bPitchGuessTime);
  EXPECT_TRUE(w.bPitchAnswers[11]);
  // Next item, chord 0 (C, E, G), right at the second attempt: 4 \ 2 points.
  clock.Advance(1000);
  ASSERT_EQ(w.KordPlaying[4], 0);
  Enter(w, 0);
  Enter(w, 7);
  Enter(w, 4);
  clock.Advance(1000);
  AnswerPitchItem(w);
  EXPECT_EQ(w.iPitchSkorHolder, 2);
}

// Fault mended: a challenge started from the big bug during a guided attempt left the guided
// count behind, so the new game's pitch tiles showed a guided tile instead of resting off.
TEST_F(PitchRoundTest, AChallengeStartedDuringAGuidedAttemptRestsThePitchTiles) {
  modVars::iChordFlyCount = 24;
  frmFrundle& w = BeforeTheRound();
  Script({0.0, 0.9, 0.0, 0.9, 0.0, 0.9, 0.0, 0.9, 0.0, 0.9, 0.0, 0.9});
  Cross(w);
  clock.Advance(800);
  ASSERT_EQ(w.KordPlaying[4], 1);
  for (int pc : {5, 9, 0}) Enter(w, pc);
  clock.Advance(1000);
  for (int pc : {2, 4, 7}) Enter(w, pc);
  ASSERT_EQ(States(w), "nooooooooooo");
  messages.Answer(platform::mb::OK);
  tqtest::Click(*w.cnvBigBug);
  ASSERT_TRUE(w.bChallengeOn);
  EXPECT_FALSE(w.PitchOn());
  EXPECT_EQ(States(w), "oooooooooooo");
}

TEST_F(PitchRoundTest, PitchKeysInEitherCaseNameTheTonesAndChordKeysDoNothing) {
  frmFrundle& w = BeforeTheRound();
  Cross(w);
  clock.Advance(800);
  ASSERT_TRUE(w.bPitchGuessTime);
  // "q", chord 0's key, is no pitch key: while the frame is in view it does nothing.
  Type(w, "q");
  EXPECT_EQ(w.iPitchGuessCycle, 0);
  EXPECT_EQ(w.iHopsToGo, 49);
  for (int item = 0; item < 12; ++item) {
    ASSERT_TRUE(w.bPitchGuessTime) << item;
    const int tones = w.KordPlaying[3] == 0 ? 3 : 4;
    for (int j = 0; j < tones; ++j) {
      std::string key = modVars::sPitchKeys[Tone(w, j)];
      if (item % 2 == 0) key[0] = static_cast<char>(std::tolower(key[0]));
      Type(w, key);
    }
    EXPECT_FALSE(w.bPitchGuessTime) << item;
    // During the pause after an accepted answer keys are not taken.
    Type(w, modVars::sPitchKeys[0]);
    EXPECT_EQ(w.iPitchGuess[0], -1);
    if (item < 11) clock.Advance(1000);
  }
  EXPECT_EQ(w.iPitchSkorHolder, 48);
}

TEST_F(PitchRoundTest, TheTonesSoundAsTheChordsOwnOrFromMiddleC) {
  modVars::iChordLevel = 4;  // the round's chords come from 0..5
  frmFrundle& w = BeforeTheRound();
  Script({0.0, 0.5, 0.0, 0.5, 0.0, 0.5, 0.0, 0.5, 0.0, 0.5, 0.0, 0.99});
  Cross(w);
  clock.Advance(800);
  ASSERT_EQ(w.KordPlaying[4], 5);  // E4, G4, C5
  sink.Clear();
  Enter(w, 4);
  EXPECT_EQ(sink.Sounding(w.notChords.Id()), (std::set<int>{64}));
  Enter(w, 2);
  EXPECT_EQ(sink.Sounding(w.notChords.Id()), (std::set<int>{62}));
  Enter(w, 11);
  EXPECT_EQ(sink.Sounding(w.notChords.Id()), (std::set<int>{59}));
  // The pause ends the tone and sounds the chord again for the next attempt.
  clock.Advance(1000);
  EXPECT_EQ(sink.Sounding(w.notChords.Id()), (std::set<int>{64, 67, 72}));
}

// Faults mended: the pause after an accepted answer holds for clicks and Repeat too, and the
// round's last chord is no question of the hop cycle.
TEST_F(PitchRoundTest, ClicksAndRepeatWaitOutThePauseAndTheRoundLeavesNoChordPending) {
  frmFrundle& w = BeforeTheRound();
  Cross(w);
  clock.Advance(800);
  AnswerPitchItem(w);
  ASSERT_FALSE(w.bPitchGuessTime);
  const int next = w.iPitchPlayers.back();
  sink.Clear();
  Enter(w, Tone(w, 0));
  EXPECT_EQ(w.iPitchGuess[0], -1);
  EXPECT_TRUE(sink.Sounding(w.notChords.Id()).empty());
  tqtest::Click(*w.cnvRepeat);
  Type(w, platform::key::Return);
  EXPECT_NE(w.tmrPitchDelay->Mode(), 0);
  clock.Advance(1000);
  EXPECT_TRUE(w.bPitchGuessTime);
  EXPECT_EQ(w.KordPlaying[4], next);
  for (int item = 1; item < 12; ++item) {
    AnswerPitchItem(w);
    if (item < 11) clock.Advance(1000);
  }
  EXPECT_EQ(w.KordPlaying[4], -1);
  // Without Auto Play the cycle waits for Next; a tile meanwhile answers nothing.
  clock.Advance(600);
  ASSERT_EQ(w.iFrogPosition, 0);
  EXPECT_FALSE(w.Aktive());
  ClickChord(w, 0);
  EXPECT_EQ(w.iHopsToGo, 49);
  EXPECT_TRUE(w.VerifyNextButton());
}

TEST_F(PitchRoundTest, TheRoundDrawsWithinTheTableWhateverTheLevel) {
  frmFrundle& w = BeforeTheRound();
  w.iCurrentDistance = 2 * 90;  // beyond the table's end
  w.iPitchPlayers.assign(1, -1);
  Script(std::vector<double>(40, 0.9999));
  w.PitchChoose();
  for (int c : w.iPitchPlayers) {
    EXPECT_GE(c, 0);
    EXPECT_LE(c, 74);
  }
}

// The challenge's round comes with 50 hops left, 25 items, every answer moving on.
TEST_F(PitchRoundTest, InTheChallengeTheRoundHasTwentyFiveItemsAndCountsTheWrongOnes) {
  frmFrundle& w = Open();
  w.bChallengeOn = true;
  w.NewChordGame();
  for (int hop = 0; hop < 50; ++hop) {
    ASSERT_TRUE(NextQuestion(w)) << hop;
    ASSERT_FALSE(w.PitchOn());
    ClickRight(w);
  }
  clock.Advance(1800);
  ASSERT_TRUE(w.PitchOn()) << w.iHopsToGo << " " << w.iFrogPosition << " " << w.bGameOn;
  EXPECT_EQ(w.iHopsToGo, 50);
  EXPECT_GE(w.iFrogPosition, 0);
  EXPECT_LE(w.iFrogPosition, 5);
  for (int item = 0; item < 25; ++item) {
    ASSERT_TRUE(w.bPitchGuessTime) << item;
    EXPECT_EQ(w.KordPlaying[4], 0);  // level 1: chord 0 only
    AnswerPitchItem(w, item % 5 != 0);
    if (item < 24) clock.Advance(1000);
  }
  EXPECT_EQ(w.iPitchSkorHolder, 0);
  // The challenge scores nothing, so its score box keeps its word after the round.
  EXPECT_EQ(w.lblScore->Text(), "Challenge");
  int wrong = 0;
  for (bool right : w.bPitchAnswers) wrong += right ? 0 : 1;
  EXPECT_EQ(wrong, 5);
  // The next question is asked at once, and answers count as soon as the frame is gone.
  EXPECT_NE(w.KordPlaying[4], -1);
  clock.Advance(100);
  EXPECT_TRUE(w.Aktive());
}

// Fault mended: a challenge whose 50th hop left takes the frog beyond pad 5 waits with its
// round until the frog stands on pad 0 again, where its answers are taken.
TEST_F(PitchRoundTest, AChallengeRoundWaitsForTheFrogToStandOnAPad) {
  modVars::iChordLevel = 1;
  frmFrundle& w = Open();
  w.bChallengeOn = true;
  w.NewChordGame();
  ASSERT_TRUE(Settle(w));
  w.iHopsToGo = 51;
  w.iFrogPosition = 5;
  w.cnvFrog->SetLeft(671);
  w.bFrogDir = true;                             // facing the start shore on pad 5
  ClickChord(w, w.KordPlaying[4] == 0 ? 1 : 0);  // wrong on pad 5: beyond the pond
  clock.Advance(700);
  EXPECT_EQ(w.iHopsToGo, 50);
  EXPECT_EQ(w.iFrogPosition, -1);
  EXPECT_FALSE(w.PitchOn());
  EXPECT_EQ(w.tmrPitchRaise->Mode(), 0);
  clock.Advance(600);
  EXPECT_EQ(w.iFrogPosition, 0);
  EXPECT_NE(w.tmrPitchRaise->Mode(), 0);
  clock.Advance(800);
  ASSERT_TRUE(w.bPitchGuessTime);
  for (int item = 0; item < 25; ++item) {
    AnswerPitchItem(w);
    if (item < 24) clock.Advance(1000);
  }
  clock.Advance(100);
  EXPECT_TRUE(w.Aktive());
}

TEST_F(PitchRoundTest, TheRingFollowsTheTopPictureAndTheDirection) {
  frmFrundle& w = Open();
  auto place = [&](int pc) {
    const auto* t = w.cnvTilePitchBig[pc];
    return std::make_pair(t->Left() - w.ovlPitchFrame->Left(), t->Top() - w.ovlPitchFrame->Top());
  };
  using P = std::pair<int, int>;
  EXPECT_EQ(place(0), P(139, 10));
  EXPECT_EQ(place(6), P(139, 268));
  EXPECT_EQ(place(3), P(268, 139));
  EXPECT_EQ(place(9), P(10, 139));
  EXPECT_TRUE(w.mnuWheelClockwise[0]->Checked());
  EXPECT_FALSE(w.mnuWheelClockwise[1]->Checked());
  EXPECT_TRUE(w.mnuWheelTop[0]->Checked());
  // "Lock" at the top, counter-clockwise.
  tqtest::ChooseMenu(*w.mnuWheelTop[9]);
  tqtest::ChooseMenu(*w.mnuWheelClockwise[1]);
  EXPECT_TRUE(modVars::bChordClockwise);
  EXPECT_EQ(modVars::iChordWheelTop, 9);
  EXPECT_FALSE(w.mnuWheelTop[0]->Checked());
  EXPECT_EQ(place(9), P(139, 10));
  EXPECT_EQ(place(8), P(201, 29));
  EXPECT_EQ(place(0), P(10, 139));
  EXPECT_EQ(place(11), P(29, 77));
  EXPECT_EQ(place(10), P(77, 29));
  // The checked direction chosen again turns the other way.
  tqtest::ChooseMenu(*w.mnuWheelClockwise[1]);
  EXPECT_FALSE(modVars::bChordClockwise);
  EXPECT_TRUE(w.mnuWheelClockwise[0]->Checked());
  tqtest::ChooseMenu(*w.mnuWheelClockwise[0]);
  EXPECT_TRUE(modVars::bChordClockwise);
  // Nothing to repaint: no tile entered, no guided attempt.
  const auto before = w.cnvTilePitch[3]->Backdrop();
  w.iPitchPlaying = -1;
  w.PitchSwap(true, false);
  EXPECT_TRUE(w.cnvTilePitch[3]->Backdrop() == before);
  // Both options are kept with the preferences when the window closes.
  w.Close();
  modVars::bChordClockwise = false;
  modVars::iChordWheelTop = 0;
  modInputOutput::IOPrefs(false);
  EXPECT_TRUE(modVars::bChordClockwise);
  EXPECT_EQ(modVars::iChordWheelTop, 9);
}
