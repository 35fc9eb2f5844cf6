// Whole games by clicks and keys: labels, scores, stacks and loads with their bonuses, the
// double score and the level rise, the reject pile, the punch glove and the end of the game.
#include "games/interval/dlgHarmonicScoreNew.h"
#include "games/interval/dlgHarmonicScores.h"
#include "platform/base/Format.h"
#include "tests/games/interval/Fixture.h"

namespace {

using platform::Implicit;

class GameTestInterval : public IntervalTest {
 protected:
  // Points of a right answer with tile t: the rank of its interval in the order of introduction.
  static int Rank(int tile) {
    for (int k = 0; k < 12; ++k)
      if (modVars::IntervalLevelNotes[k] == tile + 1) return k + 1;
    return 1;
  }
  static int RightTile(const frmHarmonicGame& g) {
    return g.iIntervalTest == 0 ? 11 : g.iIntervalTest - 1;
  }
  static int WrongTile(const frmHarmonicGame& g) {
    for (int t : {11, 5, 3, 1, 8, 10, 4, 9, 2, 7, 0, 6})
      if (t != RightTile(g) && g.cnvLabel[t]->Enabled()) return t;
    return -1;
  }
  static std::string KeyOf(int tile) { return modVars::sPitchKeys[tile == 11 ? 0 : tile + 1]; }

