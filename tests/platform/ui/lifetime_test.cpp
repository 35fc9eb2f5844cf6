// Lifetimes: windows, controls, timers and menu items removed while their own code runs.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "platform/ui/detail/Toolkit.h"
#include "tests/support/ui/UiTest.h"

using namespace platform;

namespace {

// Closes or deletes windows, controls, timers and menu items from inside their own callbacks and
// checks when the objects really go. The window's destructor bumps a static counter, which
// survives the instance and is zeroed before each fixture test. Handlers sample the counter while
// they are still running and then touch a control of the closed window; the test samples it again
// after ProcessEvents. Time is virtual, except in the last test, which runs on the toolkit's own
// timer.
class frmLife : public Window {
 public:
  static inline int destroyed = 0;
  frmLife() : Window(100, 100, WindowKind::Document, "Life") {
    cnvGo = new Canvas(this, 10, 10, 50, 50);
    tmrClose = new Timer(this, 10);
    // Creating the timer does not start it; the test that needs it arms it with SetMode.
    tmrClose->Action = [this] { Close(); };
  }
  ~frmLife() override { ++destroyed; }
  Canvas* cnvGo;
  Timer* tmrClose;
};

class dlgLife : public Window {
 public:
  dlgLife() : Window(80, 60, WindowKind::ModalDialog, "Life Dialog") {}
};

struct LifetimeTest : ::testing::Test {
  tqtest::VirtualClock clock;
  void SetUp() override { frmLife::destroyed = 0; }
  void TearDown() override { tqtest::ResetUi(); }
};

// The quit is queued before exec, so the loop ends by itself. Qt does not carry out a deleteLater
// from an outer loop level inside a nested loop, which is the situation wanted here.
void RunQtLoop() {
  QEventLoop loop;  // as a message box runs one
  QTimer::singleShot(0, &loop, &QEventLoop::quit);
  loop.exec();
}

TEST_F(LifetimeTest, WindowClosedInItsHandlerLivesThroughNestedLoopsUntilTheHandlerReturns) {
  const std::function<void()> loops[] = {RunQtLoop, [] { platform::ProcessEvents(); }};
  for (const auto& nested : loops) {
    frmLife::destroyed = 0;
    auto& w = Implicit<frmLife>::Get();
    // Starting at -1 tells a handler that never ran from one that saw no destruction.
    int destroyedInHandler = -1;
    w.cnvGo->MouseDown = [&w, &nested, &destroyedInHandler](int, int) {
      w.Close();
      nested();
      destroyedInHandler = frmLife::destroyed;
      // Uses a control of the closed window, which would be freed memory if the nested loop had
      // deleted it.
      w.cnvGo->SetLeft(20);
      return true;
    };
    tqtest::Click(*w.cnvGo);
    EXPECT_EQ(destroyedInHandler, 0);
    platform::ProcessEvents();
    EXPECT_EQ(frmLife::destroyed, 1);  // deleted once the handler has returned
  }
}

TEST_F(LifetimeTest, WindowClosedByItsTimerDuringItsShowModalLivesUntilShowModalReturns) {
  tqtest::DialogResponder responder;
  // The step must be queued before ShowModal is called. Advancing by 20 passes the timer's period
  // of 10, so the window closes while its own MouseDown is still waiting in ShowModal.
  responder.Next([this](Window& d) {
    clock.Advance(20);  // the window's timer closes it while the dialog is up
    d.Close();
  });
  auto& w = Implicit<frmLife>::Get();
  int destroyedAfterModal = -1;
  w.cnvGo->MouseDown = [&w, &destroyedAfterModal](int, int) {
    w.tmrClose->SetMode(Timer::Single);
    Implicit<dlgLife>::Get().ShowModal();
    destroyedAfterModal = frmLife::destroyed;
    w.cnvGo->SetLeft(20);
    return false;
  };
  tqtest::Click(*w.cnvGo);
  EXPECT_EQ(destroyedAfterModal, 0);
  platform::ProcessEvents();
  EXPECT_EQ(frmLife::destroyed, 1);
}

TEST_F(LifetimeTest, WindowDeletedWhileItsShowModalRunsEndsTheLoop) {
  auto& d = Implicit<dlgLife>::Get();
  // Queued beforehand because ShowModal blocks: no responder is set here, so a real loop runs and
  // this shot fires within it.
  QTimer::singleShot(0, [] { platform::DestroyAllWindows(); });
  d.ShowModal();  // returns without touching the deleted window
  EXPECT_FALSE(Implicit<dlgLife>::Exists());
}

TEST_F(LifetimeTest, ControlPlacedIntoALaterControlGoesWithIt) {
  auto& w = Implicit<frmLife>::Get();
  auto* inner = new Canvas(&w, 20, 20, 5, 5);
  auto* outer = new Canvas(&w, 15, 15, 30, 30);
  inner->SetParentControl(outer);
  // Deleting the outer control takes the inner one along, and both must leave the window's list,
  // or the window would later delete them again.
  delete outer;
  EXPECT_EQ(w.Controls(), (std::vector<Control*>{w.cnvGo}));
  // Left for the window to delete, newest first.
  auto* a = new Canvas(&w, 20, 20, 5, 5);
  // The control is older than its parent, so deleting newest first reaches the parent before it;
  // the child is then gone already and must not be deleted a second time.
  a->SetParentControl(new Canvas(&w, 15, 15, 30, 30));
  platform::DestroyAllWindows();
  EXPECT_EQ(frmLife::destroyed, 1);
}

TEST_F(LifetimeTest, TimerAndMenuItemMayBeDeletedByTheirOwnAction) {
  std::vector<std::string> log;
  auto* t = new Timer(nullptr, 10, Timer::Single);
  // Forty characters are too many for the usual small-string buffer, so the tag lives on the heap
  // and is lost if the closure is destroyed while it runs.
  t->Action = [t, &log, tag = std::string(40, 't')] {
    delete t;
    log.push_back(tag);  // the action's own state outlives the timer
  };
  clock.Advance(10);
  auto& w = Implicit<frmLife>::Get();
  auto* bar = new MenuBar;
  MenuItem* game = bar->AddMenu("&Game");
  w.SetMenuBar(bar);
  // Removes the very item whose action is running, reads its own captured tag afterwards, then
  // adds a new item holding a copy of itself.
  std::function<void()> refill = [&, tag = std::string(40, 'm')] {
    game->RemoveAll();
    log.push_back(tag);
    game->Add("&Again", "", refill);
  };
  game->Add("&Refill", "", refill);
  tqtest::ChooseMenu(*game->Item(0));
  // Item 0 is by now the "&Again" item added by the first run, so this second run replaces it once
  // more and one item remains.
  Toolkit::Action(*game->Item(0))->trigger();  // as the toolkit does
  platform::ProcessEvents();
  EXPECT_EQ(log, (std::vector<std::string>{std::string(40, 't'), std::string(40, 'm'),
                                           std::string(40, 'm')}));
  EXPECT_EQ(game->Count(), 1);
}

TEST(RealTimerLifetime, TimerDeletedInItsActionOnTheToolkitTimer) {
  bool fired = false;
  auto* t = new Timer(nullptr, 0, Timer::Single);
  t->Action = [t, &fired] {
    delete t;
    fired = true;
  };
  // At most 100 turns, so a timer that never fires fails the test and does not hang it.
  for (int i = 0; i < 100 && !fired; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  // processEvents outside a running loop leaves deferred deletions waiting; this carries them out
  // within the test.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(fired);
}

}  // namespace
