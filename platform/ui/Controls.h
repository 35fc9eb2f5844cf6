#pragma once
// Controls. Positions are content coordinates of the window, also for a control placed inside
// another control (which then moves with it). The window owns its controls; later controls lie
// on top of earlier ones.
//
// Mouse events (every control): MouseDown(x, y) returns whether the press is taken; only a
// taken press gets MouseUp, even when released outside (coordinates are the control's own and
// may be negative or beyond its size). An untaken press goes on to the control or window
// below. Controls without a MouseDown handler take no press (except buttons, boxes, menus and
// lists, which work as usual). SetMouseTransparent lets every press through.

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/ui/Picture.h"

class QWidget;

namespace platform {

class Window;

enum class Align { Left, Center, Right };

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

  // --- for the platform and the test harness
  QWidget* Widget() const { return widget_; }
  bool PressTaken() const { return pressTaken_; }
  // From the widget's event filter: 0 the widget handles it, 1 taken, 2 passed on below.
  int HandleMouse(int type, int x, int y);

 protected:
  // The widget becomes a child of the parent control's widget or of the window's content.
  Control(Window* window, Control* parent, QWidget* widget, int left, int top, int width,
          int height);
  // Copies position, size, visibility, enabled state and parent of another control (clones).
  void CopyBaseFrom(const Control& other);
  // Whether a press without handler passes through (painted controls) or goes to the widget.
  virtual bool PassesUnhandledPress() const { return true; }

  Window* window_;
  Control* parent_;
  QWidget* widget_;
  bool visible_ = true, enabled_ = true, pressTaken_ = false;
};

// Text style shared by text-bearing controls.
struct TextStyle {
  std::string font = "System";  // "Arial", "Arial Black" are substituted
  int size = 0;                 // pixels; 0 = the default
  bool bold = false, italic = false, underline = false;
  Color color{0, 0, 0};
};

// A picture button or scene piece: draws its backdrop picture at its own size.
class Canvas : public Control {
 public:
  Canvas(Window* window, int left, int top, int width, int height, Picture backdrop = {});
  Canvas(Control* parent, int left, int top, int width, int height, Picture backdrop = {});
  const Picture& Backdrop() const { return backdrop_; }
  void SetBackdrop(const Picture& p);
  void SetBackdrop(const std::string& name) { SetBackdrop(Picture::Named(name)); }
  // A copy of the canvas (not of its handlers), on top.
  Canvas* Clone() const;

 private:
  Picture backdrop_;
};

// A hidden holder of a picture that canvases take.
class PictureStore {
 public:
  PictureStore() = default;
  explicit PictureStore(const std::string& name) : image_(Picture::Named(name)) {}
  PictureStore(Window*, const std::string& name) : PictureStore(name) {}
  const Picture& Image() const { return image_; }
  void SetImage(const Picture& p) { image_ = p; }

 private:
  Picture image_;
};

class StaticText : public Control {
 public:
  StaticText(Window* window, int left, int top, int width, int height,
             const std::string& text = {});
  StaticText(Control* parent, int left, int top, int width, int height,
             const std::string& text = {});
  std::string Text() const { return text_; }
  void SetText(const std::string& text);
  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& s);
  void SetFont(const std::string& font, int size, bool bold = false, bool italic = false);
  void SetTextSize(int size);
  void SetBold(bool on);
  void SetItalic(bool on);
  void SetTextColor(Color c);
  Align Alignment() const { return align_; }
  void SetAlignment(Align a);
  void SetMultiline(bool on);  // wraps at the width; "\r" and "\n" break lines
  void SetBackColor(Color c);  // switches the background on
  void SetTransparent(bool on);
  StaticText* Clone() const;

 private:
  void Apply();
  std::string text_;
  TextStyle style_;
  Align align_ = Align::Left;
  bool multiline_ = false, transparent_ = true;
  Color back_{255, 255, 255};
};

