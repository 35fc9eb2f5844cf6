// Every command of the frog game's menu bar reaches its handler.
#include <gtest/gtest.h>

#include "core/modInputOutput.h"
#include "core/modScores.h"
#include "games/chordstats/frmChordStats.h"
#include "launcher/dlgAbout.h"
#include "launcher/dlgKeyboardShorties.h"
#include "platform/base/Files.h"
#include "tests/games/frog/Fixture.h"

// Drives the frog window through its menu items and checks what each command leaves behind. The
// tests open the window with the fixture's Open(), queue replies in messages before choosing a
// command that asks, then read the recorded boxes, the quits counter, the modVars settings and the
// existence of windows. Some commands behave differently once a game is running or on file, so
// those tests first click Next or play a game through.
TEST_F(FrogTest, TheMenuBarHasEveryItemWithItsShortcut) {
  frmFrundle& w = Open();
  auto* bar = w.GetMenuBar();
  ASSERT_EQ(bar->Count(), 3);
  EXPECT_EQ(bar->Menu(0)->Text(), "&Game");
  EXPECT_EQ(bar->Menu(1)->Text(), "&Options");
  EXPECT_EQ(bar->Menu(2)->Text(), "&Help");
  // Each shortcut is paired with the item it must find; the check compares pointers, so a shortcut
  // bound to another item fails even if the texts agree.
  const std::vector<std::pair<std::string, platform::MenuItem*>> keys = {
      {"Cmd+T", w.mnuChordStats},     {"Cmd+D", w.mnuChordLevel},
      {"Cmd+P", w.mnuCGameSwitch[0]}, {"Cmd+I", w.mnuCGameSwitch[1]},
      {"Cmd+B", w.mnuCGameSwitch[2]}, {"Cmd+Q", w.mnuChordQuit},
      {"Cmd+A", w.mnuChordAuto},      {"Cmd+K", w.mnuChordKeyboard},
      {"Cmd+S", w.mnuChordScores},    {"Cmd+H", w.mnuChordInstructions}};
  for (const auto& [key, item] : keys) EXPECT_EQ(bar->FindShortcut(key), item) << key;
  EXPECT_EQ(w.mnuChordWheel->Count(), 15);
  EXPECT_EQ(w.mnuWheelTop[11]->Text(), "Teapot");
  for (auto* item : bar->AllItems()) EXPECT_TRUE(item->Enabled()) << item->Text();
}

TEST_F(FrogTest, GameSwitchesAskForTheirTargetAndQuitAsksOnlyDuringAGame) {
  frmFrundle& w = Open();
  // The order matters: titles[i] must name the target of mnuCGameSwitch[i].
  const std::vector<std::string> titles = {"Absolute Pitch Strazzo", "Quarrow", "Plimmer"};
  for (int i = 0; i < 3; ++i) {
    // The reply is queued before the command because the question is asked while ChooseMenu runs.
    // Cancel keeps the window open for the next pass.
    messages.Answer(platform::mb::Cancel);
    tqtest::ChooseMenu(*w.mnuCGameSwitch[i]);
    EXPECT_EQ(messages.last().text, "Quit to " + titles[static_cast<std::size_t>(i)] + "?");
    EXPECT_EQ(messages.last().title, "Switch Game");
  }
  EXPECT_TRUE(platform::Implicit<frmFrundle>::Exists());
  // Next starts a game, and only then does quitting ask first.
  tqtest::Click(*w.cnvNext);
  messages.Answer(platform::mb::Cancel);
  tqtest::TypeShortcut(w, "Cmd+Q");
  EXPECT_EQ(messages.last().text, "Abandon your current game?");
  EXPECT_EQ(quits, 0);
  messages.clear();
  messages.Answer(platform::mb::OK);
  tqtest::ChooseMenu(*w.mnuChordQuit);
  // The cancelled attempt left the counter at 0, so 1 stands for the confirmed quit alone.
  EXPECT_EQ(quits, 1);
  EXPECT_FALSE(platform::Implicit<frmFrundle>::Exists());
}

TEST_F(FrogTest, QuitBetweenGamesQuitsAtOnceAndSavesTheOptions) {
  frmFrundle& w = Open();
  tqtest::ChooseMenu(*w.mnuChordAuto);
  EXPECT_TRUE(modVars::ChordAutoPlay);
  EXPECT_TRUE(w.mnuChordAuto->Checked());
  tqtest::ChooseMenu(*w.mnuChordQuit);
  EXPECT_EQ(messages.count(), 0u);
  EXPECT_EQ(quits, 1);
  // Overwriting the setting in memory means that a true after IOPrefs(false) can only have come
  // from the stored preferences.
  modVars::ChordAutoPlay = false;
  modInputOutput::IOPrefs(false);
  EXPECT_TRUE(modVars::ChordAutoPlay);
}

