// The interval game window: opening from the launcher, the switch and keys, starting and
// ending games, closing, and every menu item.

#include "core/GameId.h"
#include "core/modActions.h"
#include "core/modInputOutput.h"
#include "games/benchmark/frmHarmonicTest.h"
#include "games/interval/Timing.h"
#include "launcher/dlgAbout.h"
#include "launcher/dlgKeyboardShorties.h"
#include "platform/base/Files.h"
#include "tests/games/interval/Fixture.h"

namespace {

using platform::Implicit;
using platform::Picture;

class WindowTest : public IntervalTest {
 protected:
  // The indices come out in ascending order, so a test can compare the whole list with a literal:
  // {5, 11} says that those two of the twelve tiles are enabled and the other ten are not.
  static std::vector<int> EnabledTiles(const frmHarmonicGame& g) {
    std::vector<int> on;
    for (int i = 0; i < 12; ++i)
      if (g.cnvLabel[i]->Enabled()) on.push_back(i);
    return on;
  }
  // Puts the level in one entry of the first table, ones in the others, and writes the scores out
  // (true writes, false reads back). Call it before opening the window, because the starting level
  // is settled as the window opens.
  static void TableBest(int level) {
    for (auto& l : modScores::iHarmonicLevels[0]) l = 1;
    modScores::iHarmonicLevels[0][4] = level;
    modInputOutput::IOHarmonicScores(true);
  }
};

// A stand-in for another game, so that a switch has somewhere to go.
class OtherGame : public platform::Window {
 public:
  OtherGame() : Window(100, 80, platform::WindowKind::Document, "Other") {}
};

// Gives the id a window class to open. The registration outlives the call, so the caller has to
// pair it with GameIds::Unregister.
void RegisterOther(GameId id) {
  GameIds::Register<OtherGame>(id);
}

TEST_F(WindowTest, OpensFromTheLaunchersPadAndKeyAtTheFirstLevel) {
  // Both ways in must lead to the same window, so one set of checks serves both passes. The reset
  // at the end of a pass closes what it opened; otherwise the second pass could find the game
  // already there.
  for (bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "key L" : "pad");
    frmMain& m = Implicit<frmMain>::Get();
    if (byKey) {
      tqtest::TypeChar(m, "l");
    } else {
      // The button is let go at a different point from where it was pressed, and that still counts
      // as a click on the pad.
      ASSERT_TRUE(tqtest::Press(*m.cnvLaunch[1], 5, 5));
      tqtest::Release(20, 20);
    }
    ASSERT_TRUE(GameOpen());
    frmHarmonicGame& g = Game();
    EXPECT_TRUE(g.Visible());
    EXPECT_FALSE(m.Visible());
    EXPECT_EQ(g.Width(), 771);
    EXPECT_EQ(g.Height(), 555);
    EXPECT_EQ(g.Title(), "Quarrow - Two Note");
    EXPECT_EQ(g.BackColor(), platform::RGB(87, 151, 184));
    EXPECT_EQ(g.txtLevel->Text(), "Level 1");
    EXPECT_EQ(EnabledTiles(g), (std::vector<int>{5, 11}));
    EXPECT_EQ(g.cnvSwitch->Backdrop(), Picture::Named("imgSwitchOff"));
    EXPECT_EQ(g.txtMessage->Text(), "Click the ON switch to begin.");
    EXPECT_TRUE(g.mnuMessages->Checked());
    EXPECT_TRUE(g.mnuAnimSmooth->Checked());
    EXPECT_TRUE(g.mnuSlow->Checked());
    EXPECT_TRUE(g.mnuInstPiano->Checked());
    EXPECT_FALSE(g.bHGameOn);
    // -1 marks an empty place in the trash pile; a later test waits for the first place to go
    // negative again.
    EXPECT_EQ(g.TrashBoxes, (std::array<int, 5>{-1, -1, -1, -1, -1}));
    EXPECT_EQ(g.LocationTops[6], 560);
    tqtest::ExpectPicturesFit(g);
    tqtest::ResetUi();
  }
}

