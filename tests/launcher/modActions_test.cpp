/*
 * Checks switching from one game to another and quitting the whole program, both of which may ask
 * first. The answer to each question is queued in messages before the call, and the fake games'
 * static counters tell how often each window opened and closed. A switch shows the target before
 * it closes the source; a quit closes the windows and only then calls the quitter, which the tests
 * replace or count. The last test lets saves fail during a quit and reads the resulting message.
 */
#include <algorithm>

#include <cstdlib>

#include "core/modInputOutput.h"
#include "core/modScores.h"
#include "games/interval/frmHarmonicGame.h"
#include "launcher/dlgAbout.h"
#include "launcher/dlgSelectPlayer.h"
#include "tests/launcher/LauncherFixture.h"
#include "tests/support/ui/UiTest.h"

namespace {

using platform::Implicit;
using platform::MsgIcon;
namespace mb = platform::mb;

class ModActionsTest : public LauncherTest {};

TEST_F(ModActionsTest, SwitchAsksWithTheTargetsTitle) {
  // The titles follow from the game number alone: no game window has been opened when the question
  // is asked.
  const std::pair<int, const char*> cases[] = {{0, "Quit to Absolute Pitch Strazzo?"},
                                               {1, "Quit to Quarrow?"},
                                               {2, "Quit to Frundle?"},
                                               {3, "Quit to Plimmer?"}};
  for (const auto& [target, text] : cases) {
    SCOPED_TRACE(text);
    messages.clear();
    messages.Answer(mb::Cancel);
    // Source and target must differ, so target 1 is reached from 2 and the others from 1.
    modActions::SwitchToGame(target == 1 ? 2 : 1, target);
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().text, text);
    EXPECT_EQ(messages.last().title, "Switch Game");
    EXPECT_EQ(messages.last().icon, MsgIcon::Question);
    EXPECT_EQ(messages.last().buttons, (std::vector<int>{mb::OK, mb::Cancel}));
  }
}

TEST_F(ModActionsTest, OkShowsTheTargetThenClosesTheSource) {
  RegisterFakes();
  // Visible at first; the target's Open hides it, and closing the source must not bring it back.
  frmMain& m = Implicit<frmMain>::Get();
  Implicit<FakeGame<1>>::Get();
  messages.Answer(mb::OK);
  modActions::SwitchToGame(1, 2);
  EXPECT_EQ(OpenGames(), Only(2));
  EXPECT_EQ(FakeGame<1>::closes, 1);
  EXPECT_EQ(FakeGame<2>::opens, 1);
  EXPECT_FALSE(m.Visible());
}

TEST_F(ModActionsTest, ATargetThatDoesNotShowLeavesTheSourceOpen) {
  // Two ways for a target not to show: it has no entry in the table, or its window closes itself
  // while opening.
  for (bool registered : {false, true}) {
    SCOPED_TRACE(registered ? "its Open closes it" : "no entry");
    RegisterFakes();
    Implicit<FakeGame<1>>::Get();
    if (registered)
      FakeGame<2>::refuseOpen = true;
    else
      GameIds::Unregister(2);
    // The player agrees to the switch, so only the target's failure can keep the source open.
    messages.Answer(mb::OK);
    modActions::SwitchToGame(1, 2);
    EXPECT_EQ(OpenGames(), Only(1));
    // Closing the source before the target is known to show would leave the player without a game.
    EXPECT_EQ(FakeGame<1>::closes, 0);
  }
}

