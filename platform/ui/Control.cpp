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

namespace platform {

namespace {

class MouseFilter : public QObject {
 public:
  explicit MouseFilter(Control* c) : QObject(c->Widget()), c_(c) {}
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

int Off(const Control* parent) {
  return parent ? parent->Left() : 0;
}
int OffY(const Control* parent) {
  return parent ? parent->Top() : 0;
}

}  // namespace

Parent::Parent(Control* control) : window_(control->GetWindow()), control_(control) {}

Control::Control(Parent where, QWidget* widget, int left, int top, int width, int height)
    : window_(where.GetWindow()), parent_(where.GetControl()), widget_(widget) {
  Control* parent = parent_;
  widget_->setParent(parent ? parent->Widget() : window_->ContentWidget());
  widget_->setGeometry(left - Off(parent), top - OffY(parent), std::max(0, width),
                       std::max(0, height));
  widget_->installEventFilter(new MouseFilter(this));
  widget_->show();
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
    if (window_->defaultButton_ == static_cast<void*>(this)) window_->defaultButton_ = nullptr;
    if (window_->cancelButton_ == static_cast<void*>(this)) window_->cancelButton_ = nullptr;
  }
  delete widget_;
}

int Control::Left() const {
  return widget_->x() + Off(parent_);
}
int Control::Top() const {
  return widget_->y() + OffY(parent_);
}
int Control::Width() const {
  return widget_->width();
}
int Control::Height() const {
  return widget_->height();
}
void Control::SetLeft(int left) {
  widget_->move(left - Off(parent_), widget_->y());
}
void Control::SetTop(int top) {
  widget_->move(widget_->x(), top - OffY(parent_));
}
void Control::SetWidth(int w) {
  widget_->resize(std::max(0, w), widget_->height());
}
void Control::SetHeight(int h) {
  widget_->resize(widget_->width(), std::max(0, h));
}
void Control::Move(int left, int top) {
  widget_->move(left - Off(parent_), top - OffY(parent_));
}
void Control::Resize(int w, int h) {
  widget_->resize(std::max(0, w), std::max(0, h));
}
void Control::SetBounds(int left, int top, int w, int h) {
  widget_->setGeometry(left - Off(parent_), top - OffY(parent_), std::max(0, w), std::max(0, h));
}
void Control::SetVisible(bool on) {
  visible_ = on;
  widget_->setVisible(on);
  if (!on) pressTaken_ = false;
}
void Control::SetEnabled(bool on) {
  enabled_ = on;
  widget_->setEnabled(on);
}
void Control::SetMouseTransparent(bool on) {
  widget_->setAttribute(Qt::WA_TransparentForMouseEvents, on);
}
void Control::BringToFront() {
  widget_->raise();
}
void Control::Refresh() {
  if (InTimerTick())
    widget_->update();  // painted once after the tick
  else
    widget_->repaint();
}

void Control::SetParentControl(Control* parent) {
  int l = Left(), t = Top();
  parent_ = parent;
  widget_->setParent(parent ? parent->Widget() : window_->ContentWidget());
  Move(l, t);
  widget_->setVisible(visible_);
}

void Control::CopyBaseFrom(const Control& o) {
  SetVisible(o.visible_);
  SetEnabled(o.enabled_);
  SetMouseTransparent(o.widget_->testAttribute(Qt::WA_TransparentForMouseEvents));
}

MouseResult Control::HandleMouse(MouseEvent type, int x, int y) {
  if (widget_->testAttribute(Qt::WA_TransparentForMouseEvents)) return MouseResult::PassedOn;
  // What a press without a handler does: painted controls let it through, toolkit ones take it.
  const MouseResult unhandled =
      PassesUnhandledPress() ? MouseResult::PassedOn : MouseResult::Native;
  Dispatch d(window_);
  switch (type) {
    case MouseEvent::Down:
      pressTaken_ = false;
      if (window_->InputBlocked()) return MouseResult::Taken;
      if (!enabled_) return MouseResult::Taken;  // a disabled control swallows the press
      if (MouseDown && Call(window_, MouseDown, x, y)) {
        pressTaken_ = true;
        return MouseResult::Taken;
      }
      return unhandled;
    case MouseEvent::Up:
      if (pressTaken_) {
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
