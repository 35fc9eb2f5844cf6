// Mouse buttons in a window's content, routed from the application's event filter: a press is
// offered to the controls under the point, topmost first, until one takes it; toolkit controls
// (buttons, lists, fields) handle a press they do not take themselves; at the bottom the
// window's Event_MouseDown. The release and the moves go where the press went.
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>
#include <cmath>

#include "platform/ui/Control.h"
#include "platform/ui/Window.h"
#include "platform/ui/detail/Internal.h"
#include "platform/ui/detail/WindowImpl.h"

namespace platform {

struct MouseRouter {
  // While our own copy is on its way to a toolkit widget, what the toolkit makes of it there
  // (a widget that does not want it hands it on to its parents) is not routed again.
  static inline QPointer<QWidget> forwardingTo;

  // One mouse event of a window's content, in content coordinates.
  struct At {
    Window* w;
    QWidget* receiver;  // the widget the toolkit sent it to
    QWidget* content;
    QMouseEvent* e;
    QPointF pf;
    int x, y;
  };

  static void Forward(QWidget* to, const At& at) {
    const QPointF local = to->mapFrom(at.content, at.pf);
    QMouseEvent fe(at.e->type(), local, local, at.e->globalPosition(), at.e->button(),
                   at.e->buttons(), at.e->modifiers());
    QPointer<QWidget> outer = forwardingTo;
    forwardingTo = to;
    QApplication::sendEvent(to, &fe);
    forwardingTo = outer;
  }

  static MouseResult Offer(Control* c, MouseEvent type, const At& at) {
    return c->HandleMouse(type, at.x - c->Left(), at.y - c->Top());
  }

  // Returns whether the event is dealt with (false: the toolkit widget gets it as usual).
  static bool Press(const At& at) {
    Window* w = at.w;
    Window::Impl& im = *w->impl_;
    im.press = PressOwner::None;
    im.pressed = nullptr;
    im.forward = nullptr;
    Dispatch d(w);
    if (w->InputBlocked()) return true;
    for (Control* c : w->ControlsAt(at.x, at.y)) {
      if (std::find(w->controls_.begin(), w->controls_.end(), c) == w->controls_.end())
        continue;  // removed by a handler below which it lay
      const MouseResult r = Offer(c, MouseEvent::Down, at);
      if (!d.Alive()) return true;
      switch (r) {
        case MouseResult::Taken:
          if (c->PressTaken()) {
            im.press = PressOwner::Control;
            im.pressed = c;
          }
          return true;
        case MouseResult::Native: {
          QWidget* cw = Toolkit::Widget(*c);
          QWidget* deep = cw->childAt(cw->mapFrom(at.content, QPoint(at.x, at.y)));
          if (!deep) deep = cw;
          if (deep == at.receiver) {
            im.press = PressOwner::Native;
            return false;
          }
          im.press = PressOwner::Forwarded;
          im.forward = deep;
          Forward(deep, at);
          return true;
        }
        case MouseResult::PassedOn:
          break;
      }
    }
    if (w->Event_MouseDown(at.x, at.y) && d.Alive()) im.press = PressOwner::Window;
    return true;
  }

  static bool Release(const At& at) {
    Window::Impl& im = *at.w->impl_;
    const PressOwner was = im.press;
    im.press = PressOwner::None;
    switch (was) {
      case PressOwner::Control:
        if (Control* c = im.pressed) {
          im.pressed = nullptr;
          Offer(c, MouseEvent::Up, at);
        }
        return true;
      case PressOwner::Window: {
        Dispatch d(at.w);
        at.w->Event_MouseUp(at.x, at.y);
        return true;
      }
      case PressOwner::Native:
        return false;
      case PressOwner::Forwarded:
        if (QWidget* to = im.forward) Forward(to, at);
        return true;
      case PressOwner::None:
        return true;
    }
    return true;
  }

  static bool Move(const At& at) {
    Window::Impl& im = *at.w->impl_;
    switch (im.press) {
      case PressOwner::Control:
        if (Control* c = im.pressed) Offer(c, MouseEvent::Drag, at);
        return true;
      case PressOwner::Window:
        return true;
      case PressOwner::Forwarded:
        if (QWidget* to = im.forward) Forward(to, at);
        return true;
      case PressOwner::None:
      case PressOwner::Native:
        return false;
    }
    return false;
  }

  static bool Route(QObject* obj, QEvent* ev) {
    if (!obj->isWidgetType()) return false;
    auto* rw = static_cast<QWidget*>(obj);
    if (forwardingTo && (rw == forwardingTo || rw->isAncestorOf(forwardingTo))) return false;
    Window* w = WindowOf(rw);
    if (!w) return false;
    QWidget* content = w->impl_->content;
    if (rw != content && !content->isAncestorOf(rw)) return false;
    auto* e = static_cast<QMouseEvent*>(ev);
    const QPointF pf = rw->mapTo(content, e->position());
    const At at{w, rw, content, e, pf, int(std::floor(pf.x())), int(std::floor(pf.y()))};
    switch (ev->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        return e->button() == Qt::LeftButton && Press(at);
      case QEvent::MouseButtonRelease:
        return e->button() == Qt::LeftButton && Release(at);
      case QEvent::MouseMove:
        return Move(at);
      default:
        return false;
    }
  }
};

bool RouteMouse(QObject* receiver, QEvent* e) {
  return MouseRouter::Route(receiver, e);
}

}  // namespace platform
