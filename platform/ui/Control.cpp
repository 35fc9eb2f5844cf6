// What every control shares: its place in the window or in another control, its visibility,
// and the mouse events the window routes to it. Painted controls (canvas, text, shapes) let
// presses they do not take through to what lies below; the window's content area is at the
// bottom.
#include "platform/ui/Control.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

#include "platform/ui/Window.h"
#include "platform/ui/detail/Internal.h"
#include "platform/ui/detail/Toolkit.h"

namespace platform {

namespace {

// Turns the widget's enter and leave events into the control's handlers. The handlers are looked
// up at the time of the event, so they can be set or changed later. Returning false lets the
// widget see the event too. The filter is a child of the widget and is deleted with it.
class MouseFilter : public QObject {
 public:
  MouseFilter(Control* c, QWidget* w) : QObject(w), c_(c) {}
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::Enter:
        if (c_->MouseEnter) Call(c_->GetWindow(), c_->MouseEnter);
        return false;
      case QEvent::Leave:
        if (c_->MouseExit) Call(c_->GetWindow(), c_->MouseExit);
        return false;
      default:
        return false;
    }
  }
  Control* c_;
};

// The parent's left edge in content coordinates, or 0 for a control placed directly in the window.
// Left() adds the offset of its own parent in turn, so deeper nesting adds up.
int Off(const Control* parent) {
  return parent ? parent->Left() : 0;
}
int OffY(const Control* parent) {
  return parent ? parent->Top() : 0;
}

}  // namespace

// Reads the window from the control, so the control must not be null.
Parent::Parent(Control* control) : window_(control->GetWindow()), control_(control) {}

Control::Control(Parent where, Impl widget, int left, int top, int width, int height)
    : window_(where.GetWindow()),
      parent_(where.GetControl()),
      impl_(std::make_unique<Impl>(widget)) {
  Control* parent = parent_;
  QWidget* w = impl_->widget;
  // The parent has to be set before the geometry, because setParent moves the widget to (0, 0). It
  // also hides the widget, hence the show() below. A control with left 120 inside a parent at 100
  // gets widget x 20.
  w->setParent(parent ? Toolkit::Widget(*parent) : Toolkit::ContentWidget(*window_));
  w->setGeometry(left - Off(parent), top - OffY(parent), std::max(0, width), std::max(0, height));
  w->installEventFilter(new MouseFilter(this, w));
  w->show();
  window_->controls_.push_back(this);
}

Parent Control::Where() const {
  return parent_ ? Parent(parent_) : Parent(window_);
}

Control::~Control() {
  for (Control* c : std::vector<Control*>(window_->controls_))
    if (c->parent_ == this) delete c;  // children go first: our widget owns theirs
  if (window_) {
    window_->ForgetControl(this);
    std::erase(window_->controls_, this);
    // The window must not keep a pointer to a button that is gone.
    if (window_->defaultButton_ == static_cast<void*>(this)) window_->defaultButton_ = nullptr;
    if (window_->cancelButton_ == static_cast<void*>(this)) window_->cancelButton_ = nullptr;
  }
  delete impl_->widget;
}

