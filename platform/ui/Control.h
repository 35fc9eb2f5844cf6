#pragma once
// The base of every control. Positions are content coordinates of the window, also for a
// control placed inside another control (which then moves with it). The window owns its
// controls; later controls lie on top of earlier ones.
//
// Mouse events (every control): MouseDown(x, y) returns whether the press is taken; only a
// taken press gets MouseUp, even when released outside (coordinates are the control's own and
// may be negative or beyond its size). An untaken press goes on to the control or window
// below. Controls without a MouseDown handler take no press (except buttons, boxes, menus and
// lists, which work as usual). SetMouseTransparent lets every press through.

#include <functional>
#include <memory>
#include <string>

#include "platform/base/Color.h"

namespace platform {

class Window;
class Control;

enum class Align { Left, Center, Right };

// A mouse event as the window hands it to a control, and what the control did with it: its
// toolkit widget handles it (buttons, lists, fields), the control took it, or it passes on to
// what lies below.
enum class MouseEvent { Down, Up, Drag };
enum class MouseResult { Native, Taken, PassedOn };

// Where a control is made: in a window, or inside another control (which it then moves with).
class Parent {
 public:
  Parent(Window* window) : window_(window) {}
  Parent(Control* control);
  Window* GetWindow() const { return window_; }
  Control* GetControl() const { return control_; }

 private:
  Window* window_;
  Control* control_ = nullptr;
};

class Control {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);
  void Move(int left, int top);
  void Resize(int width, int height);
  void SetBounds(int left, int top, int width, int height);
  bool Visible() const { return visible_; }
  void SetVisible(bool on);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  void SetMouseTransparent(bool on);
  void BringToFront();
  void Refresh();

  Window* GetWindow() const { return window_; }
  Control* ParentControl() const { return parent_; }
  // Puts the control into another control (nullptr: the window), keeping its window position.
  void SetParentControl(Control* parent);

  std::function<bool(int x, int y)> MouseDown;
  std::function<void(int x, int y)> MouseUp;
  std::function<void(int x, int y)> MouseDrag;  // moves while a taken press is held
  std::function<void()> MouseEnter;
  std::function<void()> MouseExit;

  // --- for the platform and the test harness (the widget: Toolkit::Widget in detail/Toolkit.h)
  bool PressTaken() const { return pressTaken_; }
  // A mouse event the window routes to the control, in the control's own coordinates.
  MouseResult HandleMouse(MouseEvent type, int x, int y);

 protected:
  // The toolkit widget (detail/Toolkit.h).
  struct Impl;
  // The widget becomes a child of the parent control's widget or of the window's content.
  Control(Parent parent, Impl widget, int left, int top, int width, int height);
  // Where this control is, for a clone made beside it.
  Parent Where() const;
  // Copies visibility, enabled state and mouse transparency of another control (clones; the
  // constructor gave them its place, size and parent).
  void CopyBaseFrom(const Control& other);
  // Whether a press without handler passes through (painted controls) or goes to the widget.
  virtual bool PassesUnhandledPress() const { return true; }

  Window* window_;
  Control* parent_;
  std::unique_ptr<Impl> impl_;
  bool visible_ = true, enabled_ = true, pressTaken_ = false;

 private:
  friend struct Toolkit;
};

// The heavy sans face, drawn by a heavy open face that keeps the layouts.
inline constexpr const char* kHeavyFont = "Arial Black";

// Text style shared by text-bearing controls.
struct TextStyle {
  std::string font = "System";  // "Arial", kHeavyFont are substituted
  int size = 0;                 // pixels; 0 = the default
  bool bold = false, italic = false, underline = false;
  Color color{0, 0, 0};
};

}  // namespace platform
