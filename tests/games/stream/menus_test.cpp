// The menu bar: its items and keys, kept across openings of the window; the switches and Quit,
// the single-key option, the shortcut editor, help pages and about box; the level arrows.
#include <gtest/gtest.h>

#include "core/modInputOutput.h"
#include "launcher/dlgAbout.h"
#include "launcher/dlgKeyboardShorties.h"
#include "platform/base/Files.h"
#include "tests/games/stream/Fixture.h"

using platform::Picture;

TEST_F(StreamTest, TheMenuBarHoldsItsItemsAndIsTheSameBarAtEveryOpening) {
  frmPlimmer& w = Open(0);
  platform::MenuBar* bar = w.GetMenuBar();
  ASSERT_NE(bar, nullptr);
  // Each pair is an item's text and its shortcut, in the order AllItems gives them. Menu headings
  // and separators sit in the same flat list with an empty shortcut, so an added item, a moved one
  // or a changed key fails the comparison.
  const std::vector<std::pair<std::string, std::string>> want = {
      {"&Game", ""},
      {"Quit to &Absolute Pitch Strazzo", "Cmd+P"},
      {"Quit to &Quarrow", "Cmd+I"},
      {"Quit to &Frundle", "Cmd+C"},
      {"-", ""},
      {"&Quit TQL", "Cmd+Q"},
      {"&Options", ""},
      {"Slo&w Speed", "Cmd+W"},
      {"&Normal Speed", "Cmd+M"},
      {"&Fast Speed", "Cmd+F"},
      {"-", ""},
      {"&Keyboard Shortcuts...", "Cmd+K"},
      {"&Single-Key Chord Shortcuts", ""},
      {"&Help", ""},
      {"&How to Play...", "Cmd+H"},
      {"-", ""},
      {"Community &Forum...", ""},
      {"&About TQL...", ""}};
  std::vector<std::pair<std::string, std::string>> got;
  for (auto* item : bar->AllItems()) got.push_back({item->Text(), item->Shortcut()});
  EXPECT_EQ(got, want);
  // The speed array does not follow the menu's order: index 0 is Normal, 1 is Slow and 2 is Fast,
  // so Cmd+W, the first speed listed, finds element 1.
  EXPECT_EQ(bar->FindShortcut("Cmd+W"), w.mnuPlimSpeed[1]);
  EXPECT_TRUE(w.mnuPlimSpeed[0]->Checked());
  tqtest::ChooseMenu(*w.mnuNoteSingles);
  w.Close();
  // The closed window has to be gone before Get is called, or the checks below would not be about
  // a second opening. From here on only `again` may be used, not `w`.
  platform::FlushGraveyard();
  frmPlimmer& again = platform::Implicit<frmPlimmer>::Get();
  EXPECT_EQ(again.GetMenuBar(), bar);
  EXPECT_TRUE(again.mnuNoteSingles->Checked());
  // The kept bar's items act on the window open now.
  tqtest::TypeShortcut(again, "Cmd+F");
  EXPECT_EQ(again.tmrNote->Period(), 300);
}

TEST_F(StreamTest, SwitchesAskForTheirTargetAndQuitAsksOnlyDuringAGame) {
  frmPlimmer& w = Open(0);
  const std::vector<std::string> titles = {"Absolute Pitch Strazzo", "Quarrow", "Frundle"};
  for (int i = 0; i < 3; ++i) {
    // The answer is queued before the item is chosen, because the question comes up while the
    // choice is handled. Cancel keeps the window, so one window serves all three switches.
    messages.Answer(platform::mb::Cancel);
    tqtest::ChooseMenu(*w.mnuNGameSwitch[i]);
    EXPECT_EQ(messages.last().text, "Quit to " + titles[static_cast<std::size_t>(i)] + "?");
  }
  EXPECT_TRUE(platform::Implicit<frmPlimmer>::Exists());
  tqtest::Click(*w.cnvNext);
  tqtest::Click(*w.cnvNext);  // stopped, still a game
  messages.clear();
  messages.Answer(platform::mb::Cancel);
  tqtest::TypeShortcut(w, "Cmd+Q");
  EXPECT_EQ(messages.last().text, "Abandon your current game?");
  EXPECT_EQ(quits, 0);
  // Reset ends the game, so Quit now goes through with no question; no answer is queued for it.
  tqtest::Click(*w.cnvReset);
  messages.clear();
  tqtest::ChooseMenu(*w.mnuNoteQuit);
  EXPECT_EQ(messages.count(), 0u);
  EXPECT_EQ(quits, 1);
  EXPECT_FALSE(platform::Implicit<frmPlimmer>::Exists());
}