TEST_F(WindowTest, StartingLevelFollowsTheBestRecordedLevel) {
  struct Case {
    int best;
    bool remember;
    int level;
    const char* title;
  };
  // Without the remember option play starts below the best level: 30 gives 25, 40 gives 37, 150
  // gives 145, and 12 falls right back to 1. With the option the best level itself is used, except
  // that a best of 0 still starts at 1. The title goes with the starting level, not with the
  // option.
  const Case cases[] = {{30, false, 25, "Quarrow - Two Note advanced"},
                        {30, true, 30, "Quarrow - Two Note advanced"},
                        {40, false, 37, "Quarrow - One Note advanced"},
                        {40, true, 40, "Quarrow - One Note advanced"},
                        {12, false, 1, "Quarrow - Two Note"},
                        {0, false, 1, "Quarrow - Two Note"},
                        {0, true, 1, "Quarrow - Two Note"},
                        {150, false, 145, "Quarrow - Everything"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.best);
    TableBest(c.best);
    // TableBest leaves ones in the other entries, so for a best of 0 the highest recorded level
    // would still be 1. A table with no level at all needs every entry zeroed and the scores
    // written a second time.
    if (c.best == 0) {
      for (auto& l : modScores::iHarmonicLevels[0]) l = 0;
      modInputOutput::IOHarmonicScores(true);
    }
    // Set before Game() opens the window, since both the starting level and the tick on the menu
    // item are taken from it.
    modVars::HarmonyRememberLevel = c.remember;
    frmHarmonicGame& g = Game();
    EXPECT_EQ(modVars::HarmonyGameLevel, c.level);
    EXPECT_EQ(g.Title(), c.title);
    EXPECT_EQ(g.mnuHRemember->Checked(), c.remember);
    g.Close();
    tqtest::ResetUi();
  }
}

TEST_F(WindowTest, WelcomeOnceAndTheBenchmarkItemsText) {
  // Clearing the flag makes this opening count as the first. It is not cleared again before the
  // second Game(), so the message count staying at 1 shows that the welcome is not repeated.
  modVars::HarmonyPretestShown = false;
  frmHarmonicGame& g = Game();
  EXPECT_EQ(g.mnuTest->Text(), "Create Benchmark...");
  ASSERT_EQ(messages.count(), 1u);
  EXPECT_EQ(messages.last().text,
            "Welcome to Quarrow!\n\nPlease start by creating a benchmark,\navailable under the "
            "Game menu.\n\nThis will help you measure what you have learned.");
  g.Close();
  Game();
  EXPECT_EQ(messages.count(), 1u);
}

TEST_F(WindowTest, CloseSavesTheScoresAndThePreferences) {
  frmHarmonicGame& g = Game();
  modVars::HarmonyGamesPlayed[0] = 7;
  modVars::HarmonyAnimSpeed = 3;
  // Read after the values in memory have changed but before the close, so a difference afterwards
  // can only come from what the close wrote.
  auto scoresBefore = prefs.read("TQLHarmonicScoring");
  g.Close();
  EXPECT_FALSE(GameOpen());
  auto scores = prefs.read("TQLHarmonicScoring");
  EXPECT_NE(scores, scoresBefore);
  // Both values are wiped in memory before reading back. Without this the last two checks would
  // pass on the old values even if nothing had been saved.
  modVars::HarmonyGamesPlayed[0] = 0;
  modVars::HarmonyAnimSpeed = 0;
  modInputOutput::IOHarmonicScores(false);
  modInputOutput::IOPrefs(false);
  EXPECT_EQ(modVars::HarmonyGamesPlayed[0], 7);
  EXPECT_EQ(modVars::HarmonyAnimSpeed, 3);
}

TEST_F(WindowTest, TheSwitchStartsABoxAndTheKeyNDoesToo) {
  for (const char* how : {"switch", "N", "n"}) {
    SCOPED_TRACE(how);
    frmHarmonicGame& g = Game();
    if (std::string(how) == "switch") {
      ASSERT_TRUE(tqtest::Press(*g.cnvSwitch, 40, 40));
      // The picture turns to ON with the press alone, before the button is let go. That is why a
      // release elsewhere has to put the OFF picture back, as the next test checks.
      EXPECT_EQ(g.cnvSwitch->Backdrop(), Picture::Named("imgSwitchOn"));
      tqtest::Release(40, 40);
    } else {
      tqtest::TypeChar(g, how);
    }
    EXPECT_TRUE(g.bHGameOn);
    EXPECT_TRUE(g.BoxInPlay);
    EXPECT_TRUE(g.cnvBoxMain->Visible());
    EXPECT_EQ(g.cnvSwitch->Backdrop(), Picture::Named("imgSwitchOn"));
    EXPECT_EQ(g.txtMessage->Text(), "");
    tqtest::ResetUi();
  }
}