TEST_F(FrogTest, OptionsHelpAndAboutCommandsReachTheirWindowsAndPages) {
  frmFrundle& w = Open();
  tqtest::ChooseMenu(*w.mnuChordAuto);
  // The second choice undoes the first, so both the setting and the tick must return to off.
  tqtest::ChooseMenu(*w.mnuChordAuto);
  EXPECT_FALSE(modVars::ChordAutoPlay);
  EXPECT_FALSE(w.mnuChordAuto->Checked());
  tqtest::ChooseMenu(*w.mnuChordKeyboard);
  EXPECT_EQ(modVars::iKeyboardShorties, 2);
  EXPECT_TRUE(platform::Implicit<dlgKeyboardShorties>::Exists());
  platform::Implicit<dlgKeyboardShorties>::Get().Close();
  tqtest::URLRecorder urls;
  tqtest::ChooseMenu(*w.mnuChordInstructions);
  tqtest::ChooseMenu(*w.mnuChordForum);
  // An assertion rather than an expectation, because the lines below index both entries.
  ASSERT_EQ(urls.urls.size(), 2u);
  EXPECT_NE(urls.urls[0].find("frundle.htm"), std::string::npos);
  EXPECT_NE(urls.urls[1], urls.urls[0]);
  tqtest::ChooseMenu(*w.mnuChordAbout);
  EXPECT_TRUE(platform::Implicit<dlgAbout>::Exists());
  EXPECT_TRUE(platform::Implicit<frmFrundle>::Exists());
}

TEST_F(FrogTest, TheStatisticsCommandAsksLoadsAndOpensTheStatisticsWindow) {
  frmFrundle& w = Open();
  messages.Answer(platform::mb::Cancel);
  tqtest::ChooseMenu(*w.mnuChordStats);
  ASSERT_EQ(messages.count(), 1u);
  EXPECT_EQ(messages.last().text,
            "Click OK to load the statistics screen.\nThis may take a few moments.");
  EXPECT_EQ(messages.last().title, "Frundle");
  EXPECT_EQ(messages.last().icon, platform::MsgIcon::Note);
  // With OK the command goes on to look for games and finds none, so the last message is now the
  // refusal and the window stays in view.
  messages.Answer(platform::mb::OK);
  tqtest::ChooseMenu(*w.mnuChordStats);
  EXPECT_EQ(messages.last().text, "You have not yet played any games.");
  EXPECT_TRUE(w.Visible());
  EXPECT_FALSE(platform::Implicit<frmChordStats>::Exists());
  // With a game on file the statistics window shows and the frog window only hides.
  tqtest::Click(*w.cnvNext);
  // Fifty right answers complete an ordinary game; each question must be ready before it is
  // answered.
  for (int hop = 0; hop < 50; ++hop) {
    ASSERT_TRUE(NextQuestion(w));
    ClickRight(w);
  }
  // The last hop has to finish before the game counts as played.
  ASSERT_TRUE(Settle(w));
  messages.Answer(platform::mb::OK);
  tqtest::ChooseMenu(*w.mnuChordStats);
  EXPECT_TRUE(platform::Implicit<frmChordStats>::Exists());
  EXPECT_FALSE(w.Visible());
  EXPECT_TRUE(platform::Implicit<frmFrundle>::Exists());
  EXPECT_EQ(modScores::dChordStats.size(), 2u);  // the file's empty record 0 and the game
}

// Fault mended: a stored top outside the ring ticks the item it is brought to.
TEST_F(FrogTest, ATopPictureOutsideTheRingTicksTheItemItIsBroughtTo) {
  // Set before Open(), since opening the window corrects the value. 15 is brought to 11, the last
  // item, and not wrapped round to 15 % 12 = 3.
  modVars::iChordWheelTop = 15;
  frmFrundle& w = Open();
  // Counting the ticks over the whole list also catches a second ticked item, which looking at
  // item 11 alone would miss.
  int checked = 0;
  for (auto* item : w.mnuWheelTop) checked += item->Checked() ? 1 : 0;
  EXPECT_EQ(checked, 1);
  EXPECT_TRUE(w.mnuWheelTop[11]->Checked());
  EXPECT_EQ(modVars::iChordWheelTop, 11);
  tqtest::ChooseMenu(*w.mnuWheelTop[2]);
  EXPECT_FALSE(w.mnuWheelTop[11]->Checked());
  EXPECT_TRUE(w.mnuWheelTop[2]->Checked());
}

TEST_F(FrogTest, HowToPlayOpensTheShippedPageOrSaysWhereItIs) {
  frmFrundle& w = Open();
  // The recorder must exist before the item is chosen in order to catch the page it opens.
  tqtest::URLRecorder urls;
  ExpectHelpItemOpensShippedPage(*w.mnuChordInstructions, urls, "help/frundle.htm");
}
