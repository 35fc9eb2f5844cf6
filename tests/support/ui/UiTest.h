#pragma once
// Test harness of the user-interface layer: virtual time, scripted modal dialogs, mouse and
// keyboard input on real (offscreen) windows, menu choices, window grabs.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/MessageBox.h"
#include "platform/ui/Ui.h"

namespace tqtest {

// Virtual time: installs itself as the program clock (platform::ClockMs) and as the timer
// scheduler. Advance fires due timers in order of due time (then of arming), each at its own
// time. Restores the real clock and timers when destroyed.
class VirtualClock : public platform::TimerScheduler {
 public:
  VirtualClock();
  ~VirtualClock() override;
  VirtualClock(const VirtualClock&) = delete;
  VirtualClock& operator=(const VirtualClock&) = delete;

  std::int64_t Now() override { return now_; }
  void Advance(std::int64_t ms);
  // Fires what is due now (period-0 timers) without moving time.
  void RunPending() { Advance(0); }
  // Advances until no timer runs or limit ms have passed; returns the time advanced.
  std::int64_t RunUntilIdle(std::int64_t limitMs = 600000);
  // The next due time of any running timer, or -1.
  std::int64_t NextDue() const;
  int RunningTimers() const { return static_cast<int>(armed_.size()); }

  void Arm(platform::Timer* t) override;
  void Disarm(platform::Timer* t) override;

 private:
  std::int64_t now_ = 0;
  std::vector<platform::Timer*> armed_;
};

// Scripts modal dialogs: every ShowModal takes the next step (in order) instead of blocking.
// A step gets the dialog (already open and shown) and may click and type in it; ShowModal
// returns when the step returns. A ShowModal without a step left closes the dialog and counts
// in Unanswered().
class DialogResponder {
 public:
  DialogResponder();
  ~DialogResponder();
  void Next(std::function<void(platform::Window&)> step);
  template <class T>
  void NextAs(std::function<void(T&)> step) {
    Next([step](platform::Window& w) { step(dynamic_cast<T&>(w)); });
  }
  // The titles of the dialogs shown modally so far.
  const std::vector<std::string>& Titles() const { return titles_; }
  int Shown() const { return static_cast<int>(titles_.size()); }
  int StepsLeft() const { return static_cast<int>(steps_.size()); }
  int Unanswered() const { return unanswered_; }

 private:
  int unanswered_ = 0;
  std::vector<std::function<void(platform::Window&)>> steps_;
  std::vector<std::string> titles_;
};

// Mouse. Points are in the control's own coordinates. Input to a window that another modal
// window blocks is dropped (the functions return false).
bool Press(platform::Control& c, int x, int y);
// Releases the button pressed last, at a point in the coordinates of the control pressed.
bool Release(int x, int y);
bool Click(platform::Control& c, int x, int y);
bool Click(platform::Control& c);  // at its middle
// Press, release and click at a content point of a window, on whatever lies on top there.
bool PressAt(platform::Window& w, int x, int y);
bool ReleaseAt(platform::Window& w, int x, int y);
bool ClickAt(platform::Window& w, int x, int y);
// Moves the button-held pointer to a point of the pressed control (MouseDrag).
bool DragTo(int x, int y);
// Clicks a list row where the list shows it (scrolled into view), with the modifiers held
// (platform::mod::Control toggles a row of a multiple-selection list).
bool ClickRow(platform::ListBox& list, int row, int modifiers = 0);
// The pointer enters / leaves a control.
void Enter(platform::Control& c);
void Leave(platform::Control& c);

// Keyboard, by the characters Event_KeyDown receives (platform::key::Return, key::Left, "a",
// "\x1c" ...): each is typed with the key the platform's own key table gives it. Modifiers are
// platform::mod bits. The key counts as held down while it is handled.
bool TypeKey(platform::Window& w, char code, int modifiers = 0);
bool TypeKey(platform::Window& w, int, int = 0) = delete;  // a toolkit key: use the character
bool TypeChar(platform::Window& w, const std::string& ch, int modifiers = 0);
bool TypeText(platform::Window& w, const std::string& text);

// One key event with the native scan code a real keyboard sends (0: none), e.g. a press of
// "1" and its release as "!" once Shift is down. Held modifiers are left as they are.
bool SendKeyEvent(platform::Window& w, bool press, int qtKey, int modifiers = 0,
                  const std::string& text = {}, unsigned scanCode = 0);

// Menus: EnableMenuItems of the item's window runs, then the item acts when enabled.
bool ChooseMenu(platform::MenuItem& item);
// A menu shortcut typed on a window ("Cmd+P").
bool TypeShortcut(platform::Window& w, const std::string& shortcut);

// Grabs: the whole window (menu bar included) or the content area only.
bool GrabWindowToPng(platform::Window& w, const std::string& path, bool contentOnly = false);
// Runs show with the real message boxes (no responder): the first box it shows is grabbed
// to a PNG once drawn, then answered with its default button. True when one was grabbed.
bool GrabMessageBoxToPng(const std::function<void()>& show, const std::string& path);
// Shows the message box a request describes, for real, and grabs it likewise.
// Boxes are no longer recorded afterwards: a MessageRecorder takes them back with Listen().
bool GrabMessageBoxToPng(const platform::MsgBoxRequest& r, const std::string& path);
// The colour of a content pixel as drawn now.
platform::Color PixelAt(platform::Window& w, int x, int y);
// The size of the whole top-level window and the height of its menu bar (0 without).
int TopLevelWidth(platform::Window& w);
int TopLevelHeight(platform::Window& w);
int MenuBarHeight(platform::Window& w);

// Records addresses opened with platform::ShowURL while it lives; with fail set, each counts
// as one that could not be opened.
class URLRecorder {
 public:
  URLRecorder();
  ~URLRecorder();
  std::vector<std::string> urls;
  bool fail = false;
};

// The file or address the program (build/tonquill) opens for an address; test programs run
// from the build tree's tests/ folder.
std::string ProgramPageLocation(const std::string& address);

// Deletes every window and the menu bars kept for the run, and clears the key state; tests
// call it in TearDown.
void ResetUi();

}  // namespace tqtest