  // One box as a player plays it: started by the switch or N, answered by key or by a click
  // on the tile, then everything it sets going is waited for. Returns the points the rules
  // give for it, bonuses included.
  int PlayBox(frmHarmonicGame& g, bool right) {
    ++boxes_;
    if (boxes_ % 2)
      tqtest::Click(*g.cnvSwitch);
    else
      Type(g, "n");
    EXPECT_TRUE(g.BoxInPlay);
    EXPECT_TRUE(WaitForAnswer(g));
    const int tile = right ? RightTile(g) : WrongTile(g);
    const int L = modVars::HarmonyGameLevel, C = g.LoadCycle;
    if (boxes_ % 3)
      Type(g, KeyOf(tile));
    else
      tqtest::Click(*g.cnvLabel[tile]);
    EXPECT_EQ(g.iLabelMoved, tile);
    int points = right ? Rank(tile) * (C + 1) : 0;
    if (right && g.PileLoaded == 4) {
      if (g.PileLoadedRows == 4)
        points += (50 + 5 * L) * (C + 1);
      else
        points += (5 + 5 * L) * (C + 1);
    }
    EXPECT_TRUE(WaitForNoBox(g));
    return points;
  }
  // Plays right boxes until a full load has left; checks the score after every box.
  void PlayLoad(frmHarmonicGame& g, int& score) {
    const int L = modVars::HarmonyGameLevel, C = g.LoadCycle;
    for (int stack = 0; stack < 5; ++stack) {
      for (int box = 0; box < 5; ++box) {
        score += PlayBox(g, true);
        EXPECT_EQ(g.HarmonicScore, score);
      }
      if (stack < 4) {
        EXPECT_EQ(g.txtBonus2->Text(),
                  std::to_string((5 + 5 * L) * (C + 1)) + " point bonus for full stack!");
        EXPECT_TRUE(g.txtBonus2->Visible());
        EXPECT_EQ(g.PileLoadedRows, stack + 1);
      }
    }
    EXPECT_EQ(g.txtBonus->Text(),
              std::to_string((50 + 5 * L) * (C + 1)) + " point bonus for full load!");
    EXPECT_EQ(g.txtBonus->Left(), 480);
    EXPECT_EQ(g.PileLoadedRows, 0);
    EXPECT_EQ(g.PileLoaded, 0);
    for (const platform::Canvas* b : g.cnvBox)
      if (b->Left() >= 464) {  // the load left the window
        EXPECT_FALSE(b->Visible());
      }
  }
  int boxes_ = 0;
};

TEST_F(GameTestInterval, AWholeGameScoresByTheRules) {
  frmHarmonicGame& g = GameAt(1);
  int score = 0;
  // two wrong boxes on the reject pile
  for (int i = 0; i < 2; ++i) EXPECT_EQ(PlayBox(g, false), 0);
  EXPECT_EQ(g.PileRejected, 2);
  EXPECT_EQ(g.HarmonicScore, 0);
  EXPECT_EQ(g.txtScore->Text(), "0");

  // the first load: single score; the glove knocks one reject into the trash
  PlayLoad(g, score);
  EXPECT_EQ(g.LoadCycle, 1);
  EXPECT_TRUE(g.txtDouble->Visible());
  EXPECT_TRUE(g.txtDouble2->Visible());
  EXPECT_EQ(modVars::HarmonyGameLevel, 1);
  ASSERT_TRUE(RunUntil([&] { return g.tmrTrashPlop->Mode() == platform::Timer::Off; }));
  EXPECT_EQ(g.PileRejected, 1);
  EXPECT_EQ(g.cnvBox[static_cast<std::size_t>(g.TrashBoxes[0])]->Top(), 460);  // dropped a place
  EXPECT_FALSE(g.cnvPunchGlove->Visible());
  EXPECT_EQ(g.cnvPunchGlove->Left(), 100);

  // one reject more, then the double-score load: scores count twice, the level rises, and the
  // glove's first strike takes the last reject, so no second strike stays pending
  EXPECT_EQ(PlayBox(g, false), 0);
  EXPECT_EQ(g.PileRejected, 2);
  PlayLoad(g, score);
  EXPECT_EQ(g.LoadCycle, 0);
  EXPECT_FALSE(g.txtDouble->Visible());
  EXPECT_EQ(modVars::HarmonyGameLevel, 2);
  EXPECT_EQ(g.txtLevel->Text(), "Level 2");
  EXPECT_TRUE(g.cnvLabel[3]->Enabled());  // the major third joins at level 2
  ASSERT_TRUE(RunUntil([&] {
    return g.tmrTrashPlop->Mode() == platform::Timer::Off &&
           g.tmrPunchBack->Mode() == platform::Timer::Off;
  }));
  EXPECT_EQ(g.PileRejected, 0);
  EXPECT_FALSE(g.PunchTwo);

  // five rejects end the game: a high score is asked for, the glove punches once, the rest of
  // the pile drops and is dumped
  tqtest::DialogResponder dialogs;
  dialogs.NextAs<dlgHarmonicScoreNew>([&](dlgHarmonicScoreNew& d) {
    EXPECT_EQ(d.txtSkor->Text(), g.txtScore->Text());
    tqtest::Click(*d.cmdOK);
  });
  int punches = 0;
  auto punch = g.tmrPunchOut->Action;
  for (int i = 0; i < 5; ++i) {
    if (i == 4) {
      g.tmrPunchOut->Action = [&] {
        if (g.cnvPunchGlove->Left() == 110) ++punches;  // the first tick of a strike
        punch();
      };
    }
    PlayBox(g, false);
    EXPECT_EQ(g.HarmonicScore, score);
  }
  EXPECT_FALSE(g.bHGameOn);
  EXPECT_TRUE(g.txtGameOver->Visible());
  EXPECT_EQ(dialogs.Titles(),
            (std::vector<std::string>{"Congratulations!", "Quarrow High Scores"}));
  EXPECT_EQ(modScores::iHarmonicScores[0][0], score);
  EXPECT_EQ(modScores::iHarmonicLevels[0][0], 2);
  EXPECT_EQ(modVars::HarmonyGamesPlayed[0], 1);
  clock.RunUntilIdle(20000);
  EXPECT_EQ(punches, 1);
  EXPECT_EQ(g.TrashBoxes, (std::array<int, 5>{-1, -1, -1, -1, -1}));
  for (const platform::Canvas* b : g.cnvBox)
    if (b->Visible()) {  // everything lies in the trash below the window
      EXPECT_GE(b->Top(), 560);
    }
  EXPECT_EQ(g.txtScore->Text(), platform::Format(score, "#,###,###"));
  EXPECT_EQ(g.txtMessage->Text(), "Click the ON switch to begin.");
  EXPECT_TRUE(g.txtMessage->Visible());

  // the next game starts afresh
  tqtest::Click(*g.cnvSwitch);
  EXPECT_EQ(g.txtScore->Text(), "0");
  EXPECT_FALSE(g.txtGameOver->Visible());
  EXPECT_EQ(g.PileRejected, 0);
}

TEST_F(GameTestInterval, ScoresPerTileAndBonusesSingleAndDouble) {
  frmHarmonicGame& g = GameAt(30);
  const int single[12] = {11, 4, 9, 3, 7, 2, 12, 10, 5, 8, 6, 1};
  for (int tile = 0; tile < 12; ++tile) {
    for (int cycle : {0, 1}) {
      g.HarmonicScore = 0;
      g.LoadCycle = cycle;
      g.ScoreAdd(tile);
      EXPECT_EQ(g.HarmonicScore, single[tile] * (cycle + 1)) << tile;
    }
  }
  const std::pair<int, int> bonuses[] = {{50, 200}, {75, 155}};  // level 30
  for (auto [n, points] : bonuses) {
    for (int cycle : {0, 1}) {
      g.HarmonicScore = 0;
      g.LoadCycle = cycle;
      g.ScoreAdd(n);
      EXPECT_EQ(g.HarmonicScore, points * (cycle + 1)) << n;
    }
  }
  g.HarmonicScore = 1234560;
  g.LoadCycle = 0;
  g.ScoreAdd(6);
  EXPECT_EQ(g.txtScore->Text(), "1,234,572");
}

TEST_F(GameTestInterval, JudgingEveryBoxType) {
  struct Case {
    int type, a, b, tile, c0, c1;
    bool right;
  };
  const Case cases[] = {
      {0, 6, 0, 5, -1, -1, true},   {0, 6, 0, 4, -1, -1, false},  {3, 0, 0, 11, -1, -1, true},
      {3, 0, 0, 10, -1, -1, false}, {5, 12, 0, 11, -1, -1, true}, {6, 5, 8, -1, 4, 7, true},
      {6, 5, 8, -1, 7, 4, false},   {6, 6, 0, -1, 5, 11, true},   {7, 12, 0, 11, 11, 11, true},
      {7, 5, 0, 4, 4, 11, true},    {7, 5, 0, 3, 4, 11, false},   {7, -5, 1, 5, 6, 0, true},
      {7, 10, 14, 3, 9, 1, true},
  };
  frmHarmonicGame& g = Game();
  for (const Case& c : cases) {
    g.iLevCycle = c.type;
    g.iIntervalTest = c.a;
    g.iIntervalTest2 = c.b;
    g.iLabelMoved = c.tile;
    g.NoteGuess = {c.c0, c.c1};
    EXPECT_EQ(g.CheckGuess(), c.right) << c.type << " " << c.a << " " << c.b;
  }
}

TEST_F(GameTestInterval, InputAtTheWrongMomentIsRefused) {
  frmHarmonicGame& g = GameAt(1);
  ScriptRandom({Pick(2, 1, 4), Pick(1, 0, 1)});
  tqtest::Click(*g.cnvSwitch);
  // a click on the falling box does not bounce it
  clock.Advance(300);
  tqtest::Click(*g.cnvBoxMain, 20, 20);
  EXPECT_EQ(g.tmrBounceBox->Mode(), platform::Timer::Off);
  EXPECT_EQ(g.tmrDropBox->Mode(), platform::Timer::Multiple);
  ASSERT_TRUE(WaitForAnswer(g));
  EXPECT_EQ(g.cnvBoxMain->Top(), 201);
  // a key of a tile the level has not introduced does nothing
  Type(g, KeyOf(3));
  EXPECT_EQ(g.iLabelMoved, -1);
  EXPECT_TRUE(g.bLabelReady);
  // a tile pressed and released outside does nothing
  ASSERT_TRUE(tqtest::Press(*g.cnvLabel[5], 10, 10));
  tqtest::Release(40, 10);
  EXPECT_EQ(g.iLabelMoved, -1);
  // a label flies; a second key and a click on the box are refused meanwhile
  Type(g, KeyOf(5));
  EXPECT_EQ(g.iLabelMoved, 5);
  Type(g, KeyOf(11));
  EXPECT_EQ(g.iLabelMoved, 5);
  clock.Advance(30);
  tqtest::Click(*g.cnvBoxMain, 20, 20);
  EXPECT_EQ(g.tmrBounceBox->Mode(), platform::Timer::Off);
  EXPECT_EQ(g.tmrMoveLabel->Mode(), platform::Timer::Multiple);
  ASSERT_TRUE(WaitForNoBox(g));
  EXPECT_EQ(g.PileLoaded, 1);
  EXPECT_EQ(g.cnvBox[0]->Top(), 460);
}

TEST_F(GameTestInterval, ADoubleScoreLoadStrikesTwiceAndRoughnessMayChangeMeanwhile) {
  frmHarmonicGame& g = GameAt(1);
  for (int i = 0; i < 3; ++i) PlayBox(g, false);
  ASSERT_EQ(g.PileRejected, 3);
  // the fifth box of the fifth stack of a double-score load
  g.LoadCycle = 1;
  g.PileLoadedRows = 4;
  g.PileLoaded = 4;
  tqtest::Click(*g.cnvSwitch);
  ASSERT_TRUE(WaitForAnswer(g));
  Type(g, KeyOf(RightTile(g)));
  ASSERT_TRUE(RunUntil([&] { return g.tmrMoveLoaded->Mode() != platform::Timer::Off; }));
  clock.Advance(130);
  tqtest::ChooseMenu(*g.mnuAnimRuf);
  ASSERT_TRUE(RunUntil([&] { return g.tmrPunchBack->Mode() != platform::Timer::Off; }));
  clock.Advance(25);
  tqtest::ChooseMenu(*g.mnuAnimSmooth);
  ASSERT_TRUE(WaitForNoBox(g));
  clock.RunUntilIdle(20000);
  EXPECT_EQ(g.PileRejected, 1);
  EXPECT_EQ(g.cnvBox[static_cast<std::size_t>(g.TrashBoxes[0])]->Top(), 460);
  EXPECT_EQ(g.cnvPunchGlove->Left(), 100);
  EXPECT_FALSE(g.cnvPunchGlove->Visible());
  EXPECT_FALSE(g.PunchTwo);
  EXPECT_EQ(g.PileLoadedRows, 0);
  EXPECT_EQ(modVars::HarmonyGameLevel, 2);
}

TEST_F(GameTestInterval, TheGlovePushesTheBoxIntoTheTrashWhereItFallsFasterAndFaster) {
  struct Case {
    platform::MenuItem* frmHarmonicGame::*animation;
    int fallenTop;  // where the box vanishes when the glove is home
  };
  // smooth: falls of 1, 2, 2, 3 ... 8, 8 pixels (71); rough: 4, 6 ... 16 (70)
  const Case cases[] = {{&frmHarmonicGame::mnuAnimSmooth, 460 + 71},
                        {&frmHarmonicGame::mnuAnimRuf, 460 + 70}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fallenTop);
    frmHarmonicGame& g = GameAt(1);
    tqtest::ChooseMenu(*(g.*c.animation));
    PlayBox(g, false);
    const auto b = static_cast<std::size_t>(g.TrashBoxes[0]);
    g.PunchOut();  // as a full load sends it
    ASSERT_TRUE(RunUntil([&] { return g.tmrPunchBack->Mode() != platform::Timer::Off; }));
    EXPECT_EQ(g.cnvPunchGlove->Left(), 180);
    EXPECT_EQ(g.cnvBox[b]->Left(), 286);
    ASSERT_TRUE(RunUntil([&] { return g.tmrPunchBack->Mode() == platform::Timer::Off; }));
    EXPECT_EQ(g.cnvPunchGlove->Left(), 100);
    EXPECT_EQ(g.cnvBox[b]->Left(), 287);
    EXPECT_EQ(g.cnvBox[b]->Top(), c.fallenTop);
    EXPECT_FALSE(g.cnvBox[b]->Visible());
    EXPECT_EQ(g.PileRejected, 0);
    tqtest::ResetUi();
  }
}

