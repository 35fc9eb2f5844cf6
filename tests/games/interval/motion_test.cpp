// The box's road: the tube and the claw, the belts, the piles, smooth and rough, and what
// follows once everything stands still.
#include "tests/games/interval/Fixture.h"

namespace {

using platform::Picture;

// Moves the box along on the test clock, by ticks or until a timer changes state, and reads
// positions from the controls. Tests that loop end each pass with ResetUi, so that the next one
// starts with a new window.
class MotionTest : public IntervalTest {
 protected:
  // Tops of the box after each tick of the fall until it rests on the spot.
  std::vector<int> FallTops(frmHarmonicGame& g) {
    std::vector<int> tops;
    // Advancing by exactly one period gives one position per tick. The cap of 100 ends the loop if
    // the box never comes to rest.
    while (g.tmrDropBox->Mode() != platform::Timer::Off && tops.size() < 100) {
      clock.Advance(g.tmrDropBox->Period());
      tops.push_back(g.cnvBoxMain->Top());
    }
    return tops;
  }
  // The key that answers with the tile of an interval of n semitones.
  static std::string KeyFor(int n) { return modVars::sPitchKeys[n % 12]; }
  // A level-1 box asking the tritone, from the tube.
  void TritoneBox(frmHarmonicGame& g) {
    // The first draw, 2 out of 1 to 4, passes over the level's newest interval; the second takes
    // the tritone from the two in play, where 0 would take the octave. Both must be scripted
    // before NextBox draws.
    ScriptRandom({Pick(2, 1, 4), Pick(1, 0, 1)});
    g.NextBox();
  }
};

TEST_F(MotionTest, ABoxFallsOutOfTheTubeOntoTheSpot) {
  for (int ruf : {1, 2}) {
    SCOPED_TRACE(ruf);
    modVars::HarmonyAnimRuf = ruf;
    frmHarmonicGame& g = GameAt(1);
    TritoneBox(g);
    EXPECT_EQ(g.cnvBoxMain->Left(), 332);
    EXPECT_EQ(g.cnvBoxMain->Top(), -60);
    std::vector<int> tops = FallTops(g);
    // Smooth: tick n moves the box n pixels, so 22 ticks cover 22 * 23 / 2 = 253, from -60 to 193.
    // The 23rd would reach 216 and is cut to 201.
    if (ruf == 1) {
      ASSERT_EQ(tops.size(), 23u);
      EXPECT_EQ(tops[0], -59);
      EXPECT_EQ(tops[21], 193);
    } else {
      // Each rough step is twice the last plus 2: 2, 6, 14, 30, 62, 126. The next, 254, would pass
      // the spot and is cut short at 201.
      EXPECT_EQ(tops, (std::vector<int>{-58, -52, -38, -8, 54, 180, 201}));
    }
    EXPECT_EQ(tops.back(), 201);
    EXPECT_EQ(g.tmrBounceBox->Mode(), platform::Timer::Multiple);  // it bounces where it landed
    tqtest::ResetUi();
  }
}

TEST_F(MotionTest, TheTubeJerksDownAndClimbsBackExactly) {
  for (int ruf : {1, 2}) {
    SCOPED_TRACE(ruf);
    modVars::HarmonyAnimRuf = ruf;
    frmHarmonicGame& g = GameAt(1);
    TritoneBox(g);
    // NextBox has already made the first jerk, so the list opens one step below the resting place
    // of -35: -30 smooth, -25 rough.
    std::vector<int> down{g.cnvDropTube->Top()};
    while (g.tmrTubeSpit->Mode() != platform::Timer::Off) {
      // Going 1 ms at a time catches each position without the test having to know the tube's
      // period.
      clock.Advance(1);
      if (g.cnvDropTube->Top() != down.back()) down.push_back(g.cnvDropTube->Top());
    }
    if (ruf == 1)
      EXPECT_EQ(down, (std::vector<int>{-30, -25, -20, -15, -10, -5, 0}));
    else
      EXPECT_EQ(down, (std::vector<int>{-25, -15, -5, 0}));
    ASSERT_TRUE(RunUntil([&] { return g.tmrTubeYank->Mode() == platform::Timer::Off; }));
    EXPECT_EQ(g.cnvDropTube->Top(), -35);
    tqtest::ResetUi();
  }
}

TEST_F(MotionTest, TheClawLowersACadenceBoxDownTheUpperBelts) {
  for (int ruf : {1, 2}) {
    SCOPED_TRACE(ruf);
    modVars::HarmonyAnimRuf = ruf;
    frmHarmonicGame& g = GameAt(13);
    ScriptRandom({Pick(2, 1, 4), Pick(1, 0, 1)});
    g.NextBox();
    EXPECT_EQ(g.cnvBoxMain->Left(), 17);
    clock.Advance(750);  // the first chord holds the box above the belt
    ASSERT_EQ(g.tmrDropBox->Mode(), platform::Timer::Multiple);
    std::vector<int> tops = FallTops(g);
    EXPECT_EQ(tops.size(), ruf == 1 ? 13u : 7u);
    EXPECT_EQ(tops.back(), 17);
    // the claw stood 20 pixels above the box at -3 and its climb began at once
    EXPECT_EQ(g.cnvClaw[0]->Top(), -3 - 4 * ruf);
    EXPECT_EQ(g.cnvClaw[1]->Top(), -3 - 4 * ruf);
    // where the box comes to rest: each station, then the spot
    std::vector<std::pair<int, int>> rests{{g.cnvBoxMain->Left(), g.cnvBoxMain->Top()}};
    // A rest is the moment the drop timer goes from running to off. The first fall is already over
    // and its place is in the list, so the flag starts false.
    bool wasFalling = false;
    ASSERT_TRUE(RunUntil([&] {
      bool falling = g.tmrDropBox->Mode() != platform::Timer::Off;
      if (wasFalling && !falling) rests.push_back({g.cnvBoxMain->Left(), g.cnvBoxMain->Top()});
      wasFalling = falling;
      return g.JustWaiting();
    }));
    EXPECT_EQ(rests,
              (std::vector<std::pair<int, int>>{{17, 17}, {132, 54}, {232, 92}, {332, 201}}));
    EXPECT_EQ(g.cnvClaw[0]->Top(), -80);  // the claw went back up out of sight
    tqtest::ResetUi();
  }
}

TEST_F(MotionTest, RightAndWrongBoxesLandOnTheirPilesAndAreCountedOnce) {
  struct Case {
    int interval;  // the tile chosen, in semitones
    int left;
    bool loaded;
  };
  const Case cases[] = {{6, 464, true}, {12, 196, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interval);
    frmHarmonicGame& g = GameAt(1);
    TritoneBox(g);
    ASSERT_TRUE(WaitForAnswer(g));
    // Key and tile are numbered differently: the octave uses key 12 % 12 = 0, but its tile is 12 -
    // 1 = 11.
    Type(g, KeyFor(c.interval));
    EXPECT_EQ(g.iLabelMoved, c.interval - 1);
    ASSERT_TRUE(RunUntil([&] { return g.tmrSlideBox->Mode() != platform::Timer::Off; }));
    EXPECT_EQ(g.cnvLabelMain->Left(), 332 + 13);  // the label arrived exactly in the box
    EXPECT_EQ(g.cnvLabelMain->Top(), 201 + 13);
    EXPECT_EQ(g.BoxDestinationLeft, c.left);
    ASSERT_TRUE(RunUntil([&] { return g.tmrDropBox->Mode() != platform::Timer::Off; }));
    EXPECT_EQ(g.cnvBoxMain->Left(), c.left);
    ASSERT_TRUE(WaitForNoBox(g));
    EXPECT_EQ(g.PileLoaded, c.loaded ? 1 : 0);
    EXPECT_EQ(g.PileRejected, c.loaded ? 0 : 1);
    const platform::Canvas* rest = g.cnvBox[0];
    EXPECT_TRUE(rest->Visible());
    EXPECT_EQ(rest->Left(), c.left);
    EXPECT_EQ(rest->Top(), 460);
    EXPECT_FALSE(g.cnvBoxMain->Visible());
    EXPECT_EQ(g.cnvLabel[c.interval - 1]->Left(), 12);
    EXPECT_EQ(g.txtMessage->Text(), "Click the ON switch to continue.");
    EXPECT_EQ(g.cnvSwitch->Backdrop(), Picture::Named("imgSwitchOff"));
    // Five more seconds with no box in play must not count the same box again.
    clock.Advance(5000);
    EXPECT_EQ(g.PileLoaded + g.PileRejected, 1);
    // the next box lands one box higher
    TritoneBox(g);
    ASSERT_TRUE(WaitForAnswer(g));
    Type(g, KeyFor(c.interval));
    ASSERT_TRUE(WaitForNoBox(g));
    EXPECT_EQ(g.cnvBox[1]->Top(), 460 - 58);
    EXPECT_EQ(g.cnvBox[1]->Left(), c.left);
    // CountBox is 1 after two boxes, which matches the index of the latest one in cnvBox.
    EXPECT_EQ(g.CountBox, 1);
    tqtest::ResetUi();
  }
}

TEST_F(MotionTest, SwitchingBetweenSmoothAndRoughDuringMovesStillEndsOnTheTargets) {
  frmHarmonicGame& g = GameAt(1);
  TritoneBox(g);
  // 95 ms is three ticks of 30 and part of a fourth, so the switch comes in mid-fall, with the box
  // at -54. Whatever mix of step sizes follows, the last step must still be cut to the target.
  clock.Advance(95);
  tqtest::ChooseMenu(*g.mnuAnimRuf);
  clock.Advance(60);
  tqtest::ChooseMenu(*g.mnuAnimSmooth);
  clock.Advance(20);
  tqtest::ChooseMenu(*g.mnuAnimRuf);
  ASSERT_TRUE(WaitForAnswer(g, 5000));
  EXPECT_EQ(g.cnvBoxMain->Top(), 201);
  ASSERT_TRUE(RunUntil([&] { return g.tmrTubeYank->Mode() == platform::Timer::Off; }));
  EXPECT_EQ(g.cnvDropTube->Top(), -35);
  Type(g, KeyFor(6));
  // The second round of switches waits until the tile is on its way home, so that this move too is
  // made with mixed steps.
  ASSERT_TRUE(RunUntil([&] { return g.tmrReplaceLabel->Mode() != platform::Timer::Off; }));
  clock.Advance(30);
  tqtest::ChooseMenu(*g.mnuAnimSmooth);
  clock.Advance(10);
  tqtest::ChooseMenu(*g.mnuAnimRuf);
  ASSERT_TRUE(WaitForNoBox(g, 5000));
  EXPECT_EQ(g.cnvLabel[5]->Left(), 12);
  EXPECT_EQ(g.cnvBox[0]->Left(), 464);
  EXPECT_EQ(g.cnvBox[0]->Top(), 460);
}

TEST_F(MotionTest, AutoPlayStartsTheNextBoxOnceAllIsStill) {
  frmHarmonicGame& g = GameAt(1);
  tqtest::ChooseMenu(*g.mnuAutoInterval);
  TritoneBox(g);
  EXPECT_EQ(g.cnvSwitch->Backdrop(), Picture::Named("imgSwitchAuto"));
  ASSERT_TRUE(WaitForAnswer(g));
  Type(g, KeyFor(6));
  // The box is counted before the tile is home, so the count alone must not start the next box.
  ASSERT_TRUE(RunUntil([&] { return g.PileLoaded == 1; }));
  EXPECT_TRUE(g.tmrReplaceLabel->Mode() != platform::Timer::Off);  // the tile is still returning
  // This stops as soon as the next box appears, before its first tick of fall, hence the top of
  // -60. By then the tile must be back at 12 and no longer marked as moved.
  ASSERT_TRUE(RunUntil([&] { return g.cnvBoxMain->Visible(); }));
  EXPECT_TRUE(g.BoxInPlay);
  EXPECT_EQ(g.cnvBoxMain->Top(), -60);
  EXPECT_EQ(g.cnvLabel[5]->Left(), 12);
  EXPECT_EQ(g.cnvSwitch->Backdrop(), Picture::Named("imgSwitchAuto"));
  EXPECT_EQ(g.iLabelMoved, -1);
}

TEST_F(MotionTest, TheBeltsRunOnlyWhileABoxSlidesAlongThem) {
  frmHarmonicGame& g = GameAt(1);
  TritoneBox(g);
  ASSERT_TRUE(WaitForAnswer(g));
  const Picture before = g.cnvConveyor[3]->Backdrop();
  Type(g, KeyFor(6));
  ASSERT_TRUE(RunUntil([&] { return g.tmrSlideBox->Mode() != platform::Timer::Off; }));
  clock.Advance(g.tmrSlideBox->Period());
  EXPECT_NE(g.cnvConveyor[3]->Backdrop(), before);
  EXPECT_EQ(g.cnvConveyor[3]->Backdrop(), Picture::Named("imgConveyor4"));
  // Each tick of the slide changes the belt's picture, here to 4 and then to 3.
  clock.Advance(g.tmrSlideBox->Period());
  EXPECT_EQ(g.cnvConveyor[3]->Backdrop(), Picture::Named("imgConveyor3"));
}

}  // namespace