// One-line entry field.
class TextField : public Control {
 public:
  TextField(Window* window, int left, int top, int width, int height, const std::string& text = {});
  std::string Text() const;
  void SetText(const std::string& text);  // raises TextChange when the text changes
  int MaxLength() const { return maxLength_; }
  // Limits what the player types (0: no limit); text set by the program may be longer.
  void SetMaxLength(int n);
  void SetBorder(bool on);  // the frame around the field (on by default)
  void SetStyle(const TextStyle& s);
  void SetFont(const std::string& font, int size, bool bold = false, bool italic = false);
  void SetAlignment(Align a);
  void SetTextColor(Color c);
  void SetBackColor(Color c);
  void SetReadOnly(bool on);
  void SetFocus();
  bool HasFocus() const;
  void SelectAll();
  int SelStart() const;
  int SelLength() const;

  // The typed character; return true to keep it from the field.
  std::function<bool(const std::string& key)> KeyDown;
  std::function<void()> TextChange;
  std::function<void()> GotFocus;
  std::function<void()> LostFocus;

 protected:
  bool PassesUnhandledPress() const override { return false; }

 private:
  int maxLength_ = 0;
  TextStyle style_;
};

// Shapes: fill colour, border colour and width (0: none).
class Shape : public Control {
 public:
  Color FillColor() const { return fill_; }
  void SetFillColor(Color c);
  void SetFilled(bool on);  // false: only the border is drawn
  Color BorderColor() const { return border_; }
  void SetBorderColor(Color c);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int w);

 protected:
  using Control::Control;
  void CopyShapeFrom(const Shape& o);
  Color fill_{255, 255, 255}, border_{0, 0, 0};
  int borderWidth_ = 1;
  bool filled_ = true;
  friend class ShapeWidget;
};

class RectangleShape : public Shape {
 public:
  RectangleShape(Window* window, int left, int top, int width, int height);
  RectangleShape(Control* parent, int left, int top, int width, int height);
  // A two-colour bevel drawn as the border: top and left edges, bottom and right edges.
  void SetBevel(Color topLeft, Color bottomRight);
  void ClearBevel();
  RectangleShape* Clone() const;

 private:
  bool bevel_ = false;
  Color topLeft_, bottomRight_;
  friend class ShapeWidget;
};

class RoundRectangle : public Shape {
 public:
  RoundRectangle(Window* window, int left, int top, int width, int height, int ovalWidth = 16,
                 int ovalHeight = 16);
  RoundRectangle(Control* parent, int left, int top, int width, int height, int ovalWidth = 16,
                 int ovalHeight = 16);
  void SetCorner(int ovalWidth, int ovalHeight);
  RoundRectangle* Clone() const;

 private:
  int ovalW_, ovalH_;
  friend class ShapeWidget;
};

class Oval : public Shape {
 public:
  Oval(Window* window, int left, int top, int width, int height);
  Oval(Control* parent, int left, int top, int width, int height);
  Oval* Clone() const;
};

// A straight line between two window points.
class Line : public Control {
 public:
  Line(Window* window, int x1, int y1, int x2, int y2, int width = 1, Color color = {0, 0, 0});
  Line(Control* parent, int x1, int y1, int x2, int y2, int width = 1, Color color = {0, 0, 0});
  int X1() const { return x1_; }
  int Y1() const { return y1_; }
  int X2() const { return x2_; }
  int Y2() const { return y2_; }
  void SetPoints(int x1, int y1, int x2, int y2);
  int LineWidth() const { return lineWidth_; }
  void SetLineWidth(int w);
  Color LineColor() const { return color_; }
  void SetLineColor(Color c);

 private:
  void Place();
  int x1_, y1_, x2_, y2_, lineWidth_;
  Color color_;
  friend class LineWidget;
};

// An etched separator line (horizontal when wider than high).
class Separator : public Control {
 public:
  Separator(Window* window, int left, int top, int width, int height);
};

class PushButton : public Control {
 public:
  PushButton(Window* window, int left, int top, int width, int height, const std::string& caption);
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
  CheckBox(Window* window, int left, int top, int width, int height, const std::string& caption,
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
  PopupMenu(Window* window, int left, int top, int width, int height);
  void AddRow(const std::string& text);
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
  ListBox(Window* window, int left, int top, int width, int height, bool multiple = false);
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
  LittleArrows(Window* window, int left, int top, int width = 13, int height = 23);
  // Presses the up (true) or down arrow as a click does.
  void Press(bool up);

  std::function<void()> Up;
  std::function<void()> Down;

 protected:
  bool PassesUnhandledPress() const override { return false; }
};

}  // namespace platform
