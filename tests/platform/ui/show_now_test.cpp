// A window shown at once can be repainted from inside a long computation.
#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>
#include <QWidget>

#include "platform/ui/detail/Toolkit.h"
#include "tests/support/ui/UiTest.h"

namespace {

// Simulates a long computation that widens a bar and calls Refresh without returning to the event
// loop. A filter on the bar's own widget counts its paints, while a timer that is already due
// shows whether events were processed by mistake. The timer may tick only at the ProcessEvents
// call that ends the test.
class PaintCount : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

class frmBusy : public platform::Window {
 public:
  frmBusy() : Window(120, 60, platform::WindowKind::Document, "Busy") {
    SetVisibleAtOpen(false);
    bar = new platform::RectangleShape(this, 10, 20, 0, 20);
  }
  platform::RectangleShape* bar;
};

TEST(ShowNowTest, RepaintsDuringAComputationWithoutRunningTimers) {
  frmBusy& w = platform::Implicit<frmBusy>::Get();
  PaintCount count;
  platform::Toolkit::Widget(*w.bar)->installEventFilter(&count);
  int ticks = 0;
  auto* timer = new platform::Timer(&w, 0, platform::Timer::Single);  // due at the next turn
  timer->Action = [&] { ++ticks; };
  w.ShowNow();
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(ticks, 0);
  // Ten widths from 10 to 100, each different from the last, so at least ten paints are expected.
  for (int width = 10; width <= 100; width += 10) {
    w.bar->SetWidth(width);
    w.Refresh();
  }
  EXPECT_GE(count.paints, 10);
  platform::ProcessEvents();
  EXPECT_EQ(ticks, 1);
  platform::Toolkit::Widget(*w.bar)->removeEventFilter(&count);
  tqtest::ResetUi();
}

}  // namespace
