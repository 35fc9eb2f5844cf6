// The menu bar: one object for the whole run, its items and keys, the commands and their
// refusals, the options and what each leaves in the preferences.
#include <gtest/gtest.h>

#include "core/GameId.h"
#include "core/modInputOutput.h"
#include "games/interval/frmHarmonicGame.h"
#include "launcher/Links.h"
#include "launcher/dlgInstrumentSelect.h"
#include "platform/base/Files.h"
#include "tests/games/street/Fixture.h"

using platform::MsgIcon;

// The bar and its items are compared by pointer, so a bar rebuilt with the same texts on the
// second opening would still fail. The Random Pitches mark is the state carried across the two
// openings.
TEST_F(StreetTest, TheMenuBarIsOneObjectThatKeepsItsMarksAcrossOpenings) {
  frmStrazzo& w = Open();
  platform::MenuBar* bar = w.GetMenuBar();
  ASSERT_NE(bar, nullptr);
  const std::pair<platform::MenuItem*, std::pair<const char*, const char*>> items[] = {
      {w.mnuStzStats, {"Game S&tatistics...", "Cmd+T"}},
      {w.mnuStzPitchCx, {"S&elect Pitch...", "Cmd+E"}},
      {w.mnuStzLvl, {"Select Starting &Level...", "Cmd+L"}},
      {w.mnuStzPitchRand, {"Ran&dom Pitches", "Cmd+D"}},
      {w.mnuStzGameSwitch[0], {"Quit to &Quarrow", "Cmd+I"}},
      {w.mnuStzGameSwitch[2], {"Quit to &Plimmer", "Cmd+B"}},
      {w.mnuStzGameEnd, {"End &Game", ""}},
      {w.mnuStzQuit, {"&Quit", "Cmd+Q"}},
      {w.mnuStzAnim, {"&Animation Off", "Cmd+A"}},
      {w.mnuStzSpeed[1], {"&Slower Speed", "Cmd+W"}},
      {w.mnuStzInst[3], {"Randomi&ze", "Cmd+Z"}},
      {w.mnuStzInstRandCx, {"Choose &Random...", "Cmd+R"}},
      {w.mnuStzScores, {"High &Scores", "Cmd+S"}},
      {w.mnuStzInstrux, {"&How to Play...", "Cmd+H"}},
      {w.mnuStzForum, {"Community &Forum", ""}},
      {w.mnuStzAbout, {"&About TQL...", ""}},
  };
  for (const auto& [item, want] : items) {
    EXPECT_EQ(item->Text(), want.first);
    EXPECT_EQ(item->Shortcut(), want.second);
    // An item without keys has nothing to look up. For the others the bar must lead the keys back
    // to this very item, so two items sharing one shortcut would fail for one of them.
    if (*want.second) {
      EXPECT_EQ(bar->FindShortcut(want.second), item) << want.first;
    }
  }
  EXPECT_TRUE(w.mnuStzSpeed[0]->Checked());
  EXPECT_TRUE(w.mnuStzInst[0]->Checked());
  // Random pitches on, the window closed and opened again: the same bar, still marked.
  modScores::iStzLevels[0] = 99;
  // Passing true writes the scores. With 99 in the file as well as in memory, a load of the scores
  // cannot put back a lower level, at which Random Pitches would be refused.
  modInputOutput::IOPitchScores(true);
  tqtest::ChooseMenu(*w.mnuStzPitchRand);
  EXPECT_TRUE(modVars::bStzPitchRand);
  EXPECT_TRUE(w.mnuStzPitchRand->Checked());
  w.Close();
  // Close and flush together end the first window, so the Open below makes a new one and w must
  // not be used any more.
  platform::FlushGraveyard();
  frmStrazzo& again = Open();
  EXPECT_EQ(again.GetMenuBar(), bar);
  EXPECT_TRUE(again.mnuStzPitchRand->Checked());
  tqtest::ChooseMenu(*again.mnuStzPitchRand);
  EXPECT_FALSE(again.mnuStzPitchRand->Checked());
}