TEST_F(WindowTest, TheSwitchReleasedOutsideOrHeldWithControlStartsNothing) {
  frmHarmonicGame& g = Game();
  ASSERT_TRUE(tqtest::Press(*g.cnvSwitch, 40, 40));
  // The press was at x 40; letting go at x 200 is off the switch, which cancels the click.
  tqtest::Release(200, 40);
  EXPECT_FALSE(g.BoxInPlay);
  EXPECT_EQ(g.cnvSwitch->Backdrop(), Picture::Named("imgSwitchOff"));
  tqtest::TypeChar(g, "n", platform::mod::Control);
  EXPECT_FALSE(g.BoxInPlay);
}

TEST_F(WindowTest, ClickingTheRunningSwitchTurnsAutoPlayOnAndAgainOff) {
  frmHarmonicGame& g = Game();
  // The same click means three things, depending on the state: it starts a box when the switch is
  // off, turns Auto Play on while a box runs, and turns Auto Play off again when it is already on.
  tqtest::Click(*g.cnvSwitch);
  ASSERT_TRUE(g.BoxInPlay);
  tqtest::Click(*g.cnvSwitch);  // On -> Auto
  EXPECT_TRUE(g.mnuAutoInterval->Checked());
  EXPECT_EQ(g.cnvSwitch->Backdrop(), Picture::Named("imgSwitchAuto"));
  tqtest::Click(*g.cnvSwitch);  // Auto -> On while busy: Auto Play off
  EXPECT_FALSE(g.mnuAutoInterval->Checked());
}

// After the fifth reject the glove punches and the pile drops and is dumped; a click on the
// switch meanwhile starts nothing, so the switch must not be left reading ON.
TEST_F(WindowTest, ASwitchClickThatCannotStartABoxLeavesTheSwitchOff) {
  frmHarmonicGame& g = GameAt(1);
  tqtest::DialogResponder dialogs;  // the high-score dialogs, answered by closing
  for (int i = 0; i < 5; ++i) {
    // The picks are scripted afresh before each NextBox, so all five boxes hold the same interval
    // and the one key typed below is wrong every time.
    ScriptRandom({Pick(2, 1, 4), Pick(1, 0, 1)});  // the tritone, answered with the octave
    g.NextBox();
    ASSERT_TRUE(WaitForAnswer(g));
    Type(g, modVars::sPitchKeys[0]);
    // Either condition ends the wait, because a reject normally just finishes the box while the
    // fifth one finishes the whole game.
    ASSERT_TRUE(RunUntil([&] { return !g.BoxInPlay || !g.bHGameOn; }));
  }
  ASSERT_FALSE(g.bHGameOn);
  // The click has to fall while the pile is dropping, so the test first waits for that timer to
  // run. Clicking once everything had settled would simply start a new game, as the end of this
  // test shows.
  ASSERT_TRUE(RunUntil([&] { return g.tmrTrashPlop->Mode() != platform::Timer::Off; }));
  ASSERT_FALSE(g.BoxInPlay);
  EXPECT_EQ(g.cnvSwitch->Backdrop(), Picture::Named("imgSwitchOff"));
  tqtest::Click(*g.cnvSwitch);
  EXPECT_FALSE(g.BoxInPlay);
  EXPECT_EQ(g.cnvSwitch->Backdrop(), Picture::Named("imgSwitchOff"));
  EXPECT_FALSE(g.mnuAutoInterval->Checked());
  // The pile is gone only when all three hold: the first place is empty and neither the drop nor
  // the dump timer is running. One condition alone could be met while another part of the sequence
  // is still going.
  ASSERT_TRUE(RunUntil([&] {
    return g.TrashBoxes[0] < 0 && g.tmrTrashPlop->Mode() == platform::Timer::Off &&
           g.tmrDumpTrash->Mode() == platform::Timer::Off;
  }));
  EXPECT_EQ(g.cnvSwitch->Backdrop(), Picture::Named("imgSwitchOff"));
  tqtest::Click(*g.cnvSwitch);  // one click starts the next game
  EXPECT_TRUE(g.BoxInPlay);
  EXPECT_EQ(g.cnvSwitch->Backdrop(), Picture::Named("imgSwitchOn"));
}

