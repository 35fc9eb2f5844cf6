// The chord drawn for each question and its sound, the keyboard, and the frog's hop frames,
// turns and crossings.
#include <gtest/gtest.h>

#include "tests/games/frog/Fixture.h"

using platform::Picture;

// Draws at the level's checkpoints: the second half of a game leans toward the newest chords
// from level 11 on. The first number picks old or new (x = 1..100), the second the chord.
TEST_F(FrogTest, TheDrawLeansTowardTheNewestChordsInTheSecondHalf) {
  frmFrundle& w = Open();
  struct Case {
    int level, hopsToGo;
    std::vector<double> rnd;
    int chord;
  };
  const std::vector<Case> cases = {
      {0, 10, {0.99}, 0},                                   // one chord in play
      {10, 10, {0.999}, 10},                                // even draw 0..10
      {10, 10, {0.0}, 0},           {11, 30, {0.999}, 11},  // first half: even draw 0..11
      {11, 20, {0.335, 0.999}, 6},                          // x = 34: the older chords 0..6
      {11, 20, {0.34, 0.0}, 7},                             // x = 35: the newer chords 7..11
      {12, 20, {0.34, 0.0}, 7},                             // 12 x 0.66 = 7.92: low is 7
      {25, 25, {0.245, 0.999}, 17},                         // x = 25: 0..17
      {25, 25, {0.25, 0.0}, 18},                            // x = 26: 18..25
      {61, 1, {0.145, 0.999}, 50},                          // x = 15: 0..50
      {61, 1, {0.15, 0.0}, 51},                             // x = 16: 51..61
      {74, 1, {0.9, 0.0}, 62},                              // 74 x 0.85 = 62.9
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " hops " << c.hopsToGo);
    w.iCurrentDistance = 2 * c.level;
    w.iHopsToGo = c.hopsToGo;
    w.iFrogPosition = 2;
    Script(c.rnd);
    w.ChordChoose();
    EXPECT_EQ(w.KordPlaying[4], c.chord);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(w.KordPlaying[i], modVars::KordTones[c.chord][i]);
  }
}

TEST_F(FrogTest, TheMissedChordComesBackUnlessPadZeroIntroducesTheNewest) {
  frmFrundle& w = Open();
  w.iHopsToGo = 40;
  w.iCurrentDistance = 20;  // level 10
  Script({0.0, 0.0, 0.0});
  w.BadAnswer = true;
  w.iErrKord = 5;
  w.iFrogPosition = 2;
  w.ChordChoose();
  EXPECT_EQ(w.KordPlaying[4], 5);
  EXPECT_FALSE(w.BadAnswer);
  // On pad 0 at an even distance the newest chord is asked, and the repeat is spent.
  w.BadAnswer = true;
  w.iFrogPosition = 0;
  w.ChordChoose();
  EXPECT_EQ(w.KordPlaying[4], 10);
  EXPECT_FALSE(w.BadAnswer);
  // At an odd distance pad 0 is an ordinary draw.
  w.iCurrentDistance = 21;
  w.ChordChoose();
  EXPECT_EQ(w.KordPlaying[4], 0);
  // The challenge never repeats and never introduces: an even draw, the miss kept.
  w.bChallengeOn = true;
  w.iCurrentDistance = 20;
  w.BadAnswer = true;
  Script({0.999});
  w.ChordChoose();
  EXPECT_EQ(w.KordPlaying[4], 10);
  EXPECT_TRUE(w.BadAnswer);
}

