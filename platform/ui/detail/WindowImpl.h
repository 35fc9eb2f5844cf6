#pragma once
// Private pieces of windows shared by the window, its registry and the mouse routing.

#include <QPointer>
#include <QWidget>

#include <vector>

#include "platform/ui/Window.h"

class QEventLoop;
class QVBoxLayout;

namespace platform {

class Control;

// The content area: background, the window's own mouse events.
class ContentArea : public QWidget {
 public:
  ContentArea(Window* owner, QWidget* parent);
  Window* owner_;

 protected:
  void paintEvent(QPaintEvent*) override;
};

// Who has the press in progress: a control or the window (through their handlers), or a
// toolkit widget (which got it directly, or forwarded from a painted control above it).
enum class PressOwner { None, Control, Window, Native, Forwarded };

struct Window::Impl {
  TopLevel* top = nullptr;
  ContentArea* content = nullptr;
  QVBoxLayout* layout = nullptr;
  QEventLoop* loop = nullptr;
  PressOwner press = PressOwner::None;
  Control* pressed = nullptr;
  QPointer<QWidget> forward;
  bool placed = false;
  bool minimize = false;
};

// Every window in creation order, and the shown ones with the frontmost last.
std::vector<Window*>& AllWindowList();
std::vector<Window*>& FrontWindowList();
// Closed windows waiting to be deleted (see Dispatch).
std::vector<Window*>& Graveyard();

}  // namespace platform
