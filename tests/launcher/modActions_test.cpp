#include "tests/launcher/LauncherFixture.h"

namespace {

using platform::Implicit;
using platform::MsgIcon;
namespace mb = platform::mb;

class ModActionsTest : public LauncherTest {};

TEST_F(ModActionsTest, SwitchAsksWithTheTargetsTitle) {
  const std::pair<int, const char*> cases[] = {{0, "Quit to Absolute Pitch Strazzo?"},
                                               {1, "Quit to Quarrow?"},
                                               {2, "Quit to Frundle?"},
                                               {3, "Quit to Plimmer?"}};
  for (const auto& [target, text] : cases) {
    SCOPED_TRACE(text);
    messages.clear();
    messages.Answer(mb::Cancel);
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
  frmMain& m = Implicit<frmMain>::Get();
  Implicit<FakeGame<1>>::Get();
  messages.Answer(mb::OK);
  modActions::SwitchToGame(1, 2);
  EXPECT_EQ(OpenGames(), Only(2));
  EXPECT_EQ(FakeGame<1>::closes, 1);
  EXPECT_EQ(FakeGame<2>::opens, 1);
  EXPECT_FALSE(m.Visible());
}

TEST_F(ModActionsTest, CancelLeavesTheGameButTheCadenceStops) {
  RegisterFakes();
  frmMain& m = Implicit<frmMain>::Get();
  Implicit<FakeGame<1>>::Get();
  frmMain::SetHarmonicKeySource([] { return 62; });
  m.PlayMainChord(1);
  messages.Answer(mb::Cancel);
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
  messages.Answer(mb::OK);
  modActions::SwitchToGame(3, 0);
  EXPECT_EQ(FakeGame<0>::opens, 2);
  EXPECT_EQ(OpenGames(), Only(0));
}

TEST_F(ModActionsTest, QuitAsksOnlyWithAGameInProgress) {
  RegisterFakes();
  Implicit<FakeGame<2>>::Get();
  messages.Answer(mb::Cancel);
  modActions::QuitEverything(true);
  ASSERT_EQ(messages.count(), 1u);
  EXPECT_EQ(messages.last().text, "Abandon your current game?");
  EXPECT_EQ(messages.last().icon, MsgIcon::Caution);
  EXPECT_EQ(messages.last().title, "");
  EXPECT_EQ(quits, 0);
  EXPECT_EQ(OpenGames(), Only(2));

  messages.Answer(mb::OK);
  modActions::QuitEverything(true);
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(FakeGame<2>::closes, 1);  // its Close event ran before the end

  messages.clear();
  modActions::QuitEverything(false);
  EXPECT_EQ(messages.count(), 0u);
  EXPECT_EQ(quits, 2);
}

}  // namespace