TEST_F(GameTestInterval, ANewGameWaitsForThePileToSettleAfterTheLastPunch) {
  frmHarmonicGame& g = GameAt(1);
  tqtest::DialogResponder dialogs;  // the high-score dialogs, answered by closing
  for (int i = 0; i < 5; ++i) PlayBox(g, false);
  ASSERT_FALSE(g.bHGameOn);
  // the glove has punched; while the pile drops and is dumped no new game begins
  ASSERT_TRUE(RunUntil([&] { return g.tmrTrashPlop->Mode() != platform::Timer::Off; }));
  EXPECT_FALSE(g.BoxInPlay);
  Type(g, "n");
  EXPECT_FALSE(g.bHGameOn);
  ASSERT_TRUE(RunUntil([&] { return g.tmrDumpTrash->Mode() != platform::Timer::Off; }));
  tqtest::Click(*g.cnvSwitch);
  EXPECT_FALSE(g.bHGameOn);
  ASSERT_TRUE(RunUntil([&] { return g.tmrDumpTrash->Mode() == platform::Timer::Off; }));
  Type(g, "n");
  EXPECT_TRUE(g.bHGameOn);
  EXPECT_EQ(g.PileRejected, 0);
  EXPECT_EQ(g.TrashBoxes, (std::array<int, 5>{-1, -1, -1, -1, -1}));
}

