// Chord tiles, the glow under the mouse and its blink, the answer display and its note tiles.
#include <gtest/gtest.h>

#include "platform/base/Format.h"
#include "tests/games/frog/Fixture.h"

using platform::Picture;

namespace {

// The state each small pitch tile shows: 'o' off, 'n' normal, 'l' lit, '?' none of these.
std::string PitchStates(const frmFrundle& w) {
  std::string s;
  for (std::size_t k = 0; k < 12; ++k) {
    const auto& p = w.cnvTilePitch[k]->Backdrop();
    s += p == w.welPitchOff[k].Image()   ? 'o'
         : p == w.welPitch[k].Image()    ? 'n'
         : p == w.welPitchLit[k].Image() ? 'l'
                                         : '?';
  }
  return s;
}

}  // namespace

TEST_F(FrogTest, TheGlowUnderTheMouseTellsTheChordsShapeClass) {
  modVars::iChordLevel = 45;
  frmFrundle& w = Open();
  tqtest::Click(*w.cnvNext);
  // No glow while the frog is in the air.
  tqtest::Enter(*w.cnvChord[45]);
  EXPECT_FALSE(w.cnvTileGlow->Visible());
  ASSERT_TRUE(Settle(w));
  for (int tile : {45, 28, 13}) {
    SCOPED_TRACE(tile);
    tqtest::Enter(*w.cnvChord[tile]);
    const int glow = modVars::KordProperties[tile][3];
    EXPECT_TRUE(w.cnvTileGlow->Visible());
    EXPECT_TRUE(w.cnvTileGlow->Backdrop() == Picture::Named("imgTileGlow" + std::to_string(glow)));
    EXPECT_EQ(w.cnvTileGlow->Left(), w.cnvChord[tile]->Left());
    EXPECT_EQ(w.cnvTileGlow->Top(), w.cnvChord[tile]->Top());
    tqtest::Leave(*w.cnvChord[tile]);
    EXPECT_FALSE(w.cnvTileGlow->Visible());
  }
  EXPECT_EQ(modVars::KordProperties[45][3], 0);
  EXPECT_EQ(modVars::KordProperties[28][3], 10);
  // Hovering chord 13 (A3, C4, E4) lights its first tone and shows the others plain.
  tqtest::Enter(*w.cnvChord[13]);
  EXPECT_EQ(PitchStates(w), "nooonooooloo");
  tqtest::Leave(*w.cnvChord[13]);
  EXPECT_EQ(PitchStates(w), "oooooooooooo");
  // A press released outside the tile answers nothing; the chord stays pending.
  tqtest::Press(*w.cnvChord[13], 20, 20);
  tqtest::Release(60, 20);
  EXPECT_TRUE(w.Aktive());
  EXPECT_EQ(w.iHopsToGo, 50);
}

TEST_F(FrogTest, AtLevelZeroTheGlowBlinksOverTileZeroUntilTheMouseComes) {
  frmFrundle& w = Open();
  tqtest::Click(*w.cnvNext);
  clock.Advance(2999);
  EXPECT_FALSE(w.cnvTileGlow->Visible());
  clock.Advance(1);
  EXPECT_TRUE(w.cnvTileGlow->Visible());
  EXPECT_TRUE(w.cnvTileGlow->Backdrop() == Picture::Named("imgTileGlow0"));
  for (bool shown : {false, true, false, true}) {
    clock.Advance(350);
    EXPECT_EQ(w.cnvTileGlow->Visible(), shown);
  }
  tqtest::Enter(*w.cnvChord[0]);
  EXPECT_EQ(w.tmrFlash->Mode(), 0);
  EXPECT_TRUE(w.cnvTileGlow->Visible());
  clock.Advance(700);
  EXPECT_TRUE(w.cnvTileGlow->Visible());
  tqtest::Leave(*w.cnvChord[0]);
  EXPECT_FALSE(w.cnvTileGlow->Visible());
}

