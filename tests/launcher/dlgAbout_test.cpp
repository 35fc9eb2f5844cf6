/*
 * Runs the about box as the start-up splash and as the launcher's menu item, on the fixture's
 * clock instead of real time. Clearing bStarter before ShowBox gives the splash, which closes by
 * timer, key or click and then shows the launcher; the box from the menu has no timer. The last
 * test goes on from the splash to the launcher's sound notice, changing the reported problem by
 * hand.
 */
#include "launcher/dlgAbout.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSink.h"
#include "tests/launcher/LauncherFixture.h"

namespace {

using platform::Implicit;

class DlgAboutTest : public LauncherTest {
 protected:
  // The flag has to be cleared for each splash, because closing one sets it to true.
  dlgAbout& Splash() {
    modVars::bStarter = false;
    dlgAbout::ShowBox();
    return Implicit<dlgAbout>::Get();
  }
  static bool LauncherShown() {
    // Exists comes first because Get would create the launcher and so make the answer true by
    // itself.
    return Implicit<frmMain>::Exists() && Implicit<frmMain>::Get().Visible();
  }
};

TEST_F(DlgAboutTest, SplashClosesAfterFiveSecondsAndShowsTheLauncher) {
  dlgAbout& box = Splash();
  EXPECT_EQ(box.BackColor(), platform::RGB(87, 151, 184));
  EXPECT_TRUE(box.HasBackColor());
  // 4999 and then 1 more place the limit at exactly 5000 milliseconds.
  clock.Advance(4999);
  EXPECT_TRUE(Implicit<dlgAbout>::Exists());
  EXPECT_FALSE(Implicit<frmMain>::Exists());
  clock.Advance(1);
  EXPECT_FALSE(Implicit<dlgAbout>::Exists());
  EXPECT_TRUE(LauncherShown());
  EXPECT_TRUE(modVars::bStarter);
}

TEST_F(DlgAboutTest, ReturnEscapeOrAClickCloseTheSplashAtOnce) {
  for (int way = 0; way < 4; ++way) {
    SCOPED_TRACE(way);
    dlgAbout& box = Splash();
    clock.Advance(100);
    if (way == 0) tqtest::TypeKey(box, platform::key::Return);
    if (way == 1) tqtest::TypeKey(box, platform::key::Escape);
    if (way == 2) tqtest::ClickAt(box, 250, 150);
    if (way == 3) tqtest::ClickAt(box, 360, 120);  // on the frog
    platform::ProcessEvents();
    EXPECT_FALSE(Implicit<dlgAbout>::Exists());
    ASSERT_TRUE(LauncherShown());
    // Peek does not create a window. The same pointer after 6000 milliseconds, past the splash's
    // limit, shows that no second launcher was made.
    frmMain* launcher = Implicit<frmMain>::Peek();
    clock.Advance(6000);  // the timer went with the box
    EXPECT_EQ(Implicit<frmMain>::Peek(), launcher);
    EXPECT_EQ(clock.RunningTimers(), 0);
    // Takes the launcher down so that the next way of closing starts from the splash alone.
    tqtest::ResetUi();
  }
}

TEST_F(DlgAboutTest, OtherKeysLeaveTheSplashOpen) {
  dlgAbout& box = Splash();
  tqtest::TypeKey(box, platform::key::Space);
  tqtest::TypeChar(box, "a");
  EXPECT_TRUE(Implicit<dlgAbout>::Exists());
  EXPECT_FALSE(Implicit<frmMain>::Exists());
}

TEST_F(DlgAboutTest, TheAboutItemShowsTheBoxWithoutTimer) {
  frmMain& launcher = Implicit<frmMain>::Get();
  tqtest::ChooseMenu(*launcher.mnuAbout);
  ASSERT_TRUE(Implicit<dlgAbout>::Exists());
  EXPECT_EQ(clock.RunningTimers(), 0);
  clock.Advance(60000);
  ASSERT_TRUE(Implicit<dlgAbout>::Exists());
  tqtest::TypeKey(Implicit<dlgAbout>::Get(), platform::key::Escape);
  platform::ProcessEvents();
  EXPECT_FALSE(Implicit<dlgAbout>::Exists());
  EXPECT_EQ(Implicit<frmMain>::Peek(), &launcher);
  // Only the launcher is left, so closing this box opened no further window.
  EXPECT_EQ(platform::Window::AllWindows().size(), 1u);
}

}  // namespace

// Silent for want of a device, a SoundFont or the libraries: said once a run as the launcher
// first shows, with what to check; said only once the sound has been set up.
TEST_F(DlgAboutTest, ASilentProgramSaysSoOnceWithWhatToCheck) {
  using platform::SoundProblem;
  const struct {
    SoundProblem problem;
    const char* says;  // a part of the notice; nullptr: no notice
  } cases[] = {
      {SoundProblem::None, nullptr},
      {SoundProblem::NoDevice, "no sound device could be opened"},
      {SoundProblem::NoSoundFont, "fluid-soundfont-gm"},
      {SoundProblem::NoLibraries, "libfluidsynth3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.problem));
    // The notice is given once a run, so it is forgotten before each case, and again at the end
    // for later tests.
    frmMain::ForgetSoundNotice();
    platform::RecordingSink sound;
    // Pending means that the sound is not set up yet; the launcher has to wait and look again
    // later.
    sound.SetProblem(SoundProblem::Pending);
    // Messages add up over the cases, so the checks compare with this count and not with zero.
    const std::size_t before = messages.count();
    tqtest::TypeKey(Splash(), platform::key::Return);
    ASSERT_TRUE(LauncherShown());
    clock.Advance(300);
    EXPECT_EQ(messages.count(), before) << "nothing said before the sound is set up";
    sound.SetProblem(c.problem);
    clock.Advance(100);
    if (!c.says) {
      EXPECT_EQ(messages.count(), before);
      continue;
    }
    ASSERT_EQ(messages.count(), before + 1);
    EXPECT_NE(messages.last().text.find(c.says), std::string::npos) << messages.last().text;
    EXPECT_EQ(messages.last().icon, platform::MsgIcon::Caution);
    // Once a run: a later check, as after the splash shown again, says nothing more.
    Implicit<frmMain>::Get().CheckSound();
    clock.Advance(500);
    EXPECT_EQ(messages.count(), before + 1);
    Implicit<frmMain>::Get().Close();
  }
  frmMain::ForgetSoundNotice();
}
