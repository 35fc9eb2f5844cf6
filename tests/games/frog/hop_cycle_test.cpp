// The hop cycle: opening from the launcher, whole games by keys and clicks, wrong answers,
// crossings and the distance, Auto Play, the end of a game.
#include <gtest/gtest.h>

#include "core/modScores.h"
#include "launcher/frmMain.h"
#include "tests/games/frog/Fixture.h"

using platform::Picture;

namespace {

bool Shows(const platform::Canvas* c, const char* name) {
  return c->Backdrop() == Picture::Named(name);
}

int VisibleTiles(const frmFrundle& w) {
  int n = 0;
  for (auto* t : w.cnvChord) n += t->Visible() ? 1 : 0;
  return n;
}

}  // namespace

TEST_F(FrogTest, TheLaunchersFrogKeyOpensTheWindowWithNoGame) {
  frmMain& launcher = platform::Implicit<frmMain>::Get();
  Type(launcher, "c");
  ASSERT_TRUE(platform::Implicit<frmFrundle>::Exists());
  frmFrundle& w = Open();
  EXPECT_FALSE(launcher.Visible());
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.Title(), "Tonquill - Frundle");
  EXPECT_EQ(w.Width(), 775);
  EXPECT_EQ(w.Height(), 595);
  tqtest::ExpectPicturesFit(w);
  EXPECT_FALSE(w.bGameOn);
  EXPECT_EQ(w.cnvFrog->Left(), -103);
  for (auto* pad : w.cnvPad) EXPECT_TRUE(Shows(pad, "imgPadRotate00"));
  EXPECT_TRUE(Shows(w.cnvNext, "imgNoteButUp"));
  EXPECT_EQ(w.lblPlay[0]->Text(), "Click here");
  EXPECT_EQ(w.lblPlay[1]->Text(), "to start");
  EXPECT_EQ(VisibleTiles(w), 0);
  EXPECT_EQ(w.ovlPitchFrame->Left(), 219);
  EXPECT_EQ(w.ovlPitchFrame->Top(), -341);
  EXPECT_EQ(w.cnvBigBug->Left(), 246);
  EXPECT_EQ(modVars::iChordHeightTolerance, 150);
  EXPECT_TRUE(sink.NotesOf(w.notChords.Id()).empty());
}

// Fifty right answers from distance 0, typed, with Next asked by Return between hops.
TEST_F(FrogTest, AWholeGameOfRightAnswersCrossesNineTimesAndEndsAtTenMetres) {
  frmFrundle& w = Open();
  Type(w, platform::key::Return);
  ASSERT_TRUE(w.bGameOn);
  EXPECT_EQ(w.lblPlay[1]->Text(), "to play");
  long long expected = 0;
  for (int hop = 0; hop < 50; ++hop) {
    ASSERT_TRUE(Settle(w)) << "hop " << hop;
    if (!w.Aktive()) Type(w, platform::key::Return);  // Waiting: Next asks the chord
    ASSERT_TRUE(w.Aktive()) << "hop " << hop;
    const int chord = w.KordPlaying[4];
    ASSERT_LE(chord, w.ActualLevel());
    ASSERT_EQ(VisibleTiles(w), w.ActualLevel() + 1);
    // A new chord is introduced on pad 0 at an even distance (the first question excepted).
    if (hop > 0 && w.iFrogPosition == 0 && w.iCurrentDistance % 2 == 0) {
      EXPECT_EQ(chord, w.ActualLevel());
    }
    expected += static_cast<long long>(std::max(chord, 1)) * (w.iCurrentDistance + 1);
    TypeChordKey(w, chord);
    EXPECT_FALSE(w.Aktive());
  }
  ASSERT_TRUE(Settle(w, 10000));
  EXPECT_FALSE(w.bGameOn);
  EXPECT_EQ(w.iCurrentDistance, 10);
  EXPECT_EQ(w.ActualLevel(), 5);
  // The pitch-circle round at 4 metres: twelve chords named right at once, 4 points each.
  EXPECT_EQ(w.iPitchSkorHolder, 48);
  EXPECT_EQ(w.iPlayerScore, expected + 48);
  EXPECT_EQ(w.lblDistance->Text(), "10");
  EXPECT_EQ(w.lblHopsText->Text(), "game over");
  for (auto* pad : w.cnvPad) EXPECT_TRUE(Shows(pad, "imgPadRotate09"));
  ASSERT_EQ(w.KordAnswers.size(), 50u);
  for (const auto& row : w.KordAnswers) EXPECT_EQ(row[0], row[1]);
  EXPECT_EQ(w.KordAnswers[49][2], 0);  // the first answer, at level 0
  EXPECT_EQ(w.KordAnswers[0][2], 4);   // the last lands before its own crossing
  EXPECT_EQ(w.cnvFrog->Left(), -139);  // hopped back to the start shore, facing it
  EXPECT_TRUE(Shows(w.cnvNext, "imgNoteButUp"));
  EXPECT_EQ(w.lblPlay[1]->Text(), "to restart");
  EXPECT_TRUE(w.lblPlay[1]->Visible());
  EXPECT_EQ(modScores::dChordStats.back()[0][1], static_cast<double>(expected + 48));
  EXPECT_EQ(messages.count(), 0u);
}