TEST_F(WindowTest, RestartBetweenGamesDoesNothingAndDuringABoxIsRefused) {
  frmHarmonicGame& g = Game();
  tqtest::ChooseMenu(*g.mnuRestartGame);
  EXPECT_EQ(messages.count(), 0u);
  // Ticked directly on the item instead of through the menu, so that the very first click on the
  // switch starts a box with the AUTO picture showing.
  g.mnuAutoInterval->SetChecked(true);
  tqtest::Click(*g.cnvSwitch);
  ASSERT_TRUE(g.BoxInPlay);
  EXPECT_EQ(g.cnvSwitch->Backdrop(), Picture::Named("imgSwitchAuto"));
  tqtest::ChooseMenu(*g.mnuRestartGame);
  ASSERT_EQ(messages.count(), 1u);
  EXPECT_EQ(messages.last().text, "You must load this box before restarting the game.");
  // Besides showing the message, the refusal turns Auto Play off, so the picture goes from AUTO
  // back to ON while the game itself carries on.
  EXPECT_FALSE(g.mnuAutoInterval->Checked());
  EXPECT_EQ(g.cnvSwitch->Backdrop(), Picture::Named("imgSwitchOn"));
  EXPECT_TRUE(g.bHGameOn);
  tqtest::DialogResponder dialogs;
  tqtest::ChooseMenu(*g.mnuHarmonyLevel);
  // The responder would have counted a dialog had one opened. Choosing a level during a box is
  // refused like the restart, with a message, which makes two in all.
  EXPECT_EQ(dialogs.Shown(), 0);
  EXPECT_EQ(messages.count(), 2u);
}

