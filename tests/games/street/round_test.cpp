// The round cycle: opening from the launcher, the draw of the eggs, GO and its refusals, the
// judging of a GO, the chick's walk and scoring, whole games to their end with their saves.
#include <gtest/gtest.h>

#include "core/modInputOutput.h"
#include "launcher/frmMain.h"
#include "tests/games/street/Fixture.h"

TEST_F(StreetTest, TheLaunchersPKeyOpensTheWindowIdleOnTheFirstRoad) {
  frmMain& launcher = platform::Implicit<frmMain>::Get();
  Type(launcher, "p");
  ASSERT_TRUE(platform::Implicit<frmStrazzo>::Exists());
  frmStrazzo& w = Open();
  EXPECT_FALSE(launcher.Visible());
  EXPECT_EQ(w.Title(), "Absolute Pitch Strazzo");
  EXPECT_EQ(w.Width(), 775);
  EXPECT_EQ(w.Height(), 550);
  tqtest::ExpectPicturesFit(w);
  EXPECT_EQ(modScores::iStzLevels[0], 1);
  EXPECT_EQ(modVars::iStzCurrentLevel, 1);
  for (auto* egg : w.cnvEggBut) EXPECT_TRUE(Shows(egg, "imgEggOff"));
  EXPECT_EQ(w.lblMessages->Text(), "Click GO\nto start!");
  EXPECT_EQ(w.lblSkor[1]->Text(), "0");
  // The scene's places.
  EXPECT_EQ(w.cnvLight->Left(), 516);
  EXPECT_EQ(w.cnvLight->Top(), 14);
  EXPECT_EQ(w.cnvGo->Left(), 696);
  EXPECT_EQ(w.cnvGo->Top(), 264);
  EXPECT_EQ(w.cnvWalk[1]->Left(), 590);
  const std::array<int, 4> box = {w.recEggBox->Left(), w.recEggBox->Top(), w.recEggBox->Width(),
                                  w.recEggBox->Height()};
  EXPECT_EQ(box, (std::array<int, 4>{492, 307, 176, 209}));
  EXPECT_EQ(w.cnvStand[0]->Left(), 562);
  EXPECT_EQ(w.cnvStand[0]->Top(), 494);
  EXPECT_EQ(w.cnvPlug->Left(), 594);
  EXPECT_EQ(w.cnvPlug->Top(), 261);
  EXPECT_EQ(w.cnvMelodySign->Left(), 499);
  EXPECT_EQ(w.cnvMelodySign->Top(), 226);
  EXPECT_EQ(w.cnvStand[1]->Left(), 508);
  EXPECT_EQ(w.cnvStand[1]->Top(), 295);
  EXPECT_EQ(w.cnvEggBut[5]->Left(), 508);
  EXPECT_EQ(w.cnvEggBut[5]->Top(), 236);
  EXPECT_EQ(messages.count(), 0u);
}

TEST_F(StreetTest, TheStoredLevelIsBroughtIntoTheRangeOfThePitch) {
  struct {
    int highest, stored, opened;
  } cases[] = {{7, 12, 7}, {7, 3, 3}, {7, 0, 1}, {0, 5, 1}};
  for (const auto& c : cases) {
    modScores::iStzLevels = {};
    modScores::iStzLevels[4] = c.highest;
    modInputOutput::IOPitchScores(true);
    modVars::iStzCurrentPitch = 4;
    modVars::iStzCurrentLevel = c.stored;
    frmStrazzo& w = Open();
    EXPECT_EQ(modVars::iStzCurrentLevel, c.opened) << c.highest << " " << c.stored;
    EXPECT_EQ(modScores::iStzLevels[0], 1);
    w.Close();
    platform::FlushGraveyard();
  }
}

