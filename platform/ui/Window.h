#pragma once
// Windows: a fixed content area of the asked size (all control coordinates are content
// coordinates), an optional menu bar above it, no close box.
//
// A window class of the program derives from Window and overrides the events it handles.
// Each class has one implicit instance, Implicit<T>::Get(): created on first use, its
// Event_Open runs then (before it first shows), and a window whose layout makes it visible
// (SetVisibleAtOpen, true for documents and plain boxes) shows. Close() runs Event_Close,
// hides the window, stops its timers and deletes it; the next Get() creates it afresh.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/base/Color.h"

namespace platform {

class Control;
class MenuBar;
class Timer;
class PushButton;
void FlushGraveyard();

enum class WindowKind {
  Document,      // titled document window
  PlainBox,      // no title bar
  ModalDialog,   // blocking ShowModal
  MovableModal,  // titled; Show() without blocking while the other windows take no input,
                 // or ShowModal() blocking
};

class Window {
 public:
  Window(int width, int height, WindowKind kind = WindowKind::Document,
         const std::string& title = {});
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // --- events the window class overrides
  virtual void Event_Open() {}
  virtual void Event_Close() {}
  // The typed character (see Keyboard.h); return true when handled.
  virtual bool Event_KeyDown(const std::string& key) { return false; }
  // A press on the window itself (not taken by a control), in content coordinates;
  // return true to take it and get its Event_MouseUp.
  virtual bool Event_MouseDown(int x, int y) { return false; }
  virtual void Event_MouseUp(int x, int y) {}
  virtual void Event_EnableMenuItems() {}
  virtual void Event_Activate() {}

  // --- showing
  void Show();       // brings to front; runs Event_Open first if it has not run
  void ShowModal();  // blocks until the window hides or closes (test responders answer it)
  void Hide();
  void Close();  // Event_Close, hide, timers off, delete (deferred)
  bool Visible() const;
  bool IsClosed() const { return closed_; }
  void Refresh();  // repaint now
  // Show, then lets the window system put the window on the screen at once, so that a long
  // computation can Refresh it as it goes; no input and no timer is handled meanwhile.
  void ShowNow();
  // Whether the window shows by itself when created through Implicit<T>::Get().
  void SetVisibleAtOpen(bool on) { visibleAtOpen_ = on; }
  bool VisibleAtOpen() const { return visibleAtOpen_; }

  // --- properties
  WindowKind Kind() const { return kind_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetSize(int width, int height);
  int Left() const;  // screen position of the content area
  int Top() const;
  void MoveTo(int left, int top);
  std::string Title() const { return title_; }
  void SetTitle(const std::string& title);
  Color BackColor() const { return backColor_; }
  void SetBackColor(Color c);  // switches the background colour on
  void SetHasBackColor(bool on);
  bool HasBackColor() const { return hasBackColor_; }
  void SetMinimizeButton(bool on);
  // The window owns its menu bar; nullptr removes it.
  void SetMenuBar(MenuBar* bar);
  // Installs a menu bar the program keeps for the whole run: the window never deletes it, and
  // gives it back (detached, hidden) when it closes or gets another bar.
  void ShareMenuBar(MenuBar* bar);
  MenuBar* GetMenuBar() const { return menuBar_ ? menuBar_.get() : sharedBar_; }
  void SetMenuBarVisible(bool on);
  // Buttons reached by Return / keypad Enter and by Escape (set by PushButton).
  PushButton* DefaultButton() const { return defaultButton_; }
  PushButton* CancelButton() const { return cancelButton_; }
  // The control under a content point (topmost, visible, taking mouse events), or nullptr.
  Control* ControlAt(int x, int y) const;
  // Every such control under the point, the topmost first: the order a press is offered in.
  std::vector<Control*> ControlsAt(int x, int y) const;
  const std::vector<Control*>& Controls() const { return controls_; }

  // --- for the platform and the test harness (the widgets: Toolkit in detail/Toolkit.h)
  bool OpenHasRun() const { return opened_; }
  void RunOpen();  // Event_Open once
  // Whether another modal window keeps this one from taking input.
  bool InputBlocked() const;
  // Keys as the window receives them (after menu shortcuts): Return / Escape to default and
  // cancel buttons, then Event_KeyDown.
  bool DeliverKey(const std::string& key);
  static const std::vector<Window*>& AllWindows();
  std::type_index ImplicitClass() const { return implicitClass_; }

 private:
  friend class Control;
  friend class Timer;
  friend class PushButton;
  friend struct ImplicitRegistry;
  friend void FlushGraveyard();
  friend class Dispatch;
  friend struct MouseRouter;
  friend struct Toolkit;
  void ForgetControl(Control* c);
  struct Impl;
  std::unique_ptr<Impl> impl_;
  WindowKind kind_;
  int width_, height_;
  std::string title_;
  Color backColor_;
  bool hasBackColor_ = false;
  bool visibleAtOpen_ = true;
  bool opened_ = false;
  bool closed_ = false;
  std::unique_ptr<MenuBar> menuBar_;
  MenuBar* sharedBar_ = nullptr;  // not owned
  void InstallMenuBar(MenuBar* bar);
  void ReturnSharedMenuBar();
  std::vector<Control*> controls_;  // owned
  std::vector<Timer*> timers_;      // not owned
  PushButton* defaultButton_ = nullptr;
  PushButton* cancelButton_ = nullptr;
  std::type_index implicitClass_ = typeid(void);
  int dispatchDepth_ = 0;                                       // program code of ours running
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // false once deleted
};

// The registry behind Implicit<T>.
struct ImplicitRegistry {
  static Window* Find(std::type_index cls);
  static void Add(std::type_index cls, Window* w);
  static void Remove(Window* w);
  // Deletes every window (implicit or not) at once, without Close events: tests call this
  // between tests.
  static void DestroyAll();
};

template <class T>
class Implicit {
 public:
  // The instance, created (and opened, and shown when visible at open) on first use.
  static T& Get() {
    if (Window* w = ImplicitRegistry::Find(typeid(T))) return static_cast<T&>(*w);
    T* t = new T();
    ImplicitRegistry::Add(typeid(T), t);
    t->RunOpen();
    if (!t->IsClosed() && t->VisibleAtOpen() && ShowsAtOpen(t->Kind())) t->Show();
    return *t;
  }
  static bool Exists() { return ImplicitRegistry::Find(typeid(T)) != nullptr; }
  static T* Peek() { return static_cast<T*>(ImplicitRegistry::Find(typeid(T))); }

 private:
  static bool ShowsAtOpen(WindowKind k) {
    return k == WindowKind::Document || k == WindowKind::PlainBox;
  }
};

// Deletes every window; tests call it between tests.
inline void DestroyAllWindows() {
  ImplicitRegistry::DestroyAll();
}

// Test seam: when set, ShowModal shows the window and calls the responder instead of running
// a nested event loop; ShowModal returns when the responder returns.
using DialogResponder = std::function<void(Window& dialog)>;
void SetDialogResponder(DialogResponder responder);

}  // namespace platform