TEST_F(ModActionsTest, SwitchingThereAndBackMakesFreshWindows) {
  RegisterFakes();
  ASSERT_TRUE(GameIds::Show(1));
  // Goes 1 to 3 and back to 1, so game 1 closes once and opens twice.
  for (auto [from, to] : {std::pair{1, 3}, std::pair{3, 1}}) {
    messages.Answer(mb::OK);
    modActions::SwitchToGame(from, to);
    EXPECT_EQ(OpenGames(), Only(to));
    EXPECT_TRUE(GameIds::IsOpen(to));
    EXPECT_FALSE(GameIds::IsOpen(from));
  }
  platform::ProcessEvents();
  // The counters are static and outlive the windows, so they add up over both windows of game 1.
  EXPECT_EQ(FakeGame<1>::opens, 2);  // closed and made afresh, with its Open again
  EXPECT_EQ(FakeGame<1>::closes, 1);
  EXPECT_EQ(FakeGame<3>::opens, 1);
  EXPECT_EQ(FakeGame<3>::closes, 1);
}

TEST_F(ModActionsTest, CancelLeavesTheGameButTheCadenceStops) {
  RegisterFakes();
  frmMain& m = Implicit<frmMain>::Get();
  Implicit<FakeGame<1>>::Get();
  frmMain::SetHarmonicKeySource([] { return 62; });
  m.PlayMainChord(1);
  messages.Answer(mb::Cancel);
  // The cadence belongs to the launcher and stops whatever the answer, so it is silent here
  // although the game stays.
  modActions::SwitchToGame(1, 3);
  EXPECT_EQ(OpenGames(), Only(1));
  EXPECT_EQ(FakeGame<1>::closes, 0);
  EXPECT_TRUE(sink.Sounding(m.notMain.Id()).empty());
  EXPECT_EQ(m.NotesInPlay[0], -1);
}

TEST_F(ModActionsTest, ReturningToAGamePlayedEarlierOpensItAfresh) {
  RegisterFakes();
  Implicit<FakeGame<0>>::Get();
  messages.Answer(mb::OK);
  modActions::SwitchToGame(0, 3);
  // Each switch asks again, so a second answer is queued.
  messages.Answer(mb::OK);
  modActions::SwitchToGame(3, 0);
  EXPECT_EQ(FakeGame<0>::opens, 2);
  EXPECT_EQ(OpenGames(), Only(0));
}

TEST_F(ModActionsTest, QuitAsksOnlyWithAGameInProgress) {
  RegisterFakes();
  Implicit<FakeGame<2>>::Get();
  messages.Answer(mb::Cancel);
  // The argument tells whether a game is in progress. Cancel then returns false, with no window
  // closed and no quit.
  EXPECT_FALSE(modActions::QuitEverything(true));
  ASSERT_EQ(messages.count(), 1u);
  EXPECT_EQ(messages.last().text, "Abandon your current game?");
  EXPECT_EQ(messages.last().icon, MsgIcon::Caution);
  EXPECT_EQ(messages.last().title, "");
  EXPECT_EQ(quits, 0);
  EXPECT_EQ(OpenGames(), Only(2));

  messages.Answer(mb::OK);
  EXPECT_TRUE(modActions::QuitEverything(true));
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(FakeGame<2>::closes, 1);  // its Close event ran before the end

  messages.clear();
  // Without a game in progress no question is asked, so no answer is queued.
  EXPECT_TRUE(modActions::QuitEverything(false));
  EXPECT_EQ(messages.count(), 0u);
  // The fixture's quitter only counts, so the program can quit twice within one test.
  EXPECT_EQ(quits, 2);
}

// A window that is neither a game nor the launcher.
class Bystander : public platform::Window {
 public:
  Bystander() : Window(60, 40, platform::WindowKind::Document, "Bystander") {}
  void Event_Close() override {
    ++closes;
    // Exists only looks and does not create, so the Close event can ask whether the game went
    // first.
    gameWasOpen = platform::Implicit<FakeGame<3>>::Exists();
  }
  static inline int closes = 0;
  // Starts as true, so the check also fails if this window's Close event never runs.
  static inline bool gameWasOpen = true;
};