TEST_F(StreetTest, GoStartsAGameThatWaitsForTheTargetThenForEveryEgg) {
  frmStrazzo& w = Open();
  tqtest::Click(*w.cnvGo);
  ASSERT_TRUE(w.bStzGameOn);
  EXPECT_EQ(w.lblMessages->Text(), "Click the colored egg to hear the target.");
  EXPECT_EQ(w.lblSkor[1]->Text(), "10");
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(w.cnvChik[i]->Left(), 29);
  EXPECT_EQ(w.cnvChik[5]->Top(), 470);
  // Only the target egg plays; GO is refused silently until it has.
  tqtest::Click(*w.cnvEggBut[0]);
  EXPECT_TRUE(sink.Notes().empty());
  Type(w, platform::key::Return);
  EXPECT_EQ(w.iTriesLeft, 10);
  EXPECT_EQ(w.lblMessages->Text(), "Click the colored egg to hear the target.");
  tqtest::Click(*w.cnvEggBut[5]);
  EXPECT_TRUE(w.bTargPlayed);
  EXPECT_FALSE(NoteOns(w).empty());
  EXPECT_TRUE(Shows(w.cnvEggBut[0], "imgEgg13Up"));
  // While the target sounds nothing else answers.
  EXPECT_TRUE(w.AnyTimersOn());
  tqtest::Click(*w.cnvEggBut[1]);
  EXPECT_FALSE(w.bOneEgg[1]);
  Settle(w);
  // Four eggs heard: GO asks for the fifth.
  for (const char* k : {"1", "2", "3", "4"}) {
    Type(w, k);
    Settle(w);
  }
  Type(w, platform::key::Return);
  EXPECT_EQ(w.lblMessages->Text(), "Please listen to all the eggs before you GO.");
  EXPECT_EQ(w.iTriesLeft, 10);
  Type(w, "5");
  Settle(w);
  Type(w, platform::key::Return);
  EXPECT_EQ(w.iTriesLeft, 9);
}

TEST_F(StreetTest, EggPopAlwaysDrawsATargetAndFiveAsOftenAsTwoCounts) {
  frmStrazzo& w = Open();
  std::array<int, 6> counts{};
  for (int k = 0; k < 1200; ++k) {
    w.EggPop();
    int n = 0;
    for (int a : w.iEggAnswers) n += a == modVars::iStzCurrentPitch ? 1 : 0;
    counts[static_cast<std::size_t>(n)] += 1;
  }
  EXPECT_EQ(counts[0], 0);
  for (int n = 1; n <= 4; ++n) EXPECT_NEAR(counts[static_cast<std::size_t>(n)], 200, 60) << n;
  EXPECT_NEAR(counts[5], 400, 80);
}

// The score of GOs for one chick at level 1 and where it walks, with the statistics of the
// first GO of each round only.
TEST_F(StreetTest, GosWalkTheChickToTheLaneOfTheNumberRightAndScoreTheLanesGained) {
  frmStrazzo& w = Open();
  StartGame(w);
  struct {
    int right, lane, score, tries;
  } steps[] = {
      {3, 3, 9, 9},   // first GO: 3 lanes x multiplier 3
      {3, 3, 9, 8},   // no move: the hand flashes
      {1, 1, 9, 7},   // back two lanes, nothing earned
      {4, 4, 12, 6},  // second... fourth GO: multiplier 1
      {5, 0, 23, 5},  // crosses: the new chick waits at lane 0
  };
  for (const auto& s : steps) {
    Go(w, s.right);
    Settle(w);
    EXPECT_EQ(w.iChickPosition, s.lane) << s.right;
    EXPECT_EQ(w.iTriesLeft, s.tries) << s.right;
    EXPECT_EQ(w.iGameScore, s.score) << s.right;
  }
  EXPECT_EQ(w.iCurrentChick, 1);
  EXPECT_EQ(w.cnvChik[0]->Left(), 415);
  EXPECT_EQ(w.cnvChik[1]->Left(), 29);
  // 3 lanes x 3 at the first GO, 3 lanes x 1 at the fourth (|4 - 4| raised to 1), then one
  // lane and the crossing's 10 at the fifth (multiplier 1): 9 + 3 + 1 + 10.
  EXPECT_EQ(w.iGameScore, 23);
  EXPECT_EQ(w.lblSkor[0]->Text(), "23");
  EXPECT_EQ(modScores::iStzChix[0], 1);
  EXPECT_EQ(w.lblSkor[2]->Text(), "1");
  // Only the first GO of the round counted: 3 right, 2 wrong.
  EXPECT_EQ(modScores::iStzStatShot[2], 3);
  EXPECT_EQ(modScores::iStzStatShot[0] + modScores::iStzStatShot[1], 2);
  EXPECT_FALSE(w.bStatShot);  // the new chick's round
  EXPECT_EQ(w.lblMessages->Text(), "Click the eggs to hear their sounds.");
}

