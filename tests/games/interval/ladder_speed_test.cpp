// The level ladder, the animation speed and its periods, and the level dialog.

#include <algorithm>

#include "core/modInputOutput.h"
#include "games/interval/Timing.h"
#include "games/interval/dlgHarmonicLevel.h"
#include "tests/games/interval/Fixture.h"

namespace {

using platform::Implicit;

// Adds a way to read which tiles a level leaves in play, so that a test compares the whole set at
// once and an extra tile fails as surely as a missing one.
class LadderTest : public IntervalTest {
 protected:
  // Tiles in play, as the indexes of the enabled tiles.
  static std::vector<int> Enabled(const std::array<platform::Canvas*, 12>& tiles) {
    std::vector<int> on;
    for (int i = 0; i < 12; ++i)
      if (tiles[static_cast<std::size_t>(i)]->Enabled()) on.push_back(i);
    return on;
  }
};

// Tile i stands for the interval of i + 1 semitones, so 5 is the tritone and 11 the octave.
const std::vector<int> kAll = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
const std::vector<int> kNone = {};

// The ladder goes in tiers of twelve levels. Levels 1, 13, 25, 37, 49 and 61 each open a tier and
// start again with tiles 5 and 11. There is no tier after the one that opens at 97, so level 150
// has the same tiles and title.
TEST_F(LadderTest, TilesInPlayAndTheTitleByLevel) {
  struct Case {
    int level, loadCycle;
    std::vector<int> labels, cargo;
    const char* title;
    bool cargoShown;
  };
  const Case cases[] = {
      {1, 0, {5, 11}, {5, 11}, "Two Note", false},
      {2, 0, {3, 5, 11}, {3, 5, 11}, "Two Note", false},
      {4, 0, {1, 3, 5, 8, 11}, {1, 3, 5, 8, 11}, "Two Note", false},
      {11, 0, kAll, kAll, "Two Note", false},
      {12, 0, kAll, kAll, "Two Note", false},
      {13, 0, {5, 11}, {5, 11}, "One Note", false},
      {13, 1, kAll, {5, 11}, "One Note", false},
      {1, 1, {5, 11}, {5, 11}, "Two Note", false},
      {25, 0, {5, 11}, {5, 11}, "Two Note advanced", false},
      {37, 0, {5, 11}, {5, 11}, "One Note advanced", false},
      {49, 0, {5, 11}, {5, 11}, "Intervals, ascending", false},
      {61, 0, {5, 11}, {5, 11}, "Intervals, descending", false},
      {72, 0, kAll, kAll, "Intervals, descending", false},
      {73, 0, kNone, {5, 11}, "Double Notes", true},
      {75, 0, kNone, {3, 5, 11, 1}, "Double Notes", true},
      {75, 1, kAll, {3, 5, 11, 1}, "Double Notes", true},
      {85, 0, {5, 11}, kAll, "Combinations", true},
      {97, 0, kAll, kAll, "Everything", true},
      {150, 0, kAll, kAll, "Everything", true},
  };
  frmHarmonicGame& g = Game();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // ChangeLevel depends on LoadCycle, so it must be set first: level 13 enables labels 5 and 11
    // with 0 but all twelve with 1. The rows share one game, so each row sets it again.
    g.LoadCycle = c.loadCycle;
    g.ChangeLevel(c.level);
    std::vector<int> cargo = c.cargo;
    std::sort(cargo.begin(), cargo.end());
    EXPECT_EQ(Enabled(g.cnvLabel), c.labels);
    EXPECT_EQ(Enabled(g.cnvLabelX), cargo);
    EXPECT_EQ(g.Title(), std::string("Quarrow - ") + c.title);
    EXPECT_EQ(g.txtLevel->Text(), "Level " + std::to_string(c.level));
    EXPECT_EQ(modVars::HarmonyGameLevel, c.level);
    EXPECT_EQ(g.cnvLabelX[0]->Visible(), c.cargoShown);
    EXPECT_EQ(g.linBox[6]->Visible(), c.cargoShown);
    EXPECT_EQ(g.linBox[4]->LineWidth(), c.cargoShown ? 1 : 3);
    // an enabled tile shows its on picture, a disabled one its off picture
    for (int i = 0; i < 12; ++i) {
      EXPECT_EQ(g.cnvLabel[i]->Backdrop(),
                g.cnvLabel[i]->Enabled() ? g.welTiles[i].Image() : g.welTilesOff[i].Image());
    }
  }
}

