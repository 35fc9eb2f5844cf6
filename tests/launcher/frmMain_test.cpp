#include "core/modInputOutput.h"
#include "launcher/Links.h"
#include "launcher/dlgSelectPlayer.h"
#include "tests/launcher/LauncherFixture.h"

namespace {

using platform::Implicit;

class FrmMainTest : public LauncherTest {
 protected:
  frmMain& Launcher() { return Implicit<frmMain>::Get(); }
};

TEST_F(FrmMainTest, OpenShowsTheCurrentPlayerOnTheBackground) {
  // Set before the launcher opens, since the label is checked with no further refresh. The player
  // index counts from zero, so 1 picks "Bob".
  modVars::sPlayerNames = {"Ann", "Bob"};
  modVars::iCurrentPlayer = 1;
  frmMain& m = Launcher();
  EXPECT_TRUE(m.Visible());
  EXPECT_EQ(m.lblPlayerName->Text(), "Bob");
  EXPECT_EQ(m.BackColor(), platform::RGB(87, 151, 184));
  EXPECT_EQ(m.Title(), "Tonquill v6.1");
}

TEST_F(FrmMainTest, PadsLaunchOnlyWhenReleasedInside) {
  struct Case {
    int pad, x, y, game;
  };
  // The press is inside the pad each time, so the release point alone decides. On pad 2, (1, 1)
  // launches but x = 0, x = 56 and y = -3 do not. Pad 4 is a second way into game 1 and is
  // narrower: x = 32 is already outside it.
  const Case cases[] = {
      {2, 28, 28, 2}, {2, 0, 10, -1}, {2, 56, 10, -1}, {2, 10, -3, -1}, {2, 1, 1, 2},
      {0, 30, 30, 0}, {1, 30, 30, 1}, {3, 27, 26, 3},  {4, 16, 16, 1},  {4, 32, 16, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pad " << c.pad << " at " << c.x << "," << c.y);
    RegisterFakes();
    frmMain& m = Launcher();
    ASSERT_TRUE(tqtest::Press(*m.cnvLaunch[c.pad], 5, 5));
    tqtest::Release(c.x, c.y);
    EXPECT_EQ(OpenGames(), Only(c.game));
    EXPECT_EQ(m.Visible(), c.game < 0);  // the game's Open hides the launcher
    tqtest::ResetUi();
  }
}

TEST_F(FrmMainTest, KeysLaunchIgnoringCase) {
  const std::pair<const char*, int> cases[] = {{"p", 0},  {"P", 0},  {"l", 1}, {"L", 1},
                                               {"c", 2},  {"C", 2},  {"n", 3}, {"N", 3},
                                               {"x", -1}, {" ", -1}, {"q", -1}};
  for (const auto& [key, game] : cases) {
    SCOPED_TRACE(key);
    RegisterFakes();
    frmMain& m = Launcher();
    tqtest::TypeChar(m, key);
    EXPECT_EQ(OpenGames(), Only(game));
    tqtest::ResetUi();
  }
}

// An id whose window is unregistered, reached by call or by key, and the ids 7 and -1 outside the
// table must all be ignored: the launcher stays visible and no message box appears.
TEST_F(FrmMainTest, AGameWithoutItsWindowLaunchesNothingAndSaysNothing) {
  GameIds::Unregister(GameIds::Street);
  GameIds::Unregister(GameIds::Stream);
  FakeGame<2>::Register();
  frmMain& m = Launcher();
  m.LaunchGame(0);
  tqtest::TypeChar(m, "n");
  m.LaunchGame(7);
  m.LaunchGame(-1);
  EXPECT_TRUE(m.Visible());
  EXPECT_EQ(messages.count(), 0u);
  EXPECT_EQ(OpenGames(), Only(-1));
}

TEST_F(FrmMainTest, GameMenuItemsAndTheirShortcuts) {
  frmMain& m = Launcher();
  EXPECT_EQ(m.mnuGameSelect[3]->Text(), "Vornek");
  // The player item has no shortcut of its own, so Cmd+P can only mean game 0; the last check of
  // this test confirms that the player dialog stays shut.
  EXPECT_EQ(m.mnuPlayerSelect->Shortcut(), "");
  ASSERT_NE(m.GetMenuBar(), nullptr);
  EXPECT_EQ(m.GetMenuBar()->FindShortcut("Cmd+P"), m.mnuGameSelect[0]);

  RegisterFakes();
  tqtest::ChooseMenu(*m.mnuGameSelect[3]);
  EXPECT_EQ(OpenGames(), Only(3));
  tqtest::ResetUi();

  RegisterFakes();
  frmMain& again = Launcher();
  tqtest::TypeShortcut(again, "Cmd+P");
  EXPECT_EQ(OpenGames(), Only(0));
  EXPECT_FALSE(Implicit<dlgSelectPlayer>::Exists());
}

TEST_F(FrmMainTest, CadenceChordsAndTheirEnd) {
  struct Case {
    int type;
    std::array<int, 3> notes;
  };
  // With the key fixed at 60 the notes show each type's offsets: type 1 is 0, 4, 7 (major tonic),
  // while type 3 is -1, 2, 7, a dominant whose lowest note lies below the key.
  const Case cases[] = {{1, {60, 64, 67}},
                        {2, {60, 65, 69}},
                        {3, {59, 62, 67}},
                        {4, {60, 63, 67}},
                        {5, {60, 65, 68}}};
  frmMain::SetHarmonicKeySource([] { return 60; });
  frmMain& m = Launcher();
  int id = m.notMain.Id();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    sink.Clear();
    m.PlayMainChord(c.type);
    // A chord fills three of the four slots, and -1 marks the empty one.
    EXPECT_EQ(m.NotesInPlay, (std::array<int, 4>{c.notes[0], c.notes[1], c.notes[2], -1}));
    ASSERT_EQ(sink.NotesOf(id).size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(sink.NotesOf(id)[i].note, c.notes[i]);
      EXPECT_EQ(sink.NotesOf(id)[i].velocity, 127);
    }
    m.StopMainNotes();
    EXPECT_TRUE(sink.Sounding(id).empty());
    // The sink logs note ends as well as starts, so three notes started and stopped make six
    // entries. Clearing it at the top of the loop keeps the count per chord.
    EXPECT_EQ(sink.NotesOf(id).size(), 6u);
    EXPECT_EQ(m.NotesInPlay, (std::array<int, 4>{-1, -1, -1, -1}));
  }
}

// Slots start at 0, not -1, and 0 is also a valid MIDI note number. A stop before any chord must
// send nothing for those zeros, yet still leave the slots marked empty.
TEST_F(FrmMainTest, StopOnAFreshLauncherSendsNothing) {
  frmMain& m = Launcher();
  EXPECT_EQ(m.NotesInPlay, (std::array<int, 4>{0, 0, 0, 0}));
  m.StopMainNotes();
  EXPECT_TRUE(sink.NotesOf(m.notMain.Id()).empty());
  EXPECT_EQ(m.NotesInPlay, (std::array<int, 4>{-1, -1, -1, -1}));
}

TEST_F(FrmMainTest, PlayerButtonStaysPressedUntilThePointerLeaves) {
  frmMain& m = Launcher();
  auto up = platform::Picture::Named("imgButtonMultiPlayerUp");
  auto down = platform::Picture::Named("imgButtonMultiPlayerDn");
  EXPECT_EQ(m.cnvPlayerSelect->Backdrop(), up);
  tqtest::Click(*m.cnvPlayerSelect, 20, 20);
  EXPECT_EQ(m.cnvPlayerSelect->Backdrop(), down);
  EXPECT_TRUE(Implicit<dlgSelectPlayer>::Exists());
  // The dialog is closed and its events are handled before the pointer leaves, so the last check
  // sees the button's own reaction to leaving.
  Implicit<dlgSelectPlayer>::Get().Close();
  platform::ProcessEvents();
  tqtest::Leave(*m.cnvPlayerSelect);
  EXPECT_EQ(m.cnvPlayerSelect->Backdrop(), up);
}

TEST_F(FrmMainTest, PlayerButtonReleasedOutsideOpensNothing) {
  frmMain& m = Launcher();
  tqtest::Press(*m.cnvPlayerSelect, 20, 20);
  tqtest::Release(0, 20);
  EXPECT_FALSE(Implicit<dlgSelectPlayer>::Exists());
}

TEST_F(FrmMainTest, QuitSavesThePreferencesThenEndsWithoutAsking) {
  RegisterFakes();
  frmMain& m = Launcher();
  auto before = prefs.read("TQLPrefs6");
  std::vector<std::uint8_t> atQuit;
  modActions::SetQuitter([&] { atQuit = prefs.read("TQLPrefs6"); });
  modVars::HarmonyInst = 41;
  modVars::sChordKeys[3] = "#";
  tqtest::ChooseMenu(*m.mnuMainQuit);
  EXPECT_EQ(messages.count(), 0u);
  EXPECT_NE(atQuit, before);  // saved before the end
  EXPECT_EQ(atQuit, prefs.read("TQLPrefs6"));
  EXPECT_FALSE(platform::Implicit<frmMain>::Exists());  // closed and gone
  // Other values go in first, so 41 and "#" can come back only from the saved preferences.
  modVars::HarmonyInst = 1;
  modVars::sChordKeys[3] = "a";
  modInputOutput::IOPrefs(false);
  EXPECT_EQ(modVars::HarmonyInst, 41);
  EXPECT_EQ(modVars::sChordKeys[3], "#");
}

TEST_F(FrmMainTest, HelpOpensTheMakersSite) {
  tqtest::URLRecorder urls;
  frmMain& m = Launcher();
  tqtest::ChooseMenu(*m.mnuWeb);
  EXPECT_EQ(urls.urls, std::vector<std::string>{Links::MakerWebSite});
  // A web address that cannot be opened is named as it is, in one box.
  urls.fail = true;
  // Counting from here ties the one expected box to the failed attempt alone.
  const std::size_t before = messages.count();
  tqtest::ChooseMenu(*m.mnuWeb);
  ASSERT_EQ(messages.count(), before + 1);
  EXPECT_NE(messages.last().text.find(Links::MakerWebSite), std::string::npos);
}

}  // namespace