// At level 1 with Auto Play: right and wrong answers by clicks, the frog's way back and the
// repeated question.
TEST_F(FrogTest, AWrongAnswerHopsBackAndAsksTheMissedChordAgain) {
  modVars::iChordLevel = 1;
  modVars::ChordAutoPlay = true;
  frmFrundle& w = Open();
  tqtest::Click(*w.cnvNext);
  EXPECT_EQ(w.iCurrentDistance, 2);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(Settle(w));
    ClickRight(w);
  }
  ASSERT_TRUE(Settle(w));
  ASSERT_EQ(w.iFrogPosition, 3);
  EXPECT_EQ(w.cnvFrog->Left(), 437);
  const int asked = w.KordPlaying[4];
  const int named = 1 - asked;
  const int score = w.iPlayerScore;
  sink.Clear();
  ClickChord(w, named);
  // The answered chord sounds and shows; the frog turns and hops back.
  auto ons = NoteOns(w);
  ASSERT_EQ(ons.size(), 3u);
  EXPECT_EQ(ons[0].note, modVars::KordTones[named][0]);
  EXPECT_TRUE(w.cnvAnswer->Backdrop() == w.welChord[named].Image());
  EXPECT_EQ(w.cnvFrog->Left(), 401);
  clock.Advance(699);
  EXPECT_EQ(w.iFrogPosition, 3);
  clock.Advance(1);
  EXPECT_EQ(w.iFrogPosition, 2);
  EXPECT_EQ(w.cnvFrog->Left(), 302);  // turned back toward the far shore
  EXPECT_FALSE(w.bFrogDir);
  EXPECT_EQ(w.iHopsToGo, 46);
  EXPECT_EQ(w.KordAnswers[46][0], asked);
  EXPECT_EQ(w.KordAnswers[46][1], named);
  EXPECT_EQ(w.iPlayerScore, score);
  // Auto Play waits 1000 ms after a wrong answer, then asks the missed chord.
  clock.Advance(999);
  EXPECT_EQ(w.KordPlaying[4], -1);
  clock.Advance(1);
  EXPECT_EQ(w.KordPlaying[4], asked);
  EXPECT_FALSE(w.BadAnswer);
  // A right answer: the next chord comes as the frog lands, 600 ms later.
  const auto t1 = clock.Now();
  ClickRight(w);
  clock.Advance(600);
  ASSERT_FALSE(NoteOns(w, t1 + 600).empty());
  EXPECT_EQ(NoteOns(w, t1 + 600).front().timeMs, t1 + 600);
}

TEST_F(FrogTest, AWrongAnswerOnPadZeroReturnsToTheShoreAndComesStraightBack) {
  modVars::iChordLevel = 1;
  frmFrundle& w = Open();
  tqtest::Click(*w.cnvNext);
  ASSERT_TRUE(Settle(w));
  ASSERT_EQ(w.iFrogPosition, 0);
  ClickChord(w, 1 - w.KordPlaying[4]);
  ASSERT_TRUE(Settle(w));
  EXPECT_EQ(w.iFrogPosition, 0);
  EXPECT_EQ(w.cnvFrog->Left(), 32);
  EXPECT_EQ(w.iHopsToGo, 49);
  // Without Auto Play the player asks for the next chord; on pad 0 at an even distance it is
  // the newest chord, and the missed chord's repeat is spent.
  EXPECT_TRUE(Shows(w.cnvNext, "imgNoteButUp"));
  Type(w, platform::key::Return);
  EXPECT_EQ(w.KordPlaying[4], 1);
  EXPECT_FALSE(w.BadAnswer);
}

