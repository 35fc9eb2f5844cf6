#pragma once
// Menu bars, menus and items. A menu is an item with children.
//
// Shortcuts are written "Cmd+P", "Cmd+Shift+P" ("Cmd" is Control here). Before a shortcut acts,
// the window's Event_EnableMenuItems runs; the item acts only when enabled. Where two items
// carry one key, the first added keeps it. Check marks are program state: choosing an item
// never flips its mark; the program sets it with SetChecked.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Window;
class MenuBar;

class MenuItem {
 public:
  explicit MenuItem(const std::string& text = {}, const std::string& shortcut = {});
  ~MenuItem();
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  // Children (for a menu). The menu owns them.
  MenuItem* Add(const std::string& text, const std::string& shortcut = {},
                std::function<void()> action = {});
  MenuItem* AddSeparator();
  MenuItem* AddSubmenu(const std::string& text) { return Add(text); }
  int Count() const { return static_cast<int>(children_.size()); }
  MenuItem* Item(int i) const { return children_.at(i).get(); }
  void RemoveAll();

  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);  // "-" is a separator; "&" marks the mnemonic
  const std::string& Shortcut() const { return shortcut_; }
  void SetShortcut(const std::string& shortcut);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool Checked() const { return checked_; }
  void SetChecked(bool on);
  bool Visible() const { return visible_; }
  void SetVisible(bool on);
  bool IsSeparator() const { return text_ == "-"; }
  bool IsMenu() const { return !children_.empty(); }
  MenuItem* Parent() const { return parent_; }

  std::function<void()> Action;

  // What choosing the item does: runs Action when enabled; returns whether it ran.
  bool Choose();

 private:
  // The toolkit's action and menu (Toolkit::Action in detail/Toolkit.h).
  struct NativeAction;
  struct NativeMenu;
  void Sync();
  std::string text_, shortcut_;
  bool enabled_ = true, checked_ = false, visible_ = true, everChecked_ = false;
  MenuItem* parent_ = nullptr;
  std::vector<std::unique_ptr<MenuItem>> children_;
  NativeAction* native_ = nullptr;
  NativeMenu* menu_ = nullptr;  // once it has children or sits in the bar
  MenuBar* bar_ = nullptr;      // for a menu of the bar
  friend class MenuBar;
  friend struct MenuNative;
  friend struct Toolkit;
};

class MenuBar {
 public:
  MenuBar();
  ~MenuBar();
  MenuBar(const MenuBar&) = delete;
  MenuBar& operator=(const MenuBar&) = delete;

  MenuItem* AddMenu(const std::string& text);
  int Count() const { return static_cast<int>(menus_.size()); }
  MenuItem* Menu(int i) const { return menus_.at(i).get(); }

  // The item a shortcut reaches ("Cmd+P"), or nullptr.
  MenuItem* FindShortcut(const std::string& shortcut) const;
  // All items, depth first (menus included).
  std::vector<MenuItem*> AllItems() const;

  // --- for the platform (the toolkit's bar: Toolkit::Bar in detail/Toolkit.h)
  void Attach(Window* window) { window_ = window; }
  Window* AttachedWindow() const { return window_; }

 private:
  struct NativeBar;
  std::vector<std::unique_ptr<MenuItem>> menus_;
  NativeBar* native_ = nullptr;
  Window* window_ = nullptr;
  friend struct Toolkit;
};

// A menu bar made once and kept for the rest of the run, for a window whose every instance
// shares it (Window::ShareMenuBar), so that its marks and texts last from one opening to the
// next. Holds no bar until one is given; a kept bar is never deleted at exit, when the
// toolkit is gone already.
class KeptMenuBar {
 public:
  KeptMenuBar();
  ~KeptMenuBar();
  KeptMenuBar(const KeptMenuBar&) = delete;
  KeptMenuBar& operator=(const KeptMenuBar&) = delete;

  KeptMenuBar& operator=(MenuBar* bar);  // takes a bar made with new
  operator MenuBar*() const { return bar_; }
  MenuBar* operator->() const { return bar_; }
  MenuBar& operator*() const { return *bar_; }

  // Deletes every kept bar, so that each is made afresh at its next use, as in a program just
  // started (the tests' reset, once every window is gone).
  static void ForgetAll();

 private:
  MenuBar* bar_ = nullptr;
};

// Runs Event_EnableMenuItems of every visible window.
void RefreshMenus();

}  // namespace platform