TEST_F(StreetTest, RefusedCommandsSayWhyAndChangeNothing) {
  frmStrazzo& w = Open();
  // Each row gives the state its command is refused in: Select Pitch is refused during a game,
  // while End Game is refused without one.
  struct {
    platform::MenuItem* item;
    bool inGame;
    const char* text;
    MsgIcon icon;
    const char* title;
  } cases[] = {
      {w.mnuStzStats, false, "There are no statistics to show.", MsgIcon::Note, "Pitch Statistics"},
      {w.mnuStzPitchCx, true, "Please finish your game before changing the pitch.", MsgIcon::None,
       ""},
      {w.mnuStzPitchRand, false, "You are currently playing with only one pitch.", MsgIcon::Note,
       "Absolute Pitch Strazzo"},
      {w.mnuStzGameEnd, false, "You must be playing a game\nbefore you can end a game.",
       MsgIcon::Caution, ""},
  };
  modScores::iStzLevels[0] = 98;  // one below the release level
  for (const auto& c : cases) {
    // The flag is set directly instead of starting a game, so each refusal is tested without eggs,
    // timers or a target to hear. The last row leaves it false.
    w.bStzGameOn = c.inGame;
    // Cleared for each case, so the count of one below means this command showed a single message
    // and not that an earlier one is still listed.
    messages.clear();
    tqtest::ChooseMenu(*c.item);
    ASSERT_EQ(messages.count(), 1u) << c.text;
    EXPECT_EQ(messages.last().text, c.text);
    EXPECT_EQ(messages.last().icon, c.icon) << c.text;
    EXPECT_EQ(messages.last().title, c.title) << c.text;
  }
  EXPECT_FALSE(modVars::bStzPitchRand);
  EXPECT_FALSE(w.mnuStzPitchRand->Checked());
}

TEST_F(StreetTest, EndGameAsksThenEndsTheGameUnrecordedEvenMidWalk) {
  frmStrazzo& w = Open();
  StartGame(w);
  // Three right eggs send the chick on a walk of three lanes, which is still under way when End
  // Game is chosen.
  Go(w, 3);
  ASSERT_TRUE(w.AnyTimersOn());
  messages.Answer(platform::mb::Cancel);
  tqtest::ChooseMenu(*w.mnuStzGameEnd);
  EXPECT_EQ(messages.last().text, "End your game now?");
  EXPECT_EQ(messages.last().title, "End Game");
  EXPECT_TRUE(w.bStzGameOn);
  messages.Answer(platform::mb::OK);
  tqtest::ChooseMenu(*w.mnuStzGameEnd);
  EXPECT_FALSE(w.bStzGameOn);
  // The full walk would take 1050 ms to the first lane and 1400 ms for each of two more, 3850 ms
  // in all. After 5000 ms a walk left running would have arrived and scored its 9 points.
  clock.Advance(5000);
  EXPECT_FALSE(w.AnyTimersOn());
  EXPECT_EQ(w.iGameScore, 0);
  for (auto* c : w.cnvChik) EXPECT_EQ(c->Left(), -58);
  EXPECT_EQ(modScores::iStzChix[0], 0);
  // The file may be missing or empty; a recorded game would have left a 24-byte record in it.
  EXPECT_FALSE(prefs.exists("TQLStrazzoStats") && !prefs.read("TQLStrazzoStats").empty());
  EXPECT_EQ(w.lblMessages->Text(), "Click GO\nto start!");
}

