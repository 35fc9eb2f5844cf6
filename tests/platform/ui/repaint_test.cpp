// What is painted again when a picture moves, shows or hides, or a timer refreshes a window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QWidget>

#include "platform/ui/detail/Toolkit.h"
#include "tests/support/ui/UiTest.h"

namespace {

// Watches paint events through a filter on the window's content widget and compares where and how
// often painting happened with what a change should cost. The filter adds up the painted regions
// and counts the events, and a test clears whichever it is about to measure. Windows are first
// settled with several rounds of ProcessEvents, so that their opening paint is not counted; the
// start-up work test skips this because the opening paint is what it waits for.
class PaintedArea : public QObject {
 public:
  QRegion area;
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      // Regions are united, so one change painted in several events still gives a single area to
      // compare.
      area += static_cast<QPaintEvent*>(e)->region();
      ++paints;
    }
    // Returning false passes the event on, so the widget still paints itself.
    return false;
  }
};

class frmStage : public platform::Window {
 public:
  frmStage() : Window(300, 200, platform::WindowKind::Document, "Stage") {
    cnvBox = new platform::Canvas(this, 20, 30, 58, 58, platform::Picture::Named("imgBox"));
    tmrTick = new platform::Timer(this, 10);
  }
  void Event_Open() override { SetBackColor(platform::RGB(87, 151, 184)); }
  platform::Canvas* cnvBox;
  platform::Timer* tmrTick;
};

void Settle() {
  // Handling one event may post another, such as a repaint, so several rounds are run.
  for (int i = 0; i < 5; ++i) platform::ProcessEvents();
}

TEST(RepaintTest, AMovedShownOrHiddenPictureRepaintsOnlyWhereItWasAndIs) {
  frmStage& w = platform::Implicit<frmStage>::Get();
  Settle();
  PaintedArea painted;
  platform::Toolkit::ContentWidget(w)->installEventFilter(&painted);
  const QRect before(20, 30, 58, 58);
  struct Step {
    const char* what;
    std::function<void()> change;
    QRegion expected;
  };
  // The steps build on each other. The move must repaint the old square at 20, 30 and the new one
  // at 150, 100; hiding and showing then concern only the new one.
  const Step steps[] = {
      {"moved", [&] { w.cnvBox->Move(150, 100); }, QRegion(before) + QRect(150, 100, 58, 58)},
      {"hidden", [&] { w.cnvBox->SetVisible(false); }, QRegion(QRect(150, 100, 58, 58))},
      {"shown", [&] { w.cnvBox->SetVisible(true); }, QRegion(QRect(150, 100, 58, 58))},
  };
  for (const Step& s : steps) {
    painted.area = QRegion();
    s.change();
    Settle();
    EXPECT_EQ(painted.area, s.expected) << s.what;
  }
  platform::Toolkit::ContentWidget(w)->removeEventFilter(&painted);
  tqtest::ResetUi();
}

TEST(RepaintTest, ARefreshInATimerTickPaintsOnceAfterTheTick) {
  tqtest::VirtualClock clock;
  frmStage& w = platform::Implicit<frmStage>::Get();
  Settle();
  PaintedArea painted;
  platform::Toolkit::ContentWidget(w)->installEventFilter(&painted);
  // The -1 would remain if the tick never ran, so the later comparison with 0 also proves that it
  // did.
  int paintsInTick = -1;
  w.tmrTick->Action = [&] {
    // Moves the picture from 20 to 22, so the tick has a real change to paint besides its two
    // Refresh calls; all of it must end in one paint.
    w.cnvBox->Move(w.cnvBox->Left() + 2, 30);
    w.Refresh();
    w.Refresh();
    paintsInTick = painted.paints;
  };
  w.tmrTick->SetMode(platform::Timer::Single);
  clock.Advance(10);
  EXPECT_EQ(paintsInTick, 0) << "nothing is painted inside the tick";
  Settle();
  EXPECT_EQ(painted.paints, 1);
  painted.paints = 0;
  w.Refresh();  // outside a tick: painted at once
  EXPECT_EQ(painted.paints, 1);
  platform::Toolkit::ContentWidget(w)->removeEventFilter(&painted);
  tqtest::ResetUi();
}

}  // namespace

namespace {

// Start-up work put after the first paint runs once, after the first window has been drawn.
TEST(RepaintTest, WorkAfterTheFirstPaintWaitsForTheFirstWindowAndRunsOnce) {
  int runs = 0;
  int paintsWhenRun = -1;
  PaintedArea painted;
  // Registered before any window exists. The work records the paint count it finds, which shows
  // that it came after a paint.
  platform::AfterFirstPaint([&] {
    ++runs;
    paintsWhenRun = painted.paints;
  });
  frmStage& w = platform::Implicit<frmStage>::Get();
  platform::Toolkit::ContentWidget(w)->installEventFilter(&painted);
  EXPECT_EQ(runs, 0) << "not before the window is drawn";
  // Stops as soon as the work has run and gives up after 20 rounds.
  for (int i = 0; i < 20 && runs == 0; ++i) platform::ProcessEvents();
  EXPECT_EQ(runs, 1);
  EXPECT_GE(paintsWhenRun, 1) << "the window was painted first";
  // Showing the window again must not start the work a second time.
  w.Hide();
  w.Show();
  Settle();
  EXPECT_EQ(runs, 1);
  platform::Toolkit::ContentWidget(w)->removeEventFilter(&painted);
  tqtest::ResetUi();
}

}  // namespace