TEST_F(FrogTest, TheAnswerDisplayShowsTheChordNamedAndItsTones) {
  modVars::iChordLevel = 13;
  frmFrundle& w = Open();
  Script({0.0});  // the first question: chord 0
  tqtest::Click(*w.cnvNext);
  EXPECT_TRUE(w.cnvAnswer->Backdrop() == Picture::Named("imgTileQuestion"));
  ASSERT_TRUE(Settle(w));
  ASSERT_EQ(w.KordPlaying[4], 0);
  ClickChord(w, 13);  // wrong: A3, C4, E4
  EXPECT_TRUE(w.cnvAnswer->Backdrop() == w.welChord[13].Image());
  EXPECT_TRUE(w.cnvNote[0]->Backdrop() == w.welPitchLit[9].Image());  // A, lit, at the bottom
  EXPECT_TRUE(w.cnvNote[1]->Backdrop() == w.welPitch[0].Image());
  EXPECT_TRUE(w.cnvNote[1]->Backdrop() == Picture::Named("imgChordPitch00"));  // the doughnut
  EXPECT_TRUE(w.cnvNote[2]->Backdrop() == w.welPitch[4].Image());
  EXPECT_TRUE(w.cnvNote[3]->Backdrop() == Picture::Named("imgChordPitch12"));
  // The next question empties the display; a right four-note answer fills all four.
  ASSERT_TRUE(Settle(w));
  Type(w, platform::key::Return);
  ASSERT_EQ(w.KordPlaying[4], 13);  // back on pad 0: the newest chord is introduced
  EXPECT_TRUE(w.cnvNote[0]->Backdrop() == Picture::Named("imgChordPitch12"));
  ClickRight(w);
  ASSERT_TRUE(Settle(w));
  w.iCurrentDistance = 20;  // chord 9 in play: G, B, D, F
  w.TileReset();
  w.KordPlaying = {67, 71, 74, 77, 9};
  ClickChord(w, 9);
  EXPECT_TRUE(w.cnvNote[3]->Backdrop() == w.welPitch[5].Image());
  EXPECT_TRUE(w.cnvNote[0]->Backdrop() == w.welPitchLit[7].Image());
}

TEST_F(FrogTest, ClicksOnTheAnswerDisplayOpenTheStartingChoiceOnlyBetweenGames) {
  frmFrundle& w = Open();
  tqtest::Click(*w.cnvAnswer);  // nothing unlocked yet
  EXPECT_FALSE(w.cnvLevelArrow[0]->Visible());
  modVars::iChordLevel = 2;
  tqtest::Click(*w.cnvAnswer);
  EXPECT_TRUE(w.cnvLevelArrow[0]->Visible());
  EXPECT_TRUE(w.cnvAnswer->Backdrop() == w.welChord[2].Image());
  tqtest::Click(*w.cnvAnswer);
  EXPECT_FALSE(w.cnvLevelArrow[0]->Visible());
  tqtest::Click(*w.cnvNext);
  tqtest::Click(*w.cnvAnswer);
  EXPECT_FALSE(w.cnvLevelArrow[0]->Visible());
}

TEST_F(FrogTest, ThePitchTilesShowThePicturesTheMenuNames) {
  // Pitch class k is the object of the menu's item k (C the doughnut ... B the teapot), in
  // three states and two sizes.
  frmFrundle& w = Open();
  for (int k = 0; k < 12; ++k) {
    SCOPED_TRACE(w.mnuWheelTop[k]->Text());
    const std::array<std::pair<const platform::PictureStore*, std::string>, 6> stores = {{
        {&w.welPitch[k], "imgChordPitch"},
        {&w.welPitchLit[k], "imgChordPitchLit"},
        {&w.welPitchOff[k], "imgChordPitchOff"},
        {&w.welBigPitch[k], "imgChordPitchBig"},
        {&w.welBigPitchLit[k], "imgChordPitchBigLit"},
        {&w.welBigPitchOff[k], "imgChordPitchBigOff"},
    }};
    for (const auto& [store, name] : stores) {
      const Picture p = Picture::Named(name + platform::TwoDigits(k));
      EXPECT_TRUE(store->Image() == p) << name;
      const int size = name.find("Big") != std::string::npos ? 58 : 38;
      EXPECT_EQ(p.Width(), size) << name;
      EXPECT_EQ(p.Height(), size) << name;
    }
  }
  EXPECT_EQ(w.mnuWheelTop[0]->Text(), "Doughnut");
  EXPECT_TRUE(w.cnvTilePitchBig[0]->Backdrop() == w.welBigPitchOff[0].Image());
}