TEST_F(WindowTest, QuitToAnotherGameAsksAndClosesOnOK) {
  struct Case {
    int item;
    GameId target;
    const char* question;
  };
  const Case cases[] = {{0, GameIds::Street, "Quit to Absolute Pitch Strazzo?"},
                        {1, GameIds::Frog, "Quit to Frundle?"},
                        {2, GameIds::Stream, "Quit to Plimmer?"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    RegisterOther(c.target);
    frmHarmonicGame& g = Game();
    // The answer is set before the menu item is chosen because the question is asked and answered
    // inside that call. Cancel comes first, so the same window can be used again for the OK case.
    messages.Answer(platform::mb::Cancel);
    tqtest::ChooseMenu(*g.mnuHGameSwitch[c.item]);
    ASSERT_FALSE(messages.shown().empty());
    EXPECT_EQ(messages.last().text, c.question);
    EXPECT_EQ(messages.last().title, "Switch Game");
    EXPECT_TRUE(GameOpen());
    messages.Answer(platform::mb::OK);
    tqtest::ChooseMenu(*g.mnuHGameSwitch[c.item]);
    EXPECT_FALSE(GameOpen());
    EXPECT_TRUE(Implicit<OtherGame>::Exists());
    GameIds::Unregister(c.target);
    // OtherGame stands in for all three targets, so one left open from an earlier pass would let
    // the Exists check succeed without any switch having happened.
    tqtest::ResetUi();
  }
}

TEST_F(WindowTest, QuitAsksOnlyWhileAGameIsInProgress) {
  frmHarmonicGame& g = Game();
  tqtest::Click(*g.cnvSwitch);
  messages.Answer(platform::mb::Cancel);
  tqtest::ChooseMenu(*g.mnuHQuit);
  EXPECT_EQ(messages.last().text, "Abandon your current game?");
  EXPECT_EQ(quits, 0);
  EXPECT_TRUE(GameOpen());
  tqtest::ResetUi();
  messages.clear();
  // Game() is called again because g refers to the window from before the reset. The new window
  // has no game running, so quitting goes straight through without a question.
  tqtest::ChooseMenu(*Game().mnuHQuit);
  EXPECT_EQ(messages.count(), 0u);
  EXPECT_EQ(quits, 1);
  EXPECT_FALSE(GameOpen());
}

TEST_F(WindowTest, OptionAndHelpItemsReachTheirHandlers) {
  frmHarmonicGame& g = Game();
  tqtest::DialogResponder dialogs;

  tqtest::ChooseMenu(*g.mnuHRemember);
  EXPECT_TRUE(modVars::HarmonyRememberLevel);
  EXPECT_TRUE(g.mnuHRemember->Checked());
  EXPECT_EQ(messages.last().text,
            "Please note:  This feature is not recommended.\n\nYou will learn more quickly if you "
            "begin each new game from the initial level.");
  // The messages are emptied so that the count below can show that the warning comes only when the
  // option is turned on, not when it is turned off.
  messages.clear();
  tqtest::ChooseMenu(*g.mnuHRemember);
  EXPECT_FALSE(modVars::HarmonyRememberLevel);
  EXPECT_EQ(messages.count(), 0u);

  tqtest::ChooseMenu(*g.mnuAutoInterval);
  EXPECT_TRUE(g.mnuAutoInterval->Checked());
  EXPECT_EQ(g.cnvSwitch->Backdrop(), Picture::Named("imgSwitchOff"));  // between boxes
  tqtest::ChooseMenu(*g.mnuAutoInterval);
  EXPECT_FALSE(g.mnuAutoInterval->Checked());

  tqtest::ChooseMenu(*g.mnuRepeatInterval);
  EXPECT_EQ(messages.last().text, "You must play an interval before you can repeat it!");

  tqtest::ChooseMenu(*g.mnuHKeyboard);
  EXPECT_EQ(modVars::iKeyboardShorties, 1);
  EXPECT_TRUE(Implicit<dlgKeyboardShorties>::Exists());
  Implicit<dlgKeyboardShorties>::Get().Close();

  tqtest::ChooseMenu(*g.mnuInstGuitar);
  EXPECT_EQ(modVars::HarmonyInst, 25);
  EXPECT_TRUE(g.mnuInstGuitar->Checked());
  EXPECT_FALSE(g.mnuInstPiano->Checked());
  tqtest::ChooseMenu(*g.mnuInstPiano);
  EXPECT_EQ(modVars::HarmonyInst, 1);
  EXPECT_TRUE(g.mnuInstPiano->Checked());
  // The responder closes the dialog without choosing, so the number is planted beforehand.
  // Instrument numbers count from 1 and the name list from 0, hence entry 40 for instrument 41.
  modVars::HarmonyInst = 41;  // as the dialog leaves it
  tqtest::ChooseMenu(*g.mnuInstOther);
  EXPECT_EQ(modVars::iInstrumentChoice, 1);
  EXPECT_EQ(g.mnuInstOther->Text(), modVars::sInstrumentList[40] + "...");
  EXPECT_TRUE(g.mnuInstOther->Checked());

  tqtest::ChooseMenu(*g.mnuHInstRandy);
  EXPECT_TRUE(modVars::bHarmonyInstRandy);
  EXPECT_TRUE(g.mnuHInstRandy->Checked());

  tqtest::ChooseMenu(*g.mnuHRandSelect);
  // The two items open dialogs with the same title, so this value is what tells them apart: 1 for
  // the game's own instrument, 3 for the random selection.
  EXPECT_EQ(modVars::iInstrumentChoice, 3);
  EXPECT_EQ(messages.last().title, "Tonquill");
  EXPECT_EQ(messages.last().icon, platform::MsgIcon::Question);

  tqtest::ChooseMenu(*g.mnuHarmonicScores);
  tqtest::ChooseMenu(*g.mnuHarmonyLevel);
  // Titles are kept in the order the dialogs opened. The level dialog does appear here, because no
  // box is in play.
  EXPECT_EQ(dialogs.Titles(), (std::vector<std::string>{"Select Instrument", "Select Instrument",
                                                        "Quarrow High Scores", "Choose Level"}));

  tqtest::ChooseMenu(*g.mnuMessages);
  EXPECT_FALSE(g.txtMessage->Visible());
  tqtest::ChooseMenu(*g.mnuMessages);
  EXPECT_TRUE(g.txtMessage->Visible());

  tqtest::ChooseMenu(*g.mnuHelpLaunch);
  tqtest::ChooseMenu(*g.mnuHForum);
  ASSERT_EQ(urls.urls.size(), 2u);
  // The first address recorded belongs to the help item, chosen before the forum. Only its ending
  // is compared, so the test does not depend on where the page is installed.
  EXPECT_TRUE(urls.urls[0].ends_with("help/quarrow.htm"));

  tqtest::ChooseMenu(*g.mnuAbout);
  EXPECT_TRUE(Implicit<dlgAbout>::Exists());

  tqtest::ChooseMenu(*g.mnuAnimRuf);
  EXPECT_EQ(modVars::HarmonyAnimRuf, 2);
  EXPECT_TRUE(g.mnuAnimRuf->Checked());
  // Mov scales a step by the setting: rough, 2, turns 5 into 10, and smooth, 1, leaves it at 5.
  EXPECT_EQ(g.Mov(5), 10);
  tqtest::ChooseMenu(*g.mnuAnimSmooth);
  EXPECT_EQ(modVars::HarmonyAnimRuf, 1);
  EXPECT_EQ(g.Mov(5), 5);
}

TEST_F(WindowTest, ShortcutsReachTheirItems) {
  frmHarmonicGame& g = Game();
  const std::pair<const char*, platform::MenuItem*> keys[] = {
      {"Cmd+X", g.mnuRestartGame},    {"Cmd+L", g.mnuHarmonyLevel},
      {"Cmd+P", g.mnuHGameSwitch[0]}, {"Cmd+C", g.mnuHGameSwitch[1]},
      {"Cmd+B", g.mnuHGameSwitch[2]}, {"Cmd+Q", g.mnuHQuit},
      {"Cmd+A", g.mnuAutoInterval},   {"Cmd+V", g.mnuRepeatInterval},
      {"Cmd+K", g.mnuHKeyboard},      {"Cmd+N", g.mnuInstPiano},
      {"Cmd+G", g.mnuInstGuitar},     {"Cmd+O", g.mnuInstOther},
      {"Cmd+Z", g.mnuHInstRandy},     {"Cmd+D", g.mnuHRandSelect},
      {"Cmd+F", g.mnuFast},           {"Cmd+R", g.mnuSlow},
      {"Cmd+[", g.mnuGameSlower},     {"Cmd+]", g.mnuGameFaster},
      {"Cmd+S", g.mnuHarmonicScores}, {"Cmd+H", g.mnuHelpLaunch}};
  // Looking a shortcut up returns its item without running it, so Quit and the game switches can
  // be checked in the same loop while the window stays open.
  for (const auto& [key, item] : keys) EXPECT_EQ(g.GetMenuBar()->FindShortcut(key), item) << key;
  tqtest::TypeShortcut(g, "Cmd+A");
  EXPECT_TRUE(g.mnuAutoInterval->Checked());
  EXPECT_FALSE(g.BoxInPlay);  // the letter did not reach the window's keys
  EXPECT_TRUE(g.mnuHSpeed->Enabled());
}

TEST_F(WindowTest, TheBenchmarkItemShowsTheBenchmarkAndItsQuitComesBackAfresh) {
  frmHarmonicGame& g = Game();
  tqtest::Click(*g.cnvSwitch);  // a game in progress is dropped without a question
  modVars::HarmonyGamesPlayed[0] = 4;
  tqtest::ChooseMenu(*g.mnuTest);
  // Queued events are run before the checks, so that the change from one window to the other is
  // complete.
  platform::ProcessEvents();
  EXPECT_FALSE(GameOpen());
  ASSERT_TRUE(Implicit<frmHarmonicTest>::Exists());
  EXPECT_EQ(messages.count(), 0u);
  // Zeroed in memory so that the 4 can only come back from the saved scores.
  modVars::HarmonyGamesPlayed[0] = 0;
  modInputOutput::IOHarmonicScores(false);
  EXPECT_EQ(modVars::HarmonyGamesPlayed[0], 4);  // the close saved the scores
  tqtest::ChooseMenu(*Implicit<frmHarmonicTest>::Get().mnuQuit);
  platform::ProcessEvents();
  ASSERT_TRUE(GameOpen());
  // A box was in play when the benchmark was opened, yet the window that returns has no game on.
  // The benchmark was left untaken, so the menu still offers to create one.
  EXPECT_FALSE(Game().bHGameOn);
  EXPECT_EQ(Game().mnuTest->Text(), "Create Benchmark...");
}

TEST_F(WindowTest, HowToPlayOpensTheShippedPageOrSaysWhereItIs) {
  frmHarmonicGame& g = Game();
  ExpectHelpItemOpensShippedPage(*g.mnuHelpLaunch, urls, "help/quarrow.htm");
}

}  // namespace