// Widget positions are relative to the parent widget; the getters add the parent's offset and the
// setters subtract it, so callers deal in content coordinates throughout.
int Control::Left() const {
  return impl_->widget->x() + Off(parent_);
}
int Control::Top() const {
  return impl_->widget->y() + OffY(parent_);
}
int Control::Width() const {
  return impl_->widget->width();
}
int Control::Height() const {
  return impl_->widget->height();
}
void Control::SetLeft(int left) {
  impl_->widget->move(left - Off(parent_), impl_->widget->y());
}
void Control::SetTop(int top) {
  impl_->widget->move(impl_->widget->x(), top - OffY(parent_));
}
void Control::SetWidth(int w) {
  impl_->widget->resize(std::max(0, w), impl_->widget->height());
}
void Control::SetHeight(int h) {
  impl_->widget->resize(impl_->widget->width(), std::max(0, h));
}
void Control::Move(int left, int top) {
  impl_->widget->move(left - Off(parent_), top - OffY(parent_));
}
void Control::Resize(int w, int h) {
  impl_->widget->resize(std::max(0, w), std::max(0, h));
}
void Control::SetBounds(int left, int top, int w, int h) {
  impl_->widget->setGeometry(left - Off(parent_), top - OffY(parent_), std::max(0, w),
                             std::max(0, h));
}
// visible_ holds what was asked of this control, which can be true while a parent is hidden.
// Hiding also drops a held press, so its later drags and release no longer reach MouseDrag and
// MouseUp.
void Control::SetVisible(bool on) {
  visible_ = on;
  impl_->widget->setVisible(on);
  if (!on) pressTaken_ = false;
}
// A press already taken is kept: HandleMouse checks enabled_ on Down alone, so the matching
// MouseUp still runs.
void Control::SetEnabled(bool on) {
  enabled_ = on;
  impl_->widget->setEnabled(on);
}
void Control::SetMouseTransparent(bool on) {
  impl_->widget->setAttribute(Qt::WA_TransparentForMouseEvents, on);
}
void Control::BringToFront() {
  impl_->widget->raise();
}
// repaint() draws before it returns, while update() merges several requests into one later paint.
void Control::Refresh() {
  if (InTimerTick())
    impl_->widget->update();  // painted once after the tick
  else
    impl_->widget->repaint();
}

void Control::SetParentControl(Control* parent) {
  // Read before parent_ changes, since Left() and Top() depend on it. A control at 150 put into a
  // parent at 100 ends with widget x 50 and still reports 150.
  int l = Left(), t = Top();
  parent_ = parent;
  impl_->widget->setParent(parent ? Toolkit::Widget(*parent) : Toolkit::ContentWidget(*window_));
  Move(l, t);
  // setParent has hidden the widget, so the recorded visibility is applied again.
  impl_->widget->setVisible(visible_);
}

void Control::CopyBaseFrom(const Control& o) {
  SetVisible(o.visible_);
  SetEnabled(o.enabled_);
  SetMouseTransparent(o.impl_->widget->testAttribute(Qt::WA_TransparentForMouseEvents));
}

// Runs one mouse event through the press state. A Down that MouseDown accepts sets pressTaken_;
// Drag and Up reach their handlers while it is set, and Up clears it. Without a taken press the
// result depends on the kind of control: painted ones pass the event on, the others leave it to
// their widget.
MouseResult Control::HandleMouse(MouseEvent type, int x, int y) {
  if (impl_->widget->testAttribute(Qt::WA_TransparentForMouseEvents)) return MouseResult::PassedOn;
  // What a press without a handler does: painted controls let it through, toolkit ones take it.
  const MouseResult unhandled =
      PassesUnhandledPress() ? MouseResult::PassedOn : MouseResult::Native;
  Dispatch d(window_);
  switch (type) {
    case MouseEvent::Down:
      // Clears a press whose release did not arrive, so it cannot carry over into this one.
      pressTaken_ = false;
      // Taken here stops the press from reaching what lies below, but pressTaken_ stays false, so
      // no MouseUp follows.
      if (window_->InputBlocked()) return MouseResult::Taken;
      if (!enabled_) return MouseResult::Taken;  // a disabled control swallows the press
      if (MouseDown && Call(window_, MouseDown, x, y)) {
        pressTaken_ = true;
        return MouseResult::Taken;
      }
      return unhandled;
    case MouseEvent::Up:
      if (pressTaken_) {
        // Cleared before the handler runs, so code called from MouseUp already sees the press as
        // ended.
        pressTaken_ = false;
        if (MouseUp) Call(window_, MouseUp, x, y);
        return MouseResult::Taken;
      }
      return unhandled;
    case MouseEvent::Drag:
      if (pressTaken_) {
        if (MouseDrag) Call(window_, MouseDrag, x, y);
        return MouseResult::Taken;
      }
      return unhandled;
  }
  return MouseResult::Native;
}

}  // namespace platform
