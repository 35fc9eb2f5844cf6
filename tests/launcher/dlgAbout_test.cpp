#include "launcher/dlgAbout.h"
#include "tests/launcher/LauncherFixture.h"

namespace {

using platform::Implicit;

class DlgAboutTest : public LauncherTest {
 protected:
  dlgAbout& Splash() {
    modVars::bStarter = false;
    dlgAbout::ShowBox();
    return Implicit<dlgAbout>::Get();
  }
  static bool LauncherShown() {
    return Implicit<frmMain>::Exists() && Implicit<frmMain>::Get().Visible();
  }
};

TEST_F(DlgAboutTest, SplashClosesAfterFiveSecondsAndShowsTheLauncher) {
  dlgAbout& box = Splash();
  EXPECT_EQ(box.BackColor(), platform::RGB(87, 151, 184));
  EXPECT_TRUE(box.HasBackColor());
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
    frmMain* launcher = Implicit<frmMain>::Peek();
    clock.Advance(6000);  // the timer went with the box
    EXPECT_EQ(Implicit<frmMain>::Peek(), launcher);
    EXPECT_EQ(clock.RunningTimers(), 0);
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
  EXPECT_EQ(platform::Window::AllWindows().size(), 1u);
}

}  // namespace