TEST_F(LadderTest, TopLevelIsTheBestOfTheCurrentTable) {
  for (auto& l : modScores::iHarmonicLevels[0]) l = 0;
  EXPECT_EQ(frmHarmonicGame::TopHLevel(), 0);
  modScores::iHarmonicLevels[0][7] = 40;
  // A higher level in the other table must not count while table 0 is current; only the switch of
  // HarmonyGameType brings up the 90.
  modScores::iHarmonicLevels[1][0] = 90;
  EXPECT_EQ(frmHarmonicGame::TopHLevel(), 40);
  modVars::HarmonyGameType = 1;
  EXPECT_EQ(frmHarmonicGame::TopHLevel(), 90);
}

// The expected periods are the base periods 10, 30, 750 and 1000 ms times a speed factor, with the
// fraction dropped. At -10 they fit 1/11: 1000 gives 90, 750 gives 68, 30 gives 2, and 10 would
// give 0 but is held at 1. At 1 they fit 10/9, so 750 gives 833.
TEST_F(LadderTest, SpeedFactorsAndPeriodsAtTheBoundarySpeeds) {
  struct Case {
    int speed;
    int tenMs, thirtyMs, mainChord, playInterval;
  };
  const Case cases[] = {
      {-10, 1, 2, 68, 90},  // never below 1 ms
      {-9, 1, 3, 75, 100},    {-1, 5, 15, 375, 500},   {0, 10, 30, 750, 1000},
      {1, 11, 33, 833, 1111}, {9, 20, 60, 1500, 2000}, {10, 30, 90, 2250, 3000},
  };
  frmHarmonicGame& g = Game();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    modVars::HarmonyAnimSpeed = c.speed;
    g.ChangeSpeed();
    EXPECT_EQ(g.tmrMoveLabel->Period(), c.tenMs);
    EXPECT_EQ(g.tmrLoadCargo->Period(), c.tenMs);
    EXPECT_EQ(g.tmrBounceBox->Period(), c.thirtyMs);
    EXPECT_EQ(g.tmrPunchOut->Period(), c.thirtyMs);
    EXPECT_EQ(g.tmrMainChord->Period(), c.mainChord);
    EXPECT_EQ(g.tmrPlayInterval->Period(), c.playInterval);
    EXPECT_GT(g.GetSpeed(), 0.0);
    // the unscaled timers keep their layout periods
    EXPECT_EQ(g.tmrShutUp->Period(), 3000);
    EXPECT_EQ(g.tmrRepeatChord->Period(), 300);
    EXPECT_EQ(g.tmrCargoUndo->Period(), 10);
  }
  // GetSpeed follows the variable even though ChangeSpeed is not called here. A higher speed
  // number means a larger factor, hence longer periods and a slower game.
  modVars::HarmonyAnimSpeed = 9;
  double nine = g.GetSpeed();
  modVars::HarmonyAnimSpeed = 10;
  EXPECT_GT(g.GetSpeed(), nine);
}

TEST_F(LadderTest, AnimationSpeedStaysWithinItsLimits) {
  frmHarmonicGame& g = Game();
  modVars::HarmonyAnimSpeed = 9;
  g.ChangeSpeed();
  // Slower raises the number. The step from 9 to the limit 10 is a normal one and shows no
  // message; the three further tries show one each and change neither the number nor the period.
  tqtest::ChooseMenu(*g.mnuGameSlower);
  EXPECT_EQ(modVars::HarmonyAnimSpeed, 10);
  int period = g.tmrDropBox->Period();
  EXPECT_EQ(messages.count(), 0u);
  for (int i = 0; i < 3; ++i) tqtest::ChooseMenu(*g.mnuGameSlower);
  EXPECT_EQ(modVars::HarmonyAnimSpeed, 10);
  EXPECT_EQ(g.tmrDropBox->Period(), period);
  ASSERT_EQ(messages.count(), 3u);
  EXPECT_EQ(messages.last().text, "That's as slow as it gets!");

  messages.clear();
  modVars::HarmonyAnimSpeed = -10;
  g.ChangeSpeed();
  tqtest::ChooseMenu(*g.mnuGameFaster);
  EXPECT_EQ(modVars::HarmonyAnimSpeed, -10);
  EXPECT_EQ(messages.last().text, "That's as fast as it gets! ");

  // a stored value far out of range is held in without a word
  messages.clear();
  modVars::HarmonyAnimSpeed = 57;
  g.ChangeSpeed();
  EXPECT_EQ(modVars::HarmonyAnimSpeed, 10);
  modVars::HarmonyAnimSpeed = -300;
  g.ChangeSpeed();
  EXPECT_EQ(modVars::HarmonyAnimSpeed, -10);
  EXPECT_EQ(messages.count(), 0u);
  EXPECT_GE(g.tmrMoveLabel->Period(), 1);
}