TEST_F(FrogTest, AChordSoundsAsABlockForThreeSecondsAndRepeatGivesItFreshTime) {
  modVars::iChordLevel = 9;  // chord 9 is the first four-note chord
  frmFrundle& w = Open();
  Script({0.95});  // the first question (frog in the air) draws 0..9: chord 9
  const auto t0 = clock.Now();
  tqtest::Click(*w.cnvNext);
  ASSERT_EQ(w.KordPlaying[4], 9);
  const auto& tones = modVars::KordTones[9];
  std::vector<platform::NoteEvent> expected;
  for (int n : tones) expected.push_back({t0, w.notChords.Id(), 1, n, 127});
  EXPECT_EQ(sink.NotesOf(w.notChords.Id()), expected);
  // Repeat, lit from level 1, sounds it again at 1000 ms for a fresh 3000 ms.
  clock.Advance(1000);
  ASSERT_TRUE(w.cnvRepeat->Backdrop() == Picture::Named("imgCheckUp"));
  tqtest::Click(*w.cnvRepeat);
  for (int n : tones) expected.push_back({t0 + 1000, w.notChords.Id(), 1, n, 0});
  for (int n : tones) expected.push_back({t0 + 1000, w.notChords.Id(), 1, n, 127});
  clock.Advance(2999);
  EXPECT_EQ(sink.NotesOf(w.notChords.Id()), expected);
  clock.Advance(1);
  for (int n : tones) expected.push_back({t0 + 4000, w.notChords.Id(), 1, n, 0});
  EXPECT_EQ(sink.NotesOf(w.notChords.Id()), expected);
  EXPECT_EQ(w.tmrChords->Mode(), 0);
  // An answer silences every note from 36 to 84.
  sink.Clear();
  ClickRight(w);
  const auto offs = sink.NotesOf(w.notChords.Id());
  ASSERT_EQ(offs.size(), 49u);
  for (std::size_t i = 0; i < offs.size(); ++i) {
    EXPECT_EQ(offs[i].note, 36 + static_cast<int>(i));
    EXPECT_EQ(offs[i].velocity, 0);
  }
}

TEST_F(FrogTest, ReturnStartsRepeatsOrAsksAndChordKeysAnswerOnlyChordsInPlay) {
  frmFrundle& w = Open();
  Type(w, platform::key::Return);  // Idle: a new game
  ASSERT_TRUE(w.bGameOn);
  ASSERT_TRUE(Settle(w));
  // At level 0 Return while a chord is asked does nothing: Repeat is dark.
  const auto before = sink.Notes().size();
  Type(w, platform::key::Return);
  EXPECT_EQ(sink.Notes().size(), before);
  // "Q" is chord 54's key, not in play; with Control or Option held "q" is left alone.
  Type(w, "Q");
  Type(w, 'q', platform::mod::Option);
  EXPECT_TRUE(w.Aktive());
  EXPECT_EQ(w.iHopsToGo, 50);
  Type(w, "q");
  EXPECT_FALSE(w.Aktive());
  EXPECT_EQ(w.iGuessNum, 0);
  // A key while the frog is in the air does nothing.
  Type(w, "q");
  ASSERT_TRUE(Settle(w));
  EXPECT_EQ(w.iHopsToGo, 49);
}

TEST_F(FrogTest, LetterCaseSeparatesChordKeysAndTheLowestChordWins) {
  modVars::iChordLevel = 54;
  frmFrundle& w = Open();
  Script({0.999});  // the first question: chord 54
  tqtest::Click(*w.cnvNext);
  ASSERT_TRUE(Settle(w));
  ASSERT_EQ(w.KordPlaying[4], 54);
  Type(w, 'w', platform::mod::Control);  // Ctrl+W: no answer
  EXPECT_TRUE(w.Aktive());
  Type(w, "Q");
  EXPECT_EQ(w.iErrKord, 54);
  EXPECT_FALSE(w.BadAnswer);
  // Two chords with one key: the lower index answers.
  ASSERT_TRUE(Settle(w));
  Type(w, platform::key::Return);
  modVars::sChordKeys[40] = "Z";
  Type(w, "Z");
  EXPECT_EQ(w.iGuessNum, 40);
  // Keys are told apart by their whole first character, not its first byte: "é" and "è"
  // share a lead byte in UTF-8, and the shortcut editor lets both stand.
  ASSERT_TRUE(Settle(w));
  Type(w, platform::key::Return);
  modVars::sChordKeys[30] = "\xC3\xA9";  // é
  modVars::sChordKeys[31] = "\xC3\xA8";  // è
  Type(w, "\xC3\xA8");
  EXPECT_EQ(w.iGuessNum, 31);
}