TEST_F(StreetTest, TheWalkTakesThreeTicksToTheFirstLaneAndFourForEachMore) {
  frmStrazzo& w = Open();
  StartGame(w);
  Go(w, 2);
  EXPECT_TRUE(w.cnvChikWalk->Visible());
  EXPECT_FALSE(w.cnvChik[0]->Visible());
  EXPECT_TRUE(w.cnvWalk[1]->Visible());
  EXPECT_FALSE(w.cnvWalk[0]->Visible());
  clock.Advance(1049);
  EXPECT_EQ(w.iChickPosition, 0);
  clock.Advance(1);
  EXPECT_EQ(w.iChickPosition, 1);
  EXPECT_EQ(w.cnvChik[0]->Left(), 109);
  clock.Advance(1400);
  EXPECT_EQ(w.iChickPosition, 2);
  EXPECT_EQ(w.cnvChik[0]->Left(), 185);
  EXPECT_EQ(w.tmrWalk->Mode(), platform::Timer::Off);
  EXPECT_TRUE(w.cnvChik[0]->Visible());
  EXPECT_FALSE(w.cnvChikWalk->Visible());
  EXPECT_TRUE(w.cnvWalk[0]->Visible());
  // A GO that leaves the chick in its lane flashes the hand for four seconds.
  Go(w, 2);
  EXPECT_FALSE(w.cnvWalk[0]->Visible());
  clock.Advance(3999);
  EXPECT_TRUE(w.AnyTimersOn());
  clock.Advance(1);
  EXPECT_FALSE(w.AnyTimersOn());
  EXPECT_TRUE(w.cnvWalk[0]->Visible());
}

TEST_F(StreetTest, ASixChickGameWonWithAnimationOffRaisesTheLevelAndSavesEverything) {
  modVars::bStzAnimOff = true;
  frmStrazzo& w = Open();
  StartGame(w);
  for (int chick = 0; chick < 6; ++chick) {
    Go(w, 5);
    Settle(w);
  }
  EXPECT_FALSE(w.bStzGameOn);
  // Each chick crossed with its first GO: (5 + c) x 3 + (10 + c) x 3.
  int expected = 0;
  for (int c = 0; c < 6; ++c) expected += (5 + c) * 3 + (10 + c) * 3;
  EXPECT_EQ(w.iGameScore, expected);
  EXPECT_EQ(modVars::iStzCurrentLevel, 2);
  EXPECT_EQ(modScores::iStzLevels[0], 2);
  EXPECT_EQ(modScores::iStzChix[0], 0);
  EXPECT_EQ(modScores::dStzTop[0][0][1], expected);
  EXPECT_EQ(modScores::dStzTop[0][0][2], 2);
  EXPECT_EQ(modScores::iStzStatShot, (std::array<int, 3>{0, 0, 30}));
  EXPECT_EQ(prefs.read("TQLStrazzoStats").size(), 24u);
  // The chicks stay where they stand; the sign shows the new road.
  for (auto* c : w.cnvChik) EXPECT_EQ(c->Left(), 415);
  EXPECT_TRUE(Shows(w.cnvNumGn[0], "imgGn2"));
  EXPECT_EQ(w.lblMessages->Text(), "Click GO\nto start!");
  for (auto* egg : w.cnvEggBut) EXPECT_TRUE(Shows(egg, "imgEggOff"));
}