// Fast halves the chord and slide periods, 750 to 375 and 60 to 30. It is chosen three times
// because a halving applied to the current period would go on to 187 and 93.
TEST_F(LadderTest, ChordSpeedIsAStateThatSpeedChangesKeep) {
  frmHarmonicGame& g = Game();
  for (int i = 0; i < 3; ++i) tqtest::ChooseMenu(*g.mnuFast);
  EXPECT_EQ(g.tmrMainChord->Period(), 375);
  EXPECT_EQ(g.tmrSlideBox->Period(), 30);
  EXPECT_TRUE(g.mnuFast->Checked());
  EXPECT_FALSE(g.mnuSlow->Checked());
  EXPECT_TRUE(modVars::HarmonyChordSpeed);
  tqtest::ChooseMenu(*g.mnuGameSlower);  // speed 1
  // Both factors apply together: speed 1 makes 750 into 833, and Fast halves that to 416. Slow
  // then gives 833 again, not twice 416, so no rounding loss is carried along.
  EXPECT_EQ(g.tmrMainChord->Period(), 416);
  EXPECT_EQ(g.tmrSlideBox->Period(), 33);
  for (int i = 0; i < 3; ++i) tqtest::ChooseMenu(*g.mnuSlow);
  EXPECT_EQ(g.tmrMainChord->Period(), 833);
  EXPECT_EQ(g.tmrSlideBox->Period(), 66);
  EXPECT_FALSE(modVars::HarmonyChordSpeed);
}

TEST_F(LadderTest, OpenAppliesStoredSpeedRoughnessAndChordSpeed) {
  // The settings are stored before the window opens, since opening applies them. Speed -1 halves
  // the periods and Fast halves the chord again: 750 * 0.5 * 0.5 = 187.5, cut to 187. A stored
  // roughness of 0 becomes 1, which is smooth.
  modVars::HarmonyAnimSpeed = -1;
  modVars::HarmonyAnimRuf = 0;
  modVars::HarmonyChordSpeed = true;
  frmHarmonicGame& g = Game();
  EXPECT_EQ(g.tmrPunchOut->Period(), 15);  // not the layout's 1000 ms
  EXPECT_EQ(g.tmrTrashPlop->Period(), 30);
  EXPECT_EQ(g.tmrMainChord->Period(), 187);
  EXPECT_EQ(modVars::HarmonyAnimRuf, 1);
  EXPECT_TRUE(g.mnuAnimSmooth->Checked());
  EXPECT_TRUE(g.mnuFast->Checked());
}

// --- the level dialog

class LevelDialogTest : public LadderTest {
 protected:
  void SetBest(int level) {
    for (auto& l : modScores::iHarmonicLevels[0]) l = 0;
    modScores::iHarmonicLevels[0][3] = level;
  }
};

// A step up is taken as long as it does not pass the best level: from 12 with best 13, the first
// goes to 13 and the second is refused with a message. Stepping down stops at 1 in silence. The
// dialog has its own tier names, "Two Notes" where the title says "Two Note".
TEST_F(LevelDialogTest, StepsLockedLevelsAndNames) {
  struct Case {
    int best, start;
    std::vector<int> steps;  // +1 up, -1 down
    int level;
    int locked;  // locked-level messages
    const char* tier;
  };
  const Case cases[] = {
      {0, 1, {1}, 1, 1, "Two Notes"},
      {0, 1, {-1, -1}, 1, 0, "Two Notes"},
      {13, 11, {1, 1}, 13, 0, "One Note"},
      {13, 12, {1, 1}, 13, 1, "One Note"},
      {40, 12, {-1}, 11, 0, "Two Notes"},
      // a game climbed above the table: stepping down is always taken
      {20, 30, {-1, -1}, 28, 0, "Two Notes Advanced"},
      {20, 30, {1}, 30, 1, "Two Notes Advanced"},
      {200, 96, {1}, 97, 0, "Everything"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "best " << c.best << " start " << c.start);
    SetBest(c.best);
    modVars::HarmonyGameLevel = c.start;
    messages.clear();
    dlgHarmonicLevel& d = Implicit<dlgHarmonicLevel>::Get();
    for (int s : c.steps) d.spnChordLevel->Press(s > 0);
    EXPECT_EQ(modVars::HarmonyGameLevel, c.level);
    EXPECT_EQ(d.txtLevel->Text(), std::to_string(c.level));
    EXPECT_EQ(d.lblLevelType->Text(), c.tier);
    EXPECT_EQ(static_cast<int>(messages.count()), c.locked);
    if (c.locked) {
      EXPECT_EQ(
          messages.last().text,
          "You have not yet unlocked that round.\n\nGet high scores to advance to new levels!");
    }
    d.Close();
    tqtest::ResetUi();
  }
}

