// The registry of windows: every window, the shown ones front to back, the implicit instances,
// and the deferred deletion of closed windows once no handler of theirs runs.
#include <QApplication>
#include <QTimer>

#include <map>

#include "platform/ui/Window.h"
#include "platform/ui/detail/Internal.h"
#include "platform/ui/detail/WindowImpl.h"

namespace platform {

namespace {

// The lists are function-local statics, so they exist whichever code asks first. A closed window
// waits in the graveyard while Dispatch objects hold its count above zero; the last one to end
// queues a flush, which runs from the event loop and deletes the windows whose count is zero.
std::map<std::type_index, Window*>& Implicits() {
  static std::map<std::type_index, Window*> m;
  return m;
}
bool g_flushQueued = false;

}  // namespace

std::vector<Window*>& AllWindowList() {
  static std::vector<Window*> v;
  return v;
}
std::vector<Window*>& FrontWindowList() {
  static std::vector<Window*> v;
  return v;
}
std::vector<Window*>& Graveyard() {
  static std::vector<Window*> v;
  return v;
}

Window* ImplicitRegistry::Find(std::type_index cls) {
  auto it = Implicits().find(cls);
  return it == Implicits().end() ? nullptr : it->second;
}

void ImplicitRegistry::Add(std::type_index cls, Window* w) {
  Implicits()[cls] = w;
  w->implicitClass_ = cls;
}

void ImplicitRegistry::Remove(Window* w) {
  for (auto it = Implicits().begin(); it != Implicits().end();) {
    if (it->second == w)
      it = Implicits().erase(it);
    else
      ++it;
  }
}

void ImplicitRegistry::DestroyAll() {
  // Ends because the window's destructor takes it off this list.
  while (!AllWindowList().empty()) {
    Window* w = AllWindowList().back();
    w->closed_ = true;
    delete w;
  }
  Implicits().clear();
  Graveyard().clear();
}

void ScheduleGraveyard() {
  // One queued flush serves all windows closed before it runs.
  if (g_flushQueued) return;
  g_flushQueued = true;
  QTimer::singleShot(0, qApp, [] { FlushGraveyard(); });
}

void FlushGraveyard() {
  g_flushQueued = false;
  // Collected first: the destructor erases from Graveyard(), which would upset a loop over it.
  std::vector<Window*> dead;
  for (Window* w : Graveyard())
    if (w->dispatchDepth_ == 0) dead.push_back(w);
  for (Window* w : dead) delete w;
}

Dispatch::Dispatch(Window* w) : w_(w) {
  if (!w_) return;
  // Shares the flag, so it can still be read after the window is deleted.
  alive_ = w_->alive_;
  ++w_->dispatchDepth_;
}

Dispatch::~Dispatch() {
  if (!Alive()) return;
  if (--w_->dispatchDepth_ == 0 && w_->closed_) ScheduleGraveyard();
}

}  // namespace platform