TEST_F(StreetTest, OptionsSetAnimationSpeedAndInstrumentAndSaveAsTheyShould) {
  frmStrazzo& w = Open();
  modInputOutput::IOPrefs(true);
  const auto saved = prefs.read("TQLPrefs6");
  tqtest::TypeShortcut(w, "Cmd+F");
  EXPECT_EQ(modVars::iStzSpeed, 2);
  EXPECT_EQ(w.tmrStzPlayer->Period(), 90);
  EXPECT_TRUE(w.mnuStzSpeed[2]->Checked());
  EXPECT_FALSE(w.mnuStzSpeed[0]->Checked());
  EXPECT_EQ(prefs.read("TQLPrefs6"), saved);  // a speed reaches the file with the next save
  tqtest::TypeShortcut(w, "Cmd+A");
  EXPECT_TRUE(modVars::bStzAnimOff);
  EXPECT_TRUE(w.mnuStzAnim->Checked());
  EXPECT_NE(prefs.read("TQLPrefs6"), saved);
  tqtest::TypeShortcut(w, "Cmd+G");
  EXPECT_EQ(modVars::iStzInstrument, 25);
  EXPECT_EQ(w.notStrazzo.Instrument(), 25);
  EXPECT_TRUE(w.mnuStzInst[1]->Checked());
  // Another instrument through the chooser, twice: the item keeps its name.
  for (int k = 0; k < 2; ++k) {
    tqtest::DialogResponder dialogs;
    dialogs.NextAs<dlgInstrumentSelect>([](dlgInstrumentSelect& d) {
      // The handler plays the user's part: it stores the choice where the chooser would leave it,
      // then closes the dialog.
      modVars::iStzInstrument = 41;
      d.Close();
    });
    tqtest::ChooseMenu(*w.mnuStzInst[2]);
    // Instruments count from 1 and the list from 0, so instrument 41 has its name at index 40. A
    // second pass would show a name or dots being added to the old text instead of replacing it.
    EXPECT_EQ(w.mnuStzInst[2]->Text(), modVars::sInstrumentList[40] + "...");
    EXPECT_TRUE(w.mnuStzInst[2]->Checked());
    EXPECT_FALSE(w.mnuStzInst[1]->Checked());
    EXPECT_EQ(w.notStrazzo.Instrument(), 41);
  }
  // Choose Random: the notice, the chooser, and Randomize marked.
  {
    tqtest::DialogResponder dialogs;
    dialogs.NextAs<dlgInstrumentSelect>([](dlgInstrumentSelect& d) { d.Close(); });
    tqtest::ChooseMenu(*w.mnuStzInstRandCx);
    EXPECT_EQ(modVars::iInstrumentChoice, 3);
    EXPECT_EQ(messages.last().title, "Tonquill");
    // Searching backwards from position 0 can match at the start alone, so this checks how the
    // notice begins and leaves the rest of its text open.
    EXPECT_EQ(messages.last().text.rfind("Please use CONTROL and the mouse button\nto select", 0),
              0u);
  }
  EXPECT_TRUE(modVars::bStzInstRand);
  EXPECT_TRUE(w.mnuStzInst[3]->Checked());
  EXPECT_FALSE(w.mnuStzInst[2]->Checked());
}

TEST_F(StreetTest, QuitToAnotherGameAndTheHelpItemsReachTheirTargets) {
  frmStrazzo& w = Open();
  tqtest::URLRecorder urls;
  tqtest::ChooseMenu(*w.mnuStzInstrux);
  tqtest::ChooseMenu(*w.mnuStzForum);
  EXPECT_EQ(urls.urls, (std::vector<std::string>{Links::StrazzoHelp, Links::CommunityForum}));
  // Changed in memory without a save, so the value can reach the file only through a save made
  // while quitting.
  modVars::iStzSpeed = 1;
  messages.Answer(platform::mb::OK);
  tqtest::TypeShortcut(w, "Cmd+I");
  ASSERT_FALSE(messages.shown().empty());
  EXPECT_EQ(messages.shown()[0].text, "Quit to Quarrow?");
  platform::FlushGraveyard();
  EXPECT_FALSE(platform::Implicit<frmStrazzo>::Exists());
  EXPECT_TRUE(platform::Implicit<frmHarmonicGame>::Exists());
  // The window's close saved the preferences, the speed among them.
  modVars::iStzSpeed = 0;
  // Memory was just set to 0, so the 1 expected below must come from the file.
  modInputOutput::IOPrefs(false);
  EXPECT_EQ(modVars::iStzSpeed, 1);
}