TEST_F(LevelDialogTest, TheLabelShowsTheLevelsNewestInterval) {
  // Level 2 adds tile 3 to the 5 and 11 of level 1 and shows 03; level 13 opens a tier and shows
  // 05, and level 12 ends one and shows 11.
  const std::pair<int, const char*> cases[] = {{12, "imgInt11"}, {13, "imgInt05"}, {2, "imgInt03"}};
  for (const auto& [level, picture] : cases) {
    modVars::HarmonyGameLevel = level;
    dlgHarmonicLevel& d = Implicit<dlgHarmonicLevel>::Get();
    EXPECT_EQ(d.cnvLevelLabel->Backdrop(), platform::Picture::Named(picture)) << level;
    d.Close();
    tqtest::ResetUi();
  }
}

TEST_F(LevelDialogTest, ArrowKeysStepThroughTheHeldKey) {
  SetBest(50);
  modVars::HarmonyGameLevel = 5;
  dlgHarmonicLevel& d = Implicit<dlgHarmonicLevel>::Get();
  // The keys go to the dialog, not to the spin control, and must still step the level: 5, 6, 7,
  // then back to 6.
  Type(d, platform::key::Up);
  Type(d, platform::key::Up);
  Type(d, platform::key::Down);
  EXPECT_EQ(modVars::HarmonyGameLevel, 6);
  d.Close();
}

TEST_F(LevelDialogTest, SetLevelRestartsOnAChangeAndCancelPutsTheLevelBack) {
  SetBest(50);
  modInputOutput::IOHarmonicScores(true);
  // With this set, the game opens on the best level, 50, so the scores have to be in place before
  // the window is made.
  modVars::HarmonyRememberLevel = true;
  frmHarmonicGame& g = Game();
  ASSERT_EQ(modVars::HarmonyGameLevel, 50);
  tqtest::DialogResponder dialogs;
  // The answer is queued before the menu item is chosen, as the dialog runs inside that call. The
  // two steps take the level to 48 right away, so Cancel has to bring back the 50.
  dialogs.NextAs<dlgHarmonicLevel>([](dlgHarmonicLevel& d) {
    d.spnChordLevel->Press(false);
    d.spnChordLevel->Press(false);
    tqtest::Click(*d.cmdCancel);
  });
  tqtest::ChooseMenu(*g.mnuHarmonyLevel);
  EXPECT_EQ(modVars::HarmonyGameLevel, 50);
  EXPECT_EQ(g.txtLevel->Text(), "Level 50");

  dialogs.NextAs<dlgHarmonicLevel>([](dlgHarmonicLevel& d) {
    d.spnChordLevel->Press(false);
    Type(d, platform::key::Return);  // Set Level is the default button
  });
  tqtest::ChooseMenu(*g.mnuHarmonyLevel);
  EXPECT_EQ(modVars::HarmonyGameLevel, 49);
  EXPECT_EQ(g.txtLevel->Text(), "Level 49");
  EXPECT_EQ(g.Title(), "Quarrow - Intervals, ascending");
  EXPECT_FALSE(Implicit<dlgHarmonicLevel>::Exists());

  dialogs.NextAs<dlgHarmonicLevel>([](dlgHarmonicLevel& d) {
    // 50 does not pass the best level, so the step is taken and only the restore on Escape can
    // explain the 49 afterwards.
    d.spnChordLevel->Press(true);
    Type(d, platform::key::Escape);  // Cancel
  });
  tqtest::ChooseMenu(*g.mnuHarmonyLevel);
  EXPECT_EQ(modVars::HarmonyGameLevel, 49);
}

}  // namespace
