// The eggs, tags and brush by mouse and keys, and the street sign's line.
#include <gtest/gtest.h>

#include "games/street/StreetSign.h"
#include "tests/games/street/Fixture.h"

TEST_F(StreetTest, TabSelectsSpaceReplaysAndTheBrushPaintsTwiceBackToPlain) {
  frmStrazzo& w = Open();
  StartGame(w);
  ListenAll(w);
  w.EggReset();
  ASSERT_EQ(w.iNumLit, -1);
  // Painting with nothing selected changes only the message.
  tqtest::Click(*w.cnvBrush);
  Type(w, platform::key::Left);
  EXPECT_EQ(w.iEggColor, (std::array<int, 6>{12, 12, 12, 12, 12, 0}));
  struct {
    char key;
    int mods, selected;
  } tabs[] = {{platform::key::Tab, 0, 0},
              {platform::key::Tab, 0, 1},
              {platform::key::Tab, platform::mod::Shift, 0},
              {platform::key::Tab, platform::mod::Shift, 4},
              {platform::key::Tab, 0, 0}};
  for (const auto& t : tabs) {
    platform::SetModifiersHeld(t.mods);
    Type(w, t.key, t.mods);
    platform::SetModifiersHeld(0);
    EXPECT_EQ(w.iNumLit, t.selected);
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(Shows(w.cnvNumBlue[i],
                      "imgBlue" + std::to_string(i + 1) + (i == t.selected ? "Lit" : "Unlit")),
                true)
          << i;
  }
  EXPECT_TRUE(Shows(w.cnvBrush, "imgBrushUp"));
  EXPECT_TRUE(NoteOns(w).size() > 0);
  // An arrow key paints the selected egg; the brush paints it back.
  Type(w, platform::key::Down);
  EXPECT_EQ(w.iEggColor[0], 0);
  EXPECT_TRUE(Shows(w.cnvEggBut[0], "imgEgg00Up"));
  EXPECT_EQ(w.lblMessages->Text(), "Click GO when you're done painting.");
  tqtest::Click(*w.cnvBrush);
  EXPECT_EQ(w.iEggColor[0], 12);
  EXPECT_TRUE(Shows(w.cnvEggBut[0], "imgEgg13Up"));
  // Space replays the selected egg; during its sound keys do nothing but the brush paints.
  sink.Clear();
  Type(w, " ");
  EXPECT_FALSE(NoteOns(w).empty());
  ASSERT_TRUE(w.AnyTimersOn());
  Type(w, "2");
  EXPECT_EQ(w.iNumLit, 0);
  Type(w, platform::key::Right);
  EXPECT_EQ(w.iEggColor[0], 12);
  tqtest::Click(*w.cnvBrush);
  EXPECT_EQ(w.iEggColor[0], 0);
  // Tab during a sound turns the tag off but keeps the selection.
  Type(w, platform::key::Tab);
  EXPECT_EQ(w.iNumLit, 0);
  EXPECT_TRUE(Shows(w.cnvNumBlue[0], "imgBlue1Unlit"));
  Settle(w);
  // Digits play the egg of their tag; 0 and 6 do nothing.
  for (const char* k : {"0", "6", "9"}) {
    sink.Clear();
    Type(w, k);
    EXPECT_TRUE(NoteOns(w).empty()) << k;
  }
  Type(w, "4");
  EXPECT_EQ(w.iNumLit, 3);
}

TEST_F(StreetTest, APressReleasedOutsideAnEggRestoresItAndPlaysNothing) {
  frmStrazzo& w = Open();
  StartGame(w);
  sink.Clear();
  ASSERT_TRUE(tqtest::Press(*w.cnvEggBut[2], 10, 10));
  EXPECT_TRUE(Shows(w.cnvEggBut[2], "imgEgg13Dn"));
  tqtest::Release(80, 10);
  EXPECT_TRUE(Shows(w.cnvEggBut[2], "imgEgg13Up"));
  EXPECT_TRUE(NoteOns(w).empty());
  EXPECT_FALSE(w.bOneEgg[2]);
  // A press on GO before every egg was heard is not taken: GO stays up and asks for them.
  tqtest::Press(*w.cnvGo, 10, 10);
  EXPECT_TRUE(Shows(w.cnvGo, "imgButGoUp"));
  EXPECT_EQ(w.lblMessages->Text(), "Please listen to all the eggs before you GO.");
  tqtest::Release(10, 10);
  EXPECT_EQ(w.iTriesLeft, 10);
}

TEST_F(StreetTest, AProgressionEggsTagTurnsPurpleWhenLit) {
  frmStrazzo& w = Open();
  StartGame(w);
  w.EggClear();
  w.EggSdFill(true, 2, 312);
  ASSERT_TRUE(w.bProgPop[2]);
  Type(w, "3");
  EXPECT_TRUE(Shows(w.cnvNumBlue[2], "imgPurp2Lit"));
  EXPECT_TRUE(w.AnyTimersOn());
  Settle(w);  // and its sound ends
  Type(w, "1");
  EXPECT_TRUE(Shows(w.cnvNumBlue[2], "imgPurp2Unlit"));
}

TEST_F(StreetTest, TheSignCentresTheRoadItsSuffixAndTheStreet) {
  struct {
    int road;
    int suffix;
    std::vector<int> digits;  // lefts of the shown digits
    int suffixLeft, nameLeft;
  } cases[] = {
      {0, 0, {93}, 106, 153}, {1, 0, {93}, 106, 153}, {12, 3, {82, 95}, 117, 164},
      {11, 3, {}, 0, 0},      {13, 3, {}, 0, 0},      {10, 3, {}, 0, 0},
      {18, 3, {}, 0, 0},      {21, 0, {}, 0, 0},      {22, 1, {}, 0, 0},
      {23, 2, {}, 0, 0},      {111, 3, {}, 0, 0},     {4, 3, {}, 0, 0},
  };
  for (const auto& c : cases) {
    const auto line = StreetSign::Compose(c.road, 20, 266);
    EXPECT_EQ(line.suffix, c.suffix) << c.road;
    if (c.digits.empty()) continue;
    for (std::size_t d = 0; d < c.digits.size(); ++d) EXPECT_EQ(line.left[d], c.digits[d]);
    EXPECT_EQ(line.suffixLeft, c.suffixLeft) << c.road;
    EXPECT_EQ(line.nameLeft, c.nameLeft) << c.road;
  }
  // Ones are narrower; both lines are centred on the sign.
  const auto ones = StreetSign::Compose(111, 20, 266), twos = StreetSign::Compose(222, 20, 266);
  EXPECT_LT(ones.nameLeft + StreetSign::kNameWidth - ones.left[0],
            twos.nameLeft + StreetSign::kNameWidth - twos.left[0]);
  EXPECT_GT(ones.left[0], twos.left[0]);
  const auto five = StreetSign::Compose(123456, 20, 266);
  EXPECT_EQ(five.digit, (std::array<int, 4>{1, 2, 3, 4}));
  // The window's sign follows the pitch and the level.
  modScores::iStzLevels[9] = 12;
  modVars::iStzCurrentPitch = 9;
  modVars::iStzCurrentLevel = 12;
  frmStrazzo& w = Open();
  EXPECT_TRUE(Shows(w.cnvStz, "imgStz9"));
  EXPECT_TRUE(Shows(w.cnvThs, "imgThs3"));
  EXPECT_EQ(w.cnvNumGn[0]->Width(), 11);
  EXPECT_EQ(w.cnvNumGn[1]->Left(), 95);
  EXPECT_FALSE(w.cnvNumGn[2]->Visible());
  tqtest::ExpectPicturesFit(w);
}