TEST_F(StreetTest, QuitAsksOnlyDuringAGame) {
  frmStrazzo& w = Open();
  StartGame(w);
  messages.Answer(platform::mb::Cancel);
  tqtest::TypeShortcut(w, "Cmd+Q");
  EXPECT_EQ(messages.last().text, "Abandon your current game?");
  EXPECT_EQ(quits, 0);
  // This ends the game without a question. The next Cmd+Q then quits although no OK was ever given
  // as an answer.
  w.GameZap(true);
  tqtest::TypeShortcut(w, "Cmd+Q");
  EXPECT_EQ(quits, 1);
}

// A game keeps its rules: Random Pitches is refused while one is on, either way, and takes
// its turn once the game is over.
TEST_F(StreetTest, RandomPitchesCannotBeSwitchedDuringAGame) {
  modScores::iStzLevels[0] = 99;
  modInputOutput::IOPitchScores(true);
  frmStrazzo& w = Open();
  StartGame(w);
  // The first pass starts with the option off and switches it on after the game; the second starts
  // with it on and switches it off. Each pass needs a game running, hence the StartGame at its
  // end.
  for (bool on : {false, true}) {
    messages.clear();
    tqtest::ChooseMenu(*w.mnuStzPitchRand);
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().text, "Please finish your game before changing Random Pitches.");
    EXPECT_EQ(messages.last().icon, MsgIcon::None);
    EXPECT_EQ(messages.last().title, "");
    EXPECT_EQ(modVars::bStzPitchRand, on);
    EXPECT_EQ(w.mnuStzPitchRand->Checked(), on);
    EXPECT_TRUE(w.bStzGameOn);
    messages.Answer(platform::mb::OK);
    tqtest::ChooseMenu(*w.mnuStzGameEnd);
    tqtest::ChooseMenu(*w.mnuStzPitchRand);  // no game: it switches
    EXPECT_EQ(modVars::bStzPitchRand, !on);
    EXPECT_EQ(w.mnuStzPitchRand->Checked(), !on);
    StartGame(w);
  }
}

// The chicks an abandoned game took across are taken back: the next finished game neither
// saves them nor counts them toward the level.
TEST_F(StreetTest, EndGameTakesBackTheCrossingsOfTheGameItEnds) {
  modScores::iStzChix[0] = 20;
  modInputOutput::IOPitchScores(true);
  modVars::bStzAnimOff = true;
  frmStrazzo& w = Open();
  StartGame(w);
  // Four chicks cross with five right each, taking the count from 20 to 24, the number at which a
  // finished game raises the level. Crossings wrongly kept would therefore show up as level 2
  // further down.
  for (int chick = 0; chick < 4; ++chick) {
    Go(w, 5);
    Settle(w);
  }
  ASSERT_EQ(modScores::iStzChix[0], 24);
  messages.Answer(platform::mb::OK);
  tqtest::ChooseMenu(*w.mnuStzGameEnd);
  EXPECT_EQ(modScores::iStzChix[0], 20);
  EXPECT_EQ(w.lblSkor[2]->Text(), "20");
  // A lost game without a crossing: the level stays, and the file holds the 20.
  StartGame(w);
  // Ten GOs with no egg right use up the ten tries without moving the chick, so this game ends by
  // itself and goes through the normal save.
  for (int go = 0; go < 10; ++go) {
    Go(w, 0);
    Settle(w);
  }
  ASSERT_FALSE(w.bStzGameOn);
  EXPECT_EQ(modVars::iStzCurrentLevel, 1);
  // Zeroed first, so that the 20 can only come from the load.
  modScores::iStzChix[0] = 0;
  modInputOutput::IOPitchScores(false);
  EXPECT_EQ(modScores::iStzChix[0], 20);
}

TEST_F(StreetTest, HowToPlayOpensTheShippedPageOrSaysWhereItIs) {
  frmStrazzo& w = Open();
  tqtest::URLRecorder urls;
  // The item is not chosen here: the helper gets the item, the recorder and the page's relative
  // path, and does the rest.
  ExpectHelpItemOpensShippedPage(*w.mnuStzInstrux, urls, "help/strazzo.htm");
}