TEST_F(GameTestInterval, ARestartDuringTheDropFinishesItAndDumpsThePile) {
  frmHarmonicGame& g = GameAt(1);
  tqtest::DialogResponder dialogs;
  for (int i = 0; i < 5; ++i) PlayBox(g, false);
  ASSERT_TRUE(RunUntil([&] { return g.tmrTrashPlop->Mode() != platform::Timer::Off; }));
  g.RestartGame();  // as a level change in the dialog does
  EXPECT_EQ(g.tmrTrashPlop->Mode(), platform::Timer::Off);
  EXPECT_EQ(g.tmrPunchOut->Mode(), platform::Timer::Off);
  clock.RunUntilIdle(20000);
  EXPECT_EQ(g.TrashBoxes, (std::array<int, 5>{-1, -1, -1, -1, -1}));
  Type(g, "n");
  EXPECT_TRUE(g.bHGameOn);
  EXPECT_EQ(g.PileRejected, 0);
}

TEST_F(GameTestInterval, RestartWithBoxesOnScreenSaysSoOnceAndClearsTheScene) {
  frmHarmonicGame& g = GameAt(1);
  PlayBox(g, true);
  PlayBox(g, true);
  PlayBox(g, false);
  const int score = g.HarmonicScore;
  messages.clear();
  tqtest::ChooseMenu(*g.mnuRestartGame);
  ASSERT_EQ(messages.count(), 1u);
  EXPECT_EQ(messages.last().text, "The game will now restart.");
  EXPECT_FALSE(g.bHGameOn);
  clock.RunUntilIdle(20000);
  for (const platform::Canvas* b : g.cnvBox)
    EXPECT_TRUE(!b->Visible() || b->Top() >= 560 || b->Left() > 775);
  EXPECT_EQ(g.HarmonicScore, score);  // no credit for the shipped boxes
  EXPECT_EQ(modVars::HarmonyGameLevel, 1);
  messages.clear();
  tqtest::Click(*g.cnvSwitch);
  ASSERT_TRUE(WaitForAnswer(g));
  tqtest::Click(*g.cnvLabel[RightTile(g)]);
  ASSERT_TRUE(WaitForNoBox(g));
  EXPECT_EQ(g.PileLoaded, 1);
  EXPECT_EQ(messages.count(), 0u);
}

}  // namespace