TEST_F(FrogTest, TheChordKeyOfTileZeroStopsItsBlink) {
  frmFrundle& w = Open();
  tqtest::Click(*w.cnvNext);
  ASSERT_TRUE(Settle(w));
  clock.Advance(3000 - clock.Now() % 3000);  // the first chord ends: the blink starts
  ASSERT_NE(w.tmrFlash->Mode(), 0);
  EXPECT_TRUE(w.cnvTileGlow->Visible());
  clock.Advance(350);
  EXPECT_FALSE(w.cnvTileGlow->Visible());
  clock.Advance(350);
  EXPECT_TRUE(w.cnvTileGlow->Visible());
  Type(w, "q");
  EXPECT_EQ(w.tmrFlash->Mode(), 0);
  EXPECT_FALSE(w.cnvTileGlow->Visible());
  EXPECT_EQ(w.iErrKord, 0);
}

// One hop frame by frame: 135 pixels in six frames, 20 pixels up halfway.
TEST_F(FrogTest, TheFrogHopsInSixFramesAndLands) {
  frmFrundle& w = Open();
  tqtest::Click(*w.cnvNext);
  struct Frame {
    int left, top;
    const char* picture;
  };
  const std::vector<Frame> frames = {{-103, 146, "imgFroga0"}, {-98, 146, "imgFroga1"},
                                     {-88, 136, "imgFroga2"},  {-73, 126, "imgFroga3"},
                                     {-23, 136, "imgFroga4"},  {32, 146, "imgFroga5"}};
  for (std::size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(w.cnvFrog->Left(), frames[i].left);
    EXPECT_EQ(w.cnvFrog->Top(), frames[i].top);
    EXPECT_TRUE(w.cnvFrog->Backdrop() == Picture::Named(frames[i].picture));
    EXPECT_EQ(w.iFrogPosition, -1);
    clock.Advance(100);
  }
  EXPECT_EQ(w.iFrogPosition, 0);
  EXPECT_EQ(w.cnvFrog->Left(), 32);
  EXPECT_EQ(w.tmrFrog->Mode(), 0);
  EXPECT_TRUE(w.Aktive());
}

TEST_F(FrogTest, FiveRightAnswersCrossThePondAndTurnThePads) {
  frmFrundle& w = Open();
  tqtest::Click(*w.cnvNext);
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(Settle(w));
    if (!w.Aktive()) Type(w, platform::key::Return);
    TypeChordKey(w, w.KordPlaying[4]);
    if (i < 4) clock.Advance(600);
  }
  clock.Advance(600);
  EXPECT_EQ(w.iFrogPosition, 5);
  EXPECT_EQ(w.cnvFrog->Left(), 707);
  EXPECT_EQ(w.iCurrentDistance, 1);
  EXPECT_EQ(w.lblCheer->Text(), "Keep going!");
  clock.Advance(600);  // beyond pad 5, out of sight, and back on the start shore
  EXPECT_EQ(w.iFrogPosition, -1);
  EXPECT_EQ(w.cnvFrog->Left(), -103);
  for (auto* pad : w.cnvPad) EXPECT_TRUE(pad->Backdrop() == Picture::Named("imgPadRotate01"));
  clock.Advance(600);
  EXPECT_EQ(w.iFrogPosition, 0);
  EXPECT_EQ(w.cnvFrog->Left(), 32);
}

// Fault mended: the pads' picture index comes round after the tenth picture.
TEST_F(FrogTest, ThePadPicturesWrapRound) {
  frmFrundle& w = Open();
  w.iPadRotation = 0;
  for (int call = 0; call < 23; ++call) {
    w.PadRotate();
    const int shown = call % 10;
    EXPECT_TRUE(w.cnvPad[0]->Backdrop() == w.welPads[shown].Image()) << call;
  }
}