TEST_F(StreamTest, TheSingleKeyOptionIsSavedAndClearsTheTypingBuffer) {
  frmPlimmer& w = Open(0);
  tqtest::Click(*w.cnvNext);
  tqtest::Click(*w.cnvNext);
  // A known block chord of three notes replaces whatever the stream held in slot 0; the -1 fills
  // the unused fourth place.
  w.iStreamChords[0] = {{0, 1, 2, -1}, 0, 1};
  tqtest::TypeText(w, modVars::sPitchKeys[0]);
  // Without a lit dot here, the later check that it is hidden would prove nothing.
  ASSERT_TRUE(w.cnvBufDot[0]->Visible());
  tqtest::ChooseMenu(*w.mnuNoteSingles);
  EXPECT_TRUE(modVars::bNoteShorties);
  EXPECT_TRUE(w.mnuNoteSingles->Checked());
  EXPECT_FALSE(w.cnvBufDot[0]->Visible());
  // The flag is falsified in memory first, so the true read back can only come from the saved
  // preferences.
  modVars::bNoteShorties = false;
  modInputOutput::IOPrefs(false);
  EXPECT_TRUE(modVars::bNoteShorties);
  tqtest::ChooseMenu(*w.mnuNoteSingles);
  EXPECT_FALSE(w.mnuNoteSingles->Checked());
}

TEST_F(StreamTest, ShortcutEditorHelpPagesAndAboutBox) {
  frmPlimmer& w = Open(0);
  tqtest::ChooseMenu(*w.mnuPlimKeys);
  EXPECT_EQ(modVars::iKeyboardShorties, 3);
  // Exists is asked before Get, since Get would itself create the dialog and hide a failure to
  // open it.
  EXPECT_TRUE(platform::Implicit<dlgKeyboardShorties>::Exists());
  platform::Implicit<dlgKeyboardShorties>::Get().Close();
  tqtest::URLRecorder urls;
  tqtest::ChooseMenu(*w.mnuNInstrux);
  tqtest::ChooseMenu(*w.mnuNForum);
  ASSERT_EQ(urls.urls.size(), 2u);
  EXPECT_NE(urls.urls[0].find("plimmer.htm"), std::string::npos);
  EXPECT_NE(urls.urls[1], urls.urls[0]);
  tqtest::ChooseMenu(*w.mnuNAbout);
  EXPECT_TRUE(platform::Implicit<dlgAbout>::Exists());
}

TEST_F(StreamTest, TheLevelArrowsWorkOnlyOutsideAGameAndWithinTheLevelsReached) {
  // Level 3 is both the current level and the highest reached, so minus is live and plus is off.
  frmPlimmer& w = Open(3);
  EXPECT_TRUE(w.cnvArrowNav[0]->Backdrop() == Picture::Named("imgMinusUp"));
  EXPECT_TRUE(w.cnvArrowNav[1]->Backdrop() == Picture::Named("imgPlusOff"));
  tqtest::Press(*w.cnvArrowNav[1], 5, 5);  // disabled: not taken
  EXPECT_FALSE(w.cnvArrowNav[1]->PressTaken());
  tqtest::Release(5, 5);
  EXPECT_EQ(w.iPlimCurrentLevel, 3);
  tqtest::Press(*w.cnvArrowNav[0], 5, 5);
  EXPECT_TRUE(w.cnvArrowNav[0]->Backdrop() == Picture::Named("imgMinusDn"));
  tqtest::Release(40, 5);  // outside
  EXPECT_TRUE(w.cnvArrowNav[0]->Backdrop() == Picture::Named("imgMinusUp"));
  EXPECT_EQ(w.iPlimCurrentLevel, 3);
  tqtest::Click(*w.cnvArrowNav[0]);
  EXPECT_EQ(w.iPlimCurrentLevel, 2);
  // The label counts from one while the level counts from zero: level 2 reads "3".
  EXPECT_EQ(w.lblLevel->Text(), "3");
  EXPECT_TRUE(w.cnvArrowNav[1]->Backdrop() == Picture::Named("imgPlusUp"));
  // The arrow keys do the same outside a game; in a game the arrows are disabled.
  platform::SetKeyHeld(platform::keycode::Up, true);
  tqtest::TypeKey(w, platform::key::Up);
  platform::SetKeyHeld(platform::keycode::Up, false);
  EXPECT_EQ(w.iPlimCurrentLevel, 3);
  // Minus was live at this same level before, so its off picture now comes from the running game
  // and not from a level limit.
  tqtest::Click(*w.cnvNext);
  EXPECT_TRUE(w.cnvArrowNav[0]->Backdrop() == Picture::Named("imgMinusOff"));
  tqtest::Click(*w.cnvArrowNav[0]);
  EXPECT_EQ(w.iPlimCurrentLevel, 3);
}

TEST_F(StreamTest, HowToPlayOpensTheShippedPageOrSaysWhereItIs) {
  frmPlimmer& w = Open(0);
  // The recorder has to exist before the helper chooses the item, so that an opened page is
  // caught.
  tqtest::URLRecorder urls;
  ExpectHelpItemOpensShippedPage(*w.mnuNInstrux, urls, "help/plimmer.htm");
}