TEST_F(StreetTest, TenGosWithoutAMoveLoseTheGameAndAScoreOfZeroEntersNoTable) {
  frmStrazzo& w = Open();
  StartGame(w);
  for (int go = 0; go < 10; ++go) {
    Go(w, 0);
    Settle(w);
  }
  EXPECT_FALSE(w.bStzGameOn);
  EXPECT_EQ(modVars::iStzCurrentLevel, 1);
  EXPECT_EQ(modScores::dStzTop[0][0][1], 0);
  EXPECT_EQ(prefs.read("TQLStrazzoStats").size(), 24u);
}

TEST_F(StreetTest, ALostGameStillRaisesTheLevelOnceTwentyFourChicksCrossed) {
  modScores::iStzChix[0] = 23;
  modScores::iStzLevels[0] = 3;
  modInputOutput::IOPitchScores(true);
  modVars::iStzCurrentLevel = 3;
  modVars::bStzAnimOff = true;
  frmStrazzo& w = Open();
  StartGame(w);
  Go(w, 5);  // one chick across: 24
  Settle(w);
  for (int go = 0; go < 9; ++go) {
    Go(w, 0);
    Settle(w);
  }
  EXPECT_FALSE(w.bStzGameOn);
  EXPECT_EQ(modVars::iStzCurrentLevel, 4);
  EXPECT_EQ(modScores::iStzLevels[0], 4);
  EXPECT_EQ(modScores::iStzChix[0], 0);
  EXPECT_EQ(modScores::dStzTop[0][0][2], 4);  // the level after the level-up
}

TEST_F(StreetTest, TheTopTenTakesOnlyScoresAboveItsTenthRow) {
  frmStrazzo& w = Open();
  auto& table = modScores::dStzTop[0];
  for (std::size_t i = 0; i < 10; ++i) table[i] = {1.0, static_cast<double>(100 - 5 * i), 1};
  struct {
    int score;
    bool entered;
  } cases[] = {{55, false}, {56, true}, {200, true}};
  for (const auto& c : cases) {
    const auto before = table;
    w.iGameScore = c.score;
    w.ScoreTopCheck();
    bool found = false;
    for (const auto& row : table) found = found || (row[1] == c.score && row[0] != 1.0);
    EXPECT_EQ(found, c.entered) << c.score;
    if (!c.entered) {
      EXPECT_EQ(table, before);
    }
    for (std::size_t i = 1; i < 10; ++i) EXPECT_GE(table[i - 1][1], table[i][1]);
  }
  EXPECT_EQ(table[0][1], 200);
}

TEST_F(StreetTest, RandomPitchesDrawFromPlayedPitchesAndRaiseEveryPitchDue) {
  modScores::iStzLevels = {};
  modScores::iStzLevels[0] = 1;
  modScores::iStzLevels[7] = 5;
  modInputOutput::IOPitchScores(true);
  frmStrazzo& w = Open();
  modVars::bStzPitchRand = true;
  std::array<int, 12> picks{};
  for (int k = 0; k < 300; ++k) {
    w.GiveRandPitch();
    picks[static_cast<std::size_t>(modVars::iStzCurrentPitch)] += 1;
    if (modVars::iStzCurrentPitch == 7) {
      EXPECT_EQ(modVars::iStzCurrentLevel, 5);
    }
  }
  EXPECT_EQ(picks[0] + picks[7], 300);
  EXPECT_NEAR(picks[0], 200, 40);  // C stands in the list twice
  modScores::iStzChix[0] = 30;
  modScores::iStzChix[7] = 24;
  modScores::iStzChix[3] = 5;
  w.bStzGameOn = true;
  w.GameEnd(true);
  EXPECT_EQ(modScores::iStzLevels[0], 2);
  EXPECT_EQ(modScores::iStzLevels[7], 6);
  EXPECT_EQ(modScores::iStzChix[3], 5);
}
