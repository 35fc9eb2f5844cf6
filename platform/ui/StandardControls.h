#pragma once
// The toolkit's own controls: push buttons, check boxes, pop-up menus, list boxes, little arrows.

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Control.h"

namespace platform {

class PushButton : public Control {
 public:
  PushButton(Parent parent, int left, int top, int width, int height, const std::string& caption);
  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  void SetStyle(const TextStyle& s);
  // Return (and keypad Enter) push the default button, Escape the cancel button.
  void SetDefault(bool on);
  void SetCancel(bool on);
  bool IsDefault() const;
  bool IsCancel() const;
  // Pushes the button as a click does (when enabled and visible); returns whether it acted.
  bool Push();

  std::function<void()> Action;

 protected:
  bool PassesUnhandledPress() const override { return false; }

 private:
  std::string caption_;
};

class CheckBox : public Control {
 public:
  CheckBox(Parent parent, int left, int top, int width, int height, const std::string& caption,
           bool value = false);
  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  void SetStyle(const TextStyle& s);
  bool Value() const { return value_; }
  // Raises Action when the value changes (unless raise is false).
  void SetValue(bool on, bool raise = true);

  std::function<void()> Action;

 protected:
  bool PassesUnhandledPress() const override { return false; }

 private:
  std::string caption_;
  bool value_;
};

// A pop-up menu of text rows.
class PopupMenu : public Control {
 public:
  PopupMenu(Parent parent, int left, int top, int width, int height);
  void AddRow(const std::string& text);
  void AddRows(const std::vector<std::string>& texts);  // as many AddRow calls, at once
  void RemoveRow(int row);
  void DeleteAllRows();  // ListIndex becomes -1 (no Change)
  int ListCount() const { return static_cast<int>(rows_.size()); }
  std::string List(int row) const;
  int ListIndex() const { return index_; }
  // Raises Change when the selection changes (unless raise is false).
  void SetListIndex(int row, bool raise = true);
  std::string Text() const { return List(index_); }
  void SetStyle(const TextStyle& s);

  std::function<void()> Change;

 protected:
  bool PassesUnhandledPress() const override { return false; }

 private:
  std::vector<std::string> rows_;
  int index_ = -1;
};

// A one-column list box of text rows, single or multiple selection.
class ListBox : public Control {
 public:
  ListBox(Parent parent, int left, int top, int width, int height, bool multiple = false);
  void AddRow(const std::string& text);
  void DeleteAllRows();
  int ListCount() const { return static_cast<int>(rows_.size()); }
  std::string List(int row) const;
  // The selected row (the first selected row with multiple selection), -1 none.
  int ListIndex() const;
  void SetListIndex(int row, bool raise = true);
  bool Selected(int row) const;
  void SetSelected(int row, bool on, bool raise = true);
  bool Multiple() const { return multiple_; }
  void ScrollTo(int row);
  void SetStyle(const TextStyle& s);

  std::function<void()> Change;
  std::function<void()> DoubleClick;

 protected:
  bool PassesUnhandledPress() const override { return false; }

 private:
  std::vector<std::string> rows_;
  bool multiple_;
};

// Little up and down arrows.
class LittleArrows : public Control {
 public:
  LittleArrows(Parent parent, int left, int top, int width = 13, int height = 23);
  // Presses the up (true) or down arrow as a click does.
  void Press(bool up);

  std::function<void()> Up;
  std::function<void()> Down;

 protected:
  bool PassesUnhandledPress() const override { return false; }
};

}  // namespace platform