TEST_F(ModActionsTest, QuitClosesEveryWindowGamesFirstThenEnds) {
  RegisterFakes();
  // Static counters keep their values between tests.
  Bystander::closes = 0;
  frmMain& m = Implicit<frmMain>::Get();
  Implicit<FakeGame<3>>::Get();
  Implicit<Bystander>::Get();
  m.PlayerChange();  // a dialog open over the launcher
  bool allClosedAtEnd = false;
  // Takes the place of the counting quitter and looks at the windows at the moment of ending.
  // Closed windows can stay listed until events are processed, so each is asked whether it is
  // closed.
  modActions::SetQuitter([&] {
    const auto& all = platform::Window::AllWindows();
    allClosedAtEnd =
        std::all_of(all.begin(), all.end(), [](platform::Window* w) { return w->IsClosed(); });
  });
  EXPECT_TRUE(modActions::QuitEverything(false));
  EXPECT_TRUE(allClosedAtEnd);
  EXPECT_EQ(FakeGame<3>::closes, 1);
  EXPECT_EQ(Bystander::closes, 1);
  EXPECT_FALSE(Bystander::gameWasOpen);
  platform::ProcessEvents();
  EXPECT_FALSE(Implicit<frmMain>::Exists());
  EXPECT_FALSE(Implicit<dlgSelectPlayer>::Exists());
}

TEST_F(ModActionsTest, AWindowOpenedByAnotherOnesCloseClosesToo) {
  modVars::bStarter = false;
  dlgAbout::ShowBox();  // the splash: its close opens the launcher
  // The launcher appears only while the splash is closing, so a list of windows taken at the start
  // would miss it.
  EXPECT_TRUE(modActions::QuitEverything(false));
  EXPECT_EQ(quits, 1);
  platform::ProcessEvents();
  EXPECT_TRUE(platform::Window::AllWindows().empty());
}

}  // namespace

namespace {

// The saves of a quit that fail (a full disk) are told once, together, by name, as what they
// are: lost, not kept until a quit that is happening now. Failures before the quit are told
// once per file, a later one of another file too.
TEST_F(ModActionsTest, SavesThatFailAtTheQuitAreNamedInOneMessage) {
  frmMain& m = Implicit<frmMain>::Get();
  // An open game saves its own scores as it closes, which gives the quit a second file to fail on.
  Implicit<frmHarmonicGame>::Get();
  messages.clear();
  prefs.setReadOnly(true);
  modInputOutput::IOPlimmer(true);
  // Repeats the failing save of the same file, which must not add a second message.
  modInputOutput::IOPlimmer(true);
  ASSERT_EQ(messages.count(), 1u);
  EXPECT_NE(messages.last().text.find("\"TQLPlimScores\" could not be saved"), std::string::npos);
  modScores::iHarmonicScores[0][0] = 999;  // news for the scores saved as the game closes
  m._mnuMainQuit_Action();
  // Lifted only after the quit, so that every save made on the way out fails.
  prefs.setReadOnly(false);
  EXPECT_EQ(quits, 1);
  // One message from before the quit and one for the quit itself, although two files failed there.
  ASSERT_EQ(messages.count(), 2u);
  const std::string text = messages.last().text;
  EXPECT_EQ(text.find("until you quit"), std::string::npos) << text;
  EXPECT_NE(text.find("could not save these files"), std::string::npos) << text;
  EXPECT_NE(text.find("as it quit"), std::string::npos) << text;
  EXPECT_NE(text.find("\"TQLPrefs6\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"TQLHarmonicScoring\""), std::string::npos) << text;
  EXPECT_NE(text.find("lost"), std::string::npos) << text;
  // Runs only if the variable names a directory, and then also draws the message there as a
  // picture.
  if (const char* dir = std::getenv("TQ_SHOTS_DIR")) {
    EXPECT_TRUE(tqtest::GrabMessageBoxToPng(messages.last(),
                                            std::string(dir) + "/file_not_saved_at_quit.png"));
    messages.Listen();
  }
}

}  // namespace