TEST_F(FrogTest, TheFiftiethAnswerEndsTheGameWhereverTheFrogIs) {
  modVars::iChordLevel = 1;
  modVars::ChordAutoPlay = true;
  frmFrundle& w = Open();
  tqtest::Click(*w.cnvNext);
  for (int hop = 0; hop < 49; ++hop) {
    ASSERT_TRUE(Settle(w));
    ClickRight(w);
  }
  ASSERT_TRUE(Settle(w));
  // 49 right answers from pad 0: four on the last way over, so the frog stands on pad 4.
  ASSERT_EQ(w.iFrogPosition, 4);
  ClickChord(w, 1 - w.KordPlaying[4]);  // wrong: back to pad 3, and the game is over
  clock.Advance(700);
  EXPECT_FALSE(w.bGameOn);
  EXPECT_EQ(w.iFrogPosition, 3);
  EXPECT_TRUE(Shows(w.cnvNext, "imgNoteButOff"));
  EXPECT_FALSE(w.lblPlay[0]->Visible());
  // Returning: hop by hop back to the shore, Next dark and deaf meanwhile.
  EXPECT_FALSE(w.VerifyNextButton());
  ASSERT_TRUE(Settle(w, 10000));
  EXPECT_EQ(w.iFrogPosition, -1);
  EXPECT_EQ(w.cnvFrog->Left(), -139);
  EXPECT_TRUE(Shows(w.cnvNext, "imgNoteButUp"));
  EXPECT_EQ(w.lblPlay[1]->Text(), "to restart");
  EXPECT_NE(w.KordAnswers[0][0], w.KordAnswers[0][1]);
}

TEST_F(FrogTest, InputInTheWrongStateChangesNothing) {
  modVars::iChordLevel = 1;
  frmFrundle& w = Open();
  // No game: tiles are hidden and a chord key does nothing.
  TypeChordKey(w, 0);
  EXPECT_FALSE(w.bGameOn);
  tqtest::Click(*w.cnvNext);
  // The first chord sounds while the frog is still in the air: no answer yet.
  EXPECT_EQ(NoteOns(w).size(), 3u);
  EXPECT_FALSE(w.Aktive());
  ClickRight(w);
  TypeChordKey(w, w.KordPlaying[4]);
  EXPECT_EQ(w.iHopsToGo, 50);
  EXPECT_FALSE(w.bHopOff);
  // The dark Next button takes no press.
  tqtest::Press(*w.cnvNext, 10, 10);
  EXPECT_FALSE(w.cnvNext->PressTaken());
  EXPECT_TRUE(Shows(w.cnvNext, "imgNoteButOff"));
  tqtest::Release(10, 10);
  ASSERT_TRUE(Settle(w));
  EXPECT_TRUE(w.Aktive());
}

// Faults mended: a new game starts clean of the last game's miss.
TEST_F(FrogTest, ANewGameForgetsTheLastGamesMissedChord) {
  modVars::iChordLevel = 1;
  frmFrundle& w = Open();
  tqtest::Click(*w.cnvNext);
  ASSERT_TRUE(Settle(w));
  ClickChord(w, 1 - w.KordPlaying[4]);
  ASSERT_TRUE(w.BadAnswer);
  // A challenge over it, or simply a new game: the first question is a fresh draw.
  w.NewChordGame();
  EXPECT_FALSE(w.BadAnswer);
  EXPECT_EQ(w.iErrKord, 0);
  EXPECT_EQ(w.iFrogPosition, -1);
  ASSERT_TRUE(Settle(w));
  EXPECT_EQ(w.iFrogPosition, 0);
  EXPECT_EQ(w.cnvFrog->Left(), 32);
  EXPECT_EQ(w.cnvFrog->Top(), 146);
}

TEST_F(FrogTest, TheChordsInPlayStopAtTheTablesLastChord) {
  frmFrundle& w = Open();
  tqtest::Click(*w.cnvNext);
  w.iCurrentDistance = 2 * 80;
  EXPECT_EQ(w.ActualLevel(), 74);
  w.TileReset();
  EXPECT_EQ(VisibleTiles(w), 75);
  for (double r : {0.0, 0.2, 0.5, 0.9999}) {
    Script({r, r});
    w.iHopsToGo = 10;
    w.iFrogPosition = 0;  // the introduction asks the newest chord
    w.ChordChoose();
    EXPECT_EQ(w.KordPlaying[4], 74);
    w.iFrogPosition = 2;
    w.ChordChoose();
    EXPECT_GE(w.KordPlaying[4], 0);
    EXPECT_LE(w.KordPlaying[4], 74);
  }
}
