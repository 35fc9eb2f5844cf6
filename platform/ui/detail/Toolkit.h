#pragma once
// The toolkit's objects behind windows, controls, menus and menu bars, for the platform's own
// sources and the test harness; the headers above the platform never see them.

#include "platform/ui/Control.h"

class QAction;
class QMenuBar;
class QWidget;

namespace platform {

class MenuBar;
class MenuItem;
class Window;

// A control's widget, made from the widget its class creates.
struct Control::Impl {
  Impl(QWidget* w) : widget(w) {}  // implicit: a control is made from its widget
  QWidget* widget;
};

struct Toolkit {
  static QWidget* Widget(const Control& c) { return c.impl_->widget; }
  static QWidget* TopWidget(const Window& w);      // the top-level widget
  static QWidget* ContentWidget(const Window& w);  // the content area
  static QAction* Action(const MenuItem& m);
  static QMenuBar* Bar(const MenuBar& b);
};

}  // namespace platform
