// Controls on Qt widgets. Painted controls (canvas, text, shapes) let presses they do not take
// through to what lies below; the window's content area is at the bottom.
#include "platform/ui/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSignalBlocker>
#include <QValidator>

#include <algorithm>
#include <cmath>

#include "platform/ui/Keyboard.h"
#include "platform/ui/Window.h"
#include "platform/ui/detail/Internal.h"

namespace platform {

namespace {

// Watches one control's widget and reports the pointer entering and leaving it. It returns false
// in each case, so the widget still gets the event and its own hover behaviour is untouched. As a
// QObject child of the widget it is destroyed together with it and needs no separate delete.
class MouseFilter : public QObject {
 public:
  explicit MouseFilter(Control* c) : QObject(c->Widget()), c_(c) {}
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::Enter:
        if (c_->MouseEnter) Call(c_->GetWindow(), c_->MouseEnter);
        return false;
      case QEvent::Leave:
        if (c_->MouseExit) Call(c_->GetWindow(), c_->MouseExit);
        return false;
      default:
        return false;
    }
  }
  Control* c_;
};

// Left edge of the parent, or 0 without one. Controls report positions from the window's content
// area, while Qt places a child relative to its parent widget; this offset converts between the
// two. With a parent at 100, a control at 130 has widget x 30.
int Off(const Control* parent) {
  return parent ? parent->Left() : 0;
}
int OffY(const Control* parent) {
  return parent ? parent->Top() : 0;
}

// Brings line ends to the single '\n' used for the label. The "\r\n" pairs must go first: were
// lone '\r' replaced before them, each pair would turn into two line breaks. "a\r\nb\rc" becomes
// "a\nb\nc".
QString Lines(const std::string& s) {
  QString q = Q(s);
  q.replace("\r\n", "\n");
  q.replace('\r', '\n');
  return q;
}

// Gives the horizontal part alone; callers add the vertical flag that suits their widget, top for
// labels and centred for fields. Any value besides Center and Right falls back to left.
Qt::Alignment QAlign(Align a) {
  switch (a) {
    case Align::Center:
      return Qt::AlignHCenter;
    case Align::Right:
      return Qt::AlignRight;
    default:
      return Qt::AlignLeft;
  }
}

}  // namespace

// ---------------------------------------------------------------- Control

Control::Control(Window* window, Control* parent, QWidget* widget, int left, int top, int width,
                 int height)
    : window_(window ? window : parent->GetWindow()), parent_(parent), widget_(widget) {
  // Either window or parent must be given, since a null window is looked up through the parent. A
  // control without a parent is placed directly on the window's content widget.
  widget_->setParent(parent ? parent->Widget() : window_->ContentWidget());
  // Negative sizes are raised to 0 here, as in the later size setters, so callers may pass a
  // computed size that falls below zero.
  widget_->setGeometry(left - Off(parent), top - OffY(parent), std::max(0, width),
                       std::max(0, height));
  widget_->installEventFilter(new MouseFilter(this));
  // Qt does not show a child added to an already visible parent by itself, so the explicit show is
  // needed.
  widget_->show();
  // Registers the control with its window. The destructor searches this list for children and
  // takes the control out again, so the entry must last exactly as long as the object.
  window_->controls_.push_back(this);
}

Control::~Control() {
  for (Control* c : std::vector<Control*>(window_->controls_))
    if (c->parent_ == this) delete c;  // children go first: our widget owns theirs
  if (window_) {
    window_->ForgetControl(this);
    std::erase(window_->controls_, this);
    // The window keeps plain pointers to its default and cancel buttons, and a text field pushes
    // them on Return and Escape. They are cleared here so that a key press cannot reach a deleted
    // button.
    if (window_->defaultButton_ == static_cast<void*>(this)) window_->defaultButton_ = nullptr;
    if (window_->cancelButton_ == static_cast<void*>(this)) window_->cancelButton_ = nullptr;
  }
  // Comes last because the steps above still need the control registered as it was. Deleting the
  // widget also removes it from its Qt parent and destroys the mouse filter it owns.
  delete widget_;
}

// Adds up the offsets through the whole chain of parents, because the parent's Left() does the
// same. Moving a parent therefore changes what its children report, though their widgets keep the
// same x inside it.
int Control::Left() const {
  return widget_->x() + Off(parent_);
}
int Control::Top() const {
  return widget_->y() + OffY(parent_);
}
int Control::Width() const {
  return widget_->width();
}
int Control::Height() const {
  return widget_->height();
}
// Takes a position in content-area coordinates, as Left() returns it, and subtracts the parent's
// offset. The y passed on is the widget's own, already relative, so it must not be converted
// again.
void Control::SetLeft(int left) {
  widget_->move(left - Off(parent_), widget_->y());
}
void Control::SetTop(int top) {
  widget_->move(widget_->x(), top - OffY(parent_));
}
void Control::SetWidth(int w) {
  widget_->resize(std::max(0, w), widget_->height());
}
void Control::SetHeight(int h) {
  widget_->resize(widget_->width(), std::max(0, h));
}
void Control::Move(int left, int top) {
  widget_->move(left - Off(parent_), top - OffY(parent_));
}
void Control::Resize(int w, int h) {
  widget_->resize(std::max(0, w), std::max(0, h));
}
void Control::SetBounds(int left, int top, int w, int h) {
  widget_->setGeometry(left - Off(parent_), top - OffY(parent_), std::max(0, w), std::max(0, h));
}
// Keeps the requested state in visible_ because Qt's own visibility also depends on the ancestors.
// Hiding drops a press in progress: later drag and release events then no longer reach MouseDrag
// or MouseUp.
void Control::SetVisible(bool on) {
  visible_ = on;
  widget_->setVisible(on);
  if (!on) pressTaken_ = false;
}
// enabled_ records what was asked of this control itself, while Qt's isEnabled() also turns false
// when an ancestor is disabled. HandleMouse, Push and Press test this flag.
void Control::SetEnabled(bool on) {
  enabled_ = on;
  widget_->setEnabled(on);
}
void Control::SetMouseTransparent(bool on) {
  widget_->setAttribute(Qt::WA_TransparentForMouseEvents, on);
}
void Control::BringToFront() {
  widget_->raise();
}
// Paints at once, before returning. The property setters of canvases, shapes and lines use
// update() instead, which queues one repaint for several changes.
void Control::Refresh() {
  widget_->repaint();
}

// Moves the control under another parent, or onto the content area for null, without a visible
// jump. The position is read before parent_ changes and applied after, so it is converted with the
// old offset and then the new one: a control at 130 leaving a parent at 100 for one at 50 goes
// from widget x 30 to 80.
void Control::SetParentControl(Control* parent) {
  int l = Left(), t = Top();
  parent_ = parent;
  widget_->setParent(parent ? parent->Widget() : window_->ContentWidget());
  Move(l, t);
  // QWidget::setParent hides the widget, so the recorded visibility has to be restored.
  widget_->setVisible(visible_);
}

// Shared last step of the Clone methods. It takes over visibility, enabled state and mouse
// transparency; event handlers and a press in progress are not copied, so a clone starts without
// handlers.
void Control::CopyBaseFrom(const Control& o) {
  SetVisible(o.visible_);
  SetEnabled(o.enabled_);
  SetMouseTransparent(o.widget_->testAttribute(Qt::WA_TransparentForMouseEvents));
}

// Handles a press (1), release (2) or drag (3) at x, y. The result is 1 when the control keeps the
// event, 2 when it lets it through to what lies below, and 0 when it neither keeps nor passes it.
// pressTaken_ links the three: release and drag reach the handlers after a press that MouseDown
// accepted by returning true.
int Control::HandleMouse(int type, int x, int y) {
  if (widget_->testAttribute(Qt::WA_TransparentForMouseEvents)) return 2;
  const bool pass = PassesUnhandledPress();
  Dispatch d(window_);
  switch (type) {
    case 1:
      // A new press starts from a clean state, so a press whose release never arrived cannot make
      // the next drag or release look accepted.
      pressTaken_ = false;
      // While input is blocked a press is kept without calling any handler. Release and drag have
      // no such test, so a press accepted before the block still gets its matching MouseUp.
      if (window_->InputBlocked()) return 1;
      // A disabled control that normally passes presses on keeps this one, so a click on it does
      // not act on whatever is beneath.
      if (!enabled_) return pass ? 1 : 0;
      if (MouseDown && Call(window_, MouseDown, x, y)) {
        pressTaken_ = true;
        return 1;
      }
      return pass ? 2 : 0;
    case 2:
      if (pressTaken_) {
        // Cleared before the handler runs, so that during MouseUp the press already counts as
        // finished.
        pressTaken_ = false;
        if (MouseUp) Call(window_, MouseUp, x, y);
        return 1;
      }
      return pass ? 2 : 0;
    case 3:
      if (pressTaken_) {
        if (MouseDrag) Call(window_, MouseDrag, x, y);
        return 1;
      }
      return pass ? 2 : 0;
    default:
      return 0;
  }
}

// ---------------------------------------------------------------- Canvas

namespace {
// Draws the picture scaled to the widget's current rectangle through PaintPicture. It holds a
// pointer to the canvas's own picture, not a copy, so a changed backdrop needs no more than a
// repaint.
class CanvasWidget : public QWidget {
 public:
  explicit CanvasWidget(const Picture* pic) : pic_(pic) {}
  const Picture* pic_;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (pic_->IsNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    PaintPicture(p, *pic_, rect());
  }
};
}  // namespace

// The widget gets the address of backdrop_ before that member is constructed, as the base class is
// initialised first. This works because the widget merely stores the address; it must not read the
// picture before the constructor has finished.
Canvas::Canvas(Window* window, int left, int top, int width, int height, Picture backdrop)
    : Control(window, nullptr, new CanvasWidget(&backdrop_), left, top, width, height),
      backdrop_(std::move(backdrop)) {}

Canvas::Canvas(Control* parent, int left, int top, int width, int height, Picture backdrop)
    : Control(nullptr, parent, new CanvasWidget(&backdrop_), left, top, width, height),
      backdrop_(std::move(backdrop)) {}

// An equal picture is skipped to save a repaint. Assigning into backdrop_ keeps its address, which
// the widget relies on.
void Canvas::SetBackdrop(const Picture& p) {
  if (p == backdrop_) return;
  backdrop_ = p;
  widget_->update();
}

// Creates the copy under the same parent, or on the window if there is none, at the same place.
// The caller receives a new control that is already registered and, if the source is visible,
// shown.
Canvas* Canvas::Clone() const {
  Canvas* c = parent_ ? new Canvas(parent_, Left(), Top(), Width(), Height(), backdrop_)
                      : new Canvas(window_, Left(), Top(), Width(), Height(), backdrop_);
  c->CopyBaseFrom(*this);
  return c;
}

// ---------------------------------------------------------------- StaticText

StaticText::StaticText(Window* window, int left, int top, int width, int height,
                       const std::string& text)
    : Control(window, nullptr, new QLabel, left, top, width, height), text_(text) {
  Apply();
}

StaticText::StaticText(Control* parent, int left, int top, int width, int height,
                       const std::string& text)
    : Control(nullptr, parent, new QLabel, left, top, width, height), text_(text) {
  Apply();
}

// Pushes the complete set of stored properties to the label. The setters change a field and call
// this, so the fields are the source of truth and a new property needs handling in this one place
// and in Clone.
void StaticText::Apply() {
  auto* l = static_cast<QLabel*>(widget_);
  // Without this QLabel guesses the format and could render text such as "<b>x</b>" as markup
  // instead of showing it literally.
  l->setTextFormat(Qt::PlainText);
  l->setText(Lines(text_));
  l->setFont(MakeFont(style_));
  l->setAlignment(QAlign(align_) | Qt::AlignTop);
  // Controls wrapping at the label's width alone; line breaks contained in the text start a new
  // line either way.
  l->setWordWrap(multiline_);
  l->setContentsMargins(0, 0, 0, 0);
  // QLabel's default indent is computed from the font when the label has a frame; fixing it, the
  // margins and the margin at 0 makes text start exactly at the control's edge.
  l->setIndent(0);
  l->setMargin(0);
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, QC(style_.color));
  pal.setColor(QPalette::Window, QC(back_));
  l->setPalette(pal);
  // The background colour in the palette has an effect when auto-fill is on, so a transparent text
  // keeps its colour stored but unpainted.
  l->setAutoFillBackground(!transparent_);
}

// Updates the label's text alone, as the style has not changed. text_ keeps the caller's original
// line ends; the conversion applies to what is displayed.
void StaticText::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  static_cast<QLabel*>(widget_)->setText(Lines(text_));
}
void StaticText::SetStyle(const TextStyle& s) {
  style_ = s;
  Apply();
}
void StaticText::SetFont(const std::string& font, int size, bool bold, bool italic) {
  style_.font = font;
  style_.size = size;
  style_.bold = bold;
  style_.italic = italic;
  Apply();
}
void StaticText::SetTextSize(int size) {
  style_.size = size;
  Apply();
}
void StaticText::SetBold(bool on) {
  style_.bold = on;
  Apply();
}
void StaticText::SetItalic(bool on) {
  style_.italic = on;
  Apply();
}
void StaticText::SetTextColor(Color c) {
  style_.color = c;
  Apply();
}
void StaticText::SetAlignment(Align a) {
  align_ = a;
  Apply();
}
void StaticText::SetMultiline(bool on) {
  multiline_ = on;
  Apply();
}
// Choosing a background colour also makes the text opaque. To keep it transparent, call
// SetTransparent(true) afterwards.
void StaticText::SetBackColor(Color c) {
  back_ = c;
  transparent_ = false;
  Apply();
}
void StaticText::SetTransparent(bool on) {
  transparent_ = on;
  Apply();
}

// The fields are copied directly and applied once, rather than through the setters, which would
// each run Apply and, for the back colour, switch transparency off.
StaticText* StaticText::Clone() const {
  StaticText* t = parent_ ? new StaticText(parent_, Left(), Top(), Width(), Height(), text_)
                          : new StaticText(window_, Left(), Top(), Width(), Height(), text_);
  t->style_ = style_;
  t->align_ = align_;
  t->multiline_ = multiline_;
  t->transparent_ = transparent_;
  t->back_ = back_;
  t->Apply();
  t->CopyBaseFrom(*this);
  return t;
}

// ---------------------------------------------------------------- TextField

namespace {
// Typing may not make the text longer than the maximum (setText is not validated).
class MaxLengthValidator : public QValidator {
 public:
  MaxLengthValidator(const TextField* f, QLineEdit* e) : QValidator(e), f_(f) {
    QObject::connect(e, &QLineEdit::textChanged, this,
                     [this](const QString& t) { length_ = t.size(); });
  }
  // Refuses an edit when the result is both over the maximum and longer than before. With a
  // maximum of 5 and a program-set text of 8, deleting one character (7) is accepted, while typing
  // one (9) is refused. A maximum of 0 means no limit. The value is read from the field on each
  // call, so SetMaxLength needs no further notice.
  State validate(QString& input, int&) const override {
    const int max = f_->MaxLength();
    if (max > 0 && input.size() > max && input.size() > length_) return Invalid;
    return Acceptable;
  }
  const TextField* f_;
  qsizetype length_ = 0;  // of the text before the change
};

// Line edit that offers keys to the field's handler first, then maps Return and Escape to the
// window's buttons, and leaves the rest to Qt. f_ is set by the TextField constructor right after
// the base class is built.
class FieldWidget : public QLineEdit {
 public:
  TextField* f_ = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    std::string k = NormalizeKey(e->key(), int(e->modifiers()), S(e->text()));
    Window* w = f_->GetWindow();
    // Dropping the key here also protects the buttons: Push itself does not test for blocked
    // input.
    if (w->InputBlocked()) return;
    Dispatch d(w);
    // A KeyDown handler that returns true consumes the key, so it is neither inserted nor passed
    // to the default or cancel button.
    if (!k.empty() && f_->KeyDown && Call(w, f_->KeyDown, k)) return;
    // These keys end here even when there is no default button, so they never reach QLineEdit.
    if (k == "\r" || k == "\x03") {
      if (w->DefaultButton()) w->DefaultButton()->Push();
      return;
    }
    if (k == "\x1b") {
      if (w->CancelButton()) w->CancelButton()->Push();
      return;
    }
    QLineEdit::keyPressEvent(e);
  }
  void focusInEvent(QFocusEvent* e) override {
    // Qt's handling runs first, so cursor and selection are already up to date when the handler
    // looks at the field. The same order is used for losing focus.
    QLineEdit::focusInEvent(e);
    if (f_->GotFocus) Call(f_->GetWindow(), f_->GotFocus);
  }
  void focusOutEvent(QFocusEvent* e) override {
    QLineEdit::focusOutEvent(e);
    if (f_->LostFocus) Call(f_->GetWindow(), f_->LostFocus);
  }
};
}  // namespace

TextField::TextField(Window* window, int left, int top, int width, int height,
                     const std::string& text)
    : Control(window, nullptr, new FieldWidget, left, top, width, height) {
  auto* e = static_cast<FieldWidget*>(widget_);
  e->f_ = this;
  // Qt's fixed upper bound, independent of SetMaxLength. Using setMaxLength for the program's
  // limit would cut text that is already longer, which the validator avoids.
  e->setMaxLength(32767);
  e->setValidator(new MaxLengthValidator(this, e));
  // Set after the validator exists, so its length_ picks up the initial text, and before the
  // connection below, so construction does not count as a TextChange.
  e->setText(Q(text));
  e->setFont(MakeFont(style_));
  // Qt emits textChanged for typing and for setText alike, so SetText also raises TextChange when
  // the text really differs. The validator connected earlier and has updated its length by the
  // time the handler runs.
  QObject::connect(e, &QLineEdit::textChanged, [this] {
    if (TextChange) Call(window_, TextChange);
  });
}

std::string TextField::Text() const {
  return S(static_cast<QLineEdit*>(widget_)->text());
}
void TextField::SetText(const std::string& text) {
  auto* e = static_cast<QLineEdit*>(widget_);
  const QString q = Q(text);
  // The program's text counts as the length before the change: never refused.
  static_cast<MaxLengthValidator*>(const_cast<QValidator*>(e->validator()))->length_ = q.size();
  e->setText(q);
}
// Negative values become 0, meaning unlimited. Text that is already longer stays; the user can
// shorten it but not extend it.
void TextField::SetMaxLength(int n) {
  maxLength_ = std::max(0, n);
}
void TextField::SetBorder(bool on) {
  static_cast<QLineEdit*>(widget_)->setFrame(on);
}
// The colour needs its own step because a font does not carry it; SetFont, by contrast, leaves the
// colour as it is.
void TextField::SetStyle(const TextStyle& s) {
  style_ = s;
  widget_->setFont(MakeFont(s));
  SetTextColor(s.color);
}
void TextField::SetFont(const std::string& font, int size, bool bold, bool italic) {
  style_.font = font;
  style_.size = size;
  style_.bold = bold;
  style_.italic = italic;
  widget_->setFont(MakeFont(style_));
}
void TextField::SetAlignment(Align a) {
  static_cast<QLineEdit*>(widget_)->setAlignment(QAlign(a) | Qt::AlignVCenter);
}
void TextField::SetTextColor(Color c) {
  style_.color = c;
  QPalette pal = widget_->palette();
  pal.setColor(QPalette::Text, QC(c));
  widget_->setPalette(pal);
}
void TextField::SetBackColor(Color c) {
  QPalette pal = widget_->palette();
  pal.setColor(QPalette::Base, QC(c));
  widget_->setPalette(pal);
}
void TextField::SetReadOnly(bool on) {
  static_cast<QLineEdit*>(widget_)->setReadOnly(on);
}
void TextField::SetFocus() {
  widget_->setFocus(Qt::OtherFocusReason);
}
// Asks for the focus widget of this field's own top-level window, so the answer stays true while
// that window is inactive. QWidget::hasFocus() would be false then.
bool TextField::HasFocus() const {
  QWidget* top = widget_->window();
  return top && top->focusWidget() == widget_;
}
void TextField::SelectAll() {
  static_cast<QLineEdit*>(widget_)->selectAll();
}
// QLineEdit returns -1 as selection start when nothing is selected, so the cursor position stands
// in; together with SelLength() of 0 it describes an empty selection at the cursor.
int TextField::SelStart() const {
  auto* e = static_cast<QLineEdit*>(widget_);
  return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
}
int TextField::SelLength() const {
  return static_cast<int>(static_cast<QLineEdit*>(widget_)->selectedText().size());
}

// ---------------------------------------------------------------- shapes

enum class ShapeKind { Rect, Round, Oval };

// Paints all three shape kinds from the fields of the Shape it is bound to. kind_ decides which
// subclass s_ is cast to, so each constructor must pass the kind that matches its own class.
class ShapeWidget : public QWidget {
 public:
  ShapeWidget(ShapeKind k) : kind_(k) {}
  ShapeKind kind_;
  Shape* s_ = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const int bw = s_->borderWidth_;
    QRectF r = QRectF(rect());
    if (kind_ != ShapeKind::Rect) p.setRenderHint(QPainter::Antialiasing);
    auto* rs = kind_ == ShapeKind::Rect ? static_cast<RectangleShape*>(s_) : nullptr;
    if (rs && rs->bevel_) {
      if (s_->filled_) p.fillRect(rect(), QC(s_->fill_));
      // Draws one ring per pixel of border, moving inwards, and at least one even with border
      // width 0. On a 20 by 10 shape the first ring runs from 0,0 to 19,9 and the second from 1,1
      // to 18,8. The bottom and right lines come second and so own the corners where the two
      // colours meet.
      for (int i = 0; i < std::max(bw, 1); ++i) {
        const int w = width() - 1 - i, h = height() - 1 - i;
        p.setPen(QC(rs->topLeft_));
        p.drawLine(i, i, w, i);
        p.drawLine(i, i, i, h);
        p.setPen(QC(rs->bottomRight_));
        p.drawLine(i, h, w, h);
        p.drawLine(w, i, w, h);
      }
      return;
    }
    // A pen is centred on its path, so the path is moved in by half the border to keep the stroke
    // inside the widget. With width 4 on a 100-wide shape the path runs from 2 to 98 and the
    // stroke covers 0 to 4 and 96 to 100.
    QRectF inner = bw > 0 ? r.adjusted(bw / 2.0, bw / 2.0, -bw / 2.0, -bw / 2.0) : r;
    p.setPen(bw > 0 ? QPen(QC(s_->border_), bw) : Qt::NoPen);
    p.setBrush(s_->filled_ ? QBrush(QC(s_->fill_)) : Qt::NoBrush);
    switch (kind_) {
      case ShapeKind::Rect:
        p.drawRect(inner);
        break;
      case ShapeKind::Round: {
        auto* rr = static_cast<RoundRectangle*>(s_);
        // ovalW_ and ovalH_ are full diameters of the corner oval, while Qt expects radii, hence
        // the halves: 16 gives a radius of 8.
        p.drawRoundedRect(inner, rr->ovalW_ / 2.0, rr->ovalH_ / 2.0);
        break;
      }
      case ShapeKind::Oval:
        p.drawEllipse(inner);
        break;
    }
  }
};

static ShapeWidget* NewShape(ShapeKind k) {
  return new ShapeWidget(k);
}
// Connects widget and shape once the shape exists. The widget has to be created first, as an
// argument to the base constructor, so each shape constructor must call this before the widget can
// paint.
static void Bind(Shape* s) {
  static_cast<ShapeWidget*>(s->Widget())->s_ = s;
}

// Setting a colour also turns filling on; SetFilled(false) afterwards hides the fill but keeps the
// colour.
void Shape::SetFillColor(Color c) {
  fill_ = c;
  filled_ = true;
  widget_->update();
}
void Shape::SetFilled(bool on) {
  filled_ = on;
  widget_->update();
}
void Shape::SetBorderColor(Color c) {
  border_ = c;
  widget_->update();
}
void Shape::SetBorderWidth(int w) {
  borderWidth_ = std::max(0, w);
  widget_->update();
}
// Copies what the shapes have in common. Bevel and corner sizes belong to the subclasses, whose
// Clone methods must carry them over themselves.
void Shape::CopyShapeFrom(const Shape& o) {
  fill_ = o.fill_;
  border_ = o.border_;
  borderWidth_ = o.borderWidth_;
  filled_ = o.filled_;
  CopyBaseFrom(o);
}

RectangleShape::RectangleShape(Window* window, int left, int top, int width, int height)
    : Shape(window, nullptr, NewShape(ShapeKind::Rect), left, top, width, height) {
  Bind(this);
}
RectangleShape::RectangleShape(Control* parent, int left, int top, int width, int height)
    : Shape(nullptr, parent, NewShape(ShapeKind::Rect), left, top, width, height) {
  Bind(this);
}
// A bevel replaces the normal border: its two colours are used instead of the border colour, while
// the border width still sets its thickness. ClearBevel brings the plain border back.
void RectangleShape::SetBevel(Color topLeft, Color bottomRight) {
  bevel_ = true;
  topLeft_ = topLeft;
  bottomRight_ = bottomRight;
  widget_->update();
}
void RectangleShape::ClearBevel() {
  bevel_ = false;
  widget_->update();
}
RectangleShape* RectangleShape::Clone() const {
  auto* r = parent_ ? new RectangleShape(parent_, Left(), Top(), Width(), Height())
                    : new RectangleShape(window_, Left(), Top(), Width(), Height());
  r->CopyShapeFrom(*this);
  r->bevel_ = bevel_;
  r->topLeft_ = topLeft_;
  r->bottomRight_ = bottomRight_;
  return r;
}

RoundRectangle::RoundRectangle(Window* window, int left, int top, int width, int height, int ow,
                               int oh)
    : Shape(window, nullptr, NewShape(ShapeKind::Round), left, top, width, height),
      ovalW_(ow),
      ovalH_(oh) {
  Bind(this);
}
RoundRectangle::RoundRectangle(Control* parent, int left, int top, int width, int height, int ow,
                               int oh)
    : Shape(nullptr, parent, NewShape(ShapeKind::Round), left, top, width, height),
      ovalW_(ow),
      ovalH_(oh) {
  Bind(this);
}
void RoundRectangle::SetCorner(int ow, int oh) {
  ovalW_ = ow;
  ovalH_ = oh;
  widget_->update();
}
RoundRectangle* RoundRectangle::Clone() const {
  auto* r = parent_ ? new RoundRectangle(parent_, Left(), Top(), Width(), Height(), ovalW_, ovalH_)
                    : new RoundRectangle(window_, Left(), Top(), Width(), Height(), ovalW_, ovalH_);
  r->CopyShapeFrom(*this);
  return r;
}

Oval::Oval(Window* window, int left, int top, int width, int height)
    : Shape(window, nullptr, NewShape(ShapeKind::Oval), left, top, width, height) {
  Bind(this);
}
Oval::Oval(Control* parent, int left, int top, int width, int height)
    : Shape(nullptr, parent, NewShape(ShapeKind::Oval), left, top, width, height) {
  Bind(this);
}
Oval* Oval::Clone() const {
  auto* o = parent_ ? new Oval(parent_, Left(), Top(), Width(), Height())
                    : new Oval(window_, Left(), Top(), Width(), Height());
  o->CopyShapeFrom(*this);
  return o;
}

// ---------------------------------------------------------------- Line, Separator

class LineWidget : public QWidget {
 public:
  Line* l_ = nullptr;

 protected:
  // Turns the end points into widget coordinates. ox and oy must be computed exactly as Place
  // computes the widget's left and top, or the line would be drawn shifted or clipped.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const int ox = std::min(l_->x1_, l_->x2_) - l_->lineWidth_ / 2;
    const int oy = std::min(l_->y1_, l_->y2_) - l_->lineWidth_ / 2;
    if (l_->x1_ == l_->x2_ || l_->y1_ == l_->y2_) {
      // Straight lines fill whole pixels.
      p.fillRect(rect(), QC(l_->color_));
      return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QC(l_->color_), l_->lineWidth_, Qt::SolidLine, Qt::FlatCap));
    // The added half moves the ends from pixel corners to pixel centres. From x 10 to 30 with
    // width 4, ox is 8 and the line is drawn from 2.5 to 22.5 in a widget 24 wide.
    p.drawLine(QPointF(l_->x1_ - ox + 0.5, l_->y1_ - oy + 0.5),
               QPointF(l_->x2_ - ox + 0.5, l_->y2_ - oy + 0.5));
  }
};

// The base class gets a dummy 1 by 1 rectangle because the bounds depend on members not yet
// initialised; Place sets the real ones. Lines are made transparent to the mouse so they do not
// block clicks on what they cross.
Line::Line(Window* window, int x1, int y1, int x2, int y2, int width, Color color)
    : Control(window, nullptr, new LineWidget, 0, 0, 1, 1),
      x1_(x1),
      y1_(y1),
      x2_(x2),
      y2_(y2),
      lineWidth_(std::max(1, width)),
      color_(color) {
  static_cast<LineWidget*>(widget_)->l_ = this;
  SetMouseTransparent(true);
  Place();
}
Line::Line(Control* parent, int x1, int y1, int x2, int y2, int width, Color color)
    : Control(nullptr, parent, new LineWidget, 0, 0, 1, 1),
      x1_(x1),
      y1_(y1),
      x2_(x2),
      y2_(y2),
      lineWidth_(std::max(1, width)),
      color_(color) {
  static_cast<LineWidget*>(widget_)->l_ = this;
  SetMouseTransparent(true);
  Place();
}
// Sizes the widget to the box around both end points, widened by the line width. A horizontal line
// from 10 to 30 with width 3 starts at 9 and is 23 wide, covering pixels 9 to 31. The points may
// be given in either order.
void Line::Place() {
  const int lw = lineWidth_;
  const int l = std::min(x1_, x2_) - lw / 2, t = std::min(y1_, y2_) - lw / 2;
  const int w = std::abs(x2_ - x1_) + lw, h = std::abs(y2_ - y1_) + lw;
  SetBounds(l, t, w, h);
  // Needed when the bounds stay the same but the line does not, such as swapping to the other
  // diagonal of the same box; Qt would not repaint for the geometry alone.
  widget_->update();
}
void Line::SetPoints(int x1, int y1, int x2, int y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  Place();
}
void Line::SetLineWidth(int w) {
  lineWidth_ = std::max(1, w);
  Place();
}
void Line::SetLineColor(Color c) {
  color_ = c;
  widget_->update();
}

// The longer side gives the direction; a square one counts as horizontal.
Separator::Separator(Window* window, int left, int top, int width, int height)
    : Control(window, nullptr, new QFrame, left, top, width, height) {
  auto* f = static_cast<QFrame*>(widget_);
  f->setFrameShape(width >= height ? QFrame::HLine : QFrame::VLine);
  f->setFrameShadow(QFrame::Sunken);
  SetMouseTransparent(true);
}

// ---------------------------------------------------------------- PushButton

PushButton::PushButton(Window* window, int left, int top, int width, int height,
                       const std::string& caption)
    : Control(window, nullptr, new QPushButton(Q(caption)), left, top, width, height),
      caption_(caption) {
  auto* b = static_cast<QPushButton*>(widget_);
  // Without focus a click on the button leaves the keyboard focus, and with it the selection, in
  // the text field being edited.
  b->setFocusPolicy(Qt::NoFocus);
  b->setAutoDefault(false);
  QObject::connect(b, &QPushButton::clicked, [this] {
    if (!window_->InputBlocked() && Action) Call(window_, Action);
  });
}
void PushButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  static_cast<QPushButton*>(widget_)->setText(Q(caption));
}
void PushButton::SetStyle(const TextStyle& s) {
  widget_->setFont(MakeFont(s));
}
// A window has one default button, so turning this on replaces the former one in the window's
// record. Turning it off clears the record only if this button holds it, leaving another button's
// role intact. SetCancel follows the same rule.
void PushButton::SetDefault(bool on) {
  if (on)
    window_->defaultButton_ = this;
  else if (window_->defaultButton_ == this)
    window_->defaultButton_ = nullptr;
  static_cast<QPushButton*>(widget_)->setDefault(on);
}
void PushButton::SetCancel(bool on) {
  if (on)
    window_->cancelButton_ = this;
  else if (window_->cancelButton_ == this)
    window_->cancelButton_ = nullptr;
}
bool PushButton::IsDefault() const {
  return window_->defaultButton_ == this;
}
bool PushButton::IsCancel() const {
  return window_->cancelButton_ == this;
}
// Runs the action as if clicked, for Return and Escape in a text field. It returns false when
// disabled or hidden, and true otherwise even if no Action is set. Blocked input is the caller's
// concern.
bool PushButton::Push() {
  if (!enabled_ || !visible_) return false;
  if (Action) Call(window_, Action);
  return true;
}

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(Window* window, int left, int top, int width, int height,
                   const std::string& caption, bool value)
    : Control(window, nullptr, new QCheckBox(Q(caption)), left, top, width, height),
      caption_(caption),
      value_(value) {
  auto* c = static_cast<QCheckBox*>(widget_);
  c->setFocusPolicy(Qt::NoFocus);
  c->setChecked(value);
  // clicked comes from user action, not from setChecked, so program changes do not arrive here.
  // value_ is updated before Action runs, so the handler sees the new state.
  QObject::connect(c, &QCheckBox::clicked, [this](bool on) {
    if (on == value_) return;
    value_ = on;
    if (Action) Call(window_, Action);
  });
}
void CheckBox::SetCaption(const std::string& caption) {
  caption_ = caption;
  static_cast<QCheckBox*>(widget_)->setText(Q(caption));
}
void CheckBox::SetStyle(const TextStyle& s) {
  widget_->setFont(MakeFont(s));
  QPalette pal = widget_->palette();
  pal.setColor(QPalette::WindowText, QC(s.color));
  widget_->setPalette(pal);
}
// Sets the state from the program; Action runs if raise is set and the value really changes. The
// widget is brought in line first, even when the value is already the same.
void CheckBox::SetValue(bool on, bool raise) {
  {
    QSignalBlocker b(widget_);
    static_cast<QCheckBox*>(widget_)->setChecked(on);
  }
  if (on == value_) return;
  value_ = on;
  if (raise && Action) Call(window_, Action);
}

// ---------------------------------------------------------------- PopupMenu

PopupMenu::PopupMenu(Window* window, int left, int top, int width, int height)
    : Control(window, nullptr, new QComboBox, left, top, width, height) {
  auto* c = static_cast<QComboBox*>(widget_);
  c->setFocusPolicy(Qt::NoFocus);
  // activated is also emitted when the user picks the row already chosen, so the comparison keeps
  // Change to real changes.
  QObject::connect(c, &QComboBox::activated, [this](int i) {
    if (i == index_) return;
    index_ = i;
    if (Change) Call(window_, Change);
  });
}
void PopupMenu::AddRow(const std::string& text) {
  auto* c = static_cast<QComboBox*>(widget_);
  QSignalBlocker b(c);
  rows_.push_back(text);
  c->addItem(Q(text));
  // QComboBox selects the first item by itself when it is added to an empty list. Restoring index_
  // keeps the menu at "nothing chosen" (-1) until a row is picked.
  c->setCurrentIndex(index_);
}
// Keeps the chosen text chosen while rows shift. With index 3, removing row 1 gives 2, removing
// row 4 leaves 3, and removing row 3 itself gives -1. Change is not raised in any of these cases,
// and a row out of range is ignored.
void PopupMenu::RemoveRow(int row) {
  if (row < 0 || row >= ListCount()) return;
  auto* c = static_cast<QComboBox*>(widget_);
  QSignalBlocker b(c);
  rows_.erase(rows_.begin() + row);
  c->removeItem(row);
  if (index_ == row)
    index_ = -1;
  else if (index_ > row)
    --index_;
  c->setCurrentIndex(index_);
}
void PopupMenu::DeleteAllRows() {
  auto* c = static_cast<QComboBox*>(widget_);
  QSignalBlocker b(c);
  rows_.clear();
  c->clear();
  index_ = -1;
}
std::string PopupMenu::List(int row) const {
  return row >= 0 && row < ListCount() ? rows_[row] : std::string();
}
// Any row outside the list means no choice and becomes -1. Signals are blocked so the widget stays
// silent, and raise alone decides whether Change runs, provided the index differs.
void PopupMenu::SetListIndex(int row, bool raise) {
  if (row < -1 || row >= ListCount()) row = -1;
  {
    QSignalBlocker b(widget_);
    static_cast<QComboBox*>(widget_)->setCurrentIndex(row);
  }
  if (row == index_) return;
  index_ = row;
  if (raise && Change) Call(window_, Change);
}
void PopupMenu::SetStyle(const TextStyle& s) {
  widget_->setFont(MakeFont(s));
}

// ---------------------------------------------------------------- ListBox

ListBox::ListBox(Window* window, int left, int top, int width, int height, bool multiple)
    : Control(window, nullptr, new QListWidget, left, top, width, height), multiple_(multiple) {
  auto* l = static_cast<QListWidget*>(widget_);
  l->setFocusPolicy(Qt::NoFocus);
  // A plain click selects one row alone; Ctrl-click toggles a row, Shift-click a range.
  l->setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection
                               : QAbstractItemView::SingleSelection);
  // Handles selection changes made by the user. Methods that alter rows or selection block the
  // widget's signals and call Change themselves where asked to.
  QObject::connect(l, &QListWidget::itemSelectionChanged, [this] {
    if (Change) Call(window_, Change);
  });
  QObject::connect(l, &QListWidget::itemDoubleClicked, [this] {
    if (DoubleClick) Call(window_, DoubleClick);
  });
}
// rows_ and the widget's items are filled and cleared together, so one row number is valid for
// both; code that changes one must change the other.
void ListBox::AddRow(const std::string& text) {
  QSignalBlocker b(widget_);
  rows_.push_back(text);
  static_cast<QListWidget*>(widget_)->addItem(Q(text));
}
void ListBox::DeleteAllRows() {
  QSignalBlocker b(widget_);
  rows_.clear();
  static_cast<QListWidget*>(widget_)->clear();
}
std::string ListBox::List(int row) const {
  return row >= 0 && row < ListCount() ? rows_[row] : std::string();
}
// Returns the topmost selected row, which in a multiple-selection list may be one of several, or
// -1 if none is selected.
int ListBox::ListIndex() const {
  for (int r = 0; r < ListCount(); ++r)
    if (Selected(r)) return r;
  return -1;
}
// Makes row the sole selection, deselecting the others; -1 clears the list. Signals are blocked
// during the loop, so a change touching several rows leads to one Change call at most.
void ListBox::SetListIndex(int row, bool raise) {
  const int before = ListIndex();
  auto* l = static_cast<QListWidget*>(widget_);
  bool changed = false;
  {
    QSignalBlocker b(l);
    for (int r = 0; r < ListCount(); ++r) {
      bool want = r == row;
      if (l->item(r)->isSelected() != want) {
        l->item(r)->setSelected(want);
        changed = true;
      }
    }
    // Moves the current row, from which a later Shift-click extends, without letting Qt alter the
    // selection just made.
    if (row >= 0 && row < ListCount()) l->setCurrentRow(row, QItemSelectionModel::NoUpdate);
  }
  if ((changed || before != row) && raise && Change) Call(window_, Change);
}
bool ListBox::Selected(int row) const {
  auto* l = static_cast<QListWidget*>(widget_);
  return row >= 0 && row < ListCount() && l->item(row)->isSelected();
}
// In a single-selection list this goes through SetListIndex so that the old row is released, and
// deselecting a row that is not selected does nothing. In a multiple-selection list it touches
// this row alone.
void ListBox::SetSelected(int row, bool on, bool raise) {
  if (row < 0 || row >= ListCount()) return;
  if (!multiple_) {
    if (on)
      SetListIndex(row, raise);
    else if (Selected(row))
      SetListIndex(-1, raise);
    return;
  }
  auto* l = static_cast<QListWidget*>(widget_);
  if (l->item(row)->isSelected() == on) return;
  {
    QSignalBlocker b(l);
    l->item(row)->setSelected(on);
  }
  if (raise && Change) Call(window_, Change);
}
void ListBox::ScrollTo(int row) {
  auto* l = static_cast<QListWidget*>(widget_);
  if (row >= 0 && row < ListCount())
    l->scrollToItem(l->item(row), QAbstractItemView::PositionAtTop);
}
void ListBox::SetStyle(const TextStyle& s) {
  widget_->setFont(MakeFont(s));
}

// ---------------------------------------------------------------- LittleArrows

namespace {
// Draws an up and a down arrow in one rounded box and turns presses into calls to Press on the
// bound control.
class ArrowsWidget : public QWidget {
 public:
  LittleArrows* a_ = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inset keeps the one-pixel outline, which is centred on the path, within the
    // widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QColor(90, 90, 90));
    p.setBrush(QColor(240, 240, 240));
    p.drawRoundedRect(r, 3, 3);
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    p.setBrush(isEnabled() ? QColor(30, 30, 30) : QColor(160, 160, 160));
    p.setPen(Qt::NoPen);
    // h is half the box height, the room for one arrow, and w its base width, limited by both
    // directions. A 13 by 22 widget gives a 12 by 21 box, h 10.5 and w 7.2; the upper arrow then
    // runs from y 3.125 to 8.375.
    const double cx = r.center().x(), h = r.height() / 2, w = std::min(r.width() * 0.6, h);
    QPolygonF up{{cx, r.top() + h * 0.25},
                 {cx - w / 2, r.top() + h * 0.75},
                 {cx + w / 2, r.top() + h * 0.75}};
    QPolygonF dn{{cx, r.bottom() - h * 0.25},
                 {cx - w / 2, r.bottom() - h * 0.75},
                 {cx + w / 2, r.bottom() - h * 0.75}};
    p.drawPolygon(up);
    p.drawPolygon(dn);
  }
  void mousePressEvent(QMouseEvent* e) override {
    // The upper half counts as up and the lower as down, wherever the triangles are. By default
    // QWidget passes a double-click on as a press, so quick clicks each count.
    a_->Press(e->position().y() < height() / 2.0);
    e->accept();
  }
};
}  // namespace

LittleArrows::LittleArrows(Window* window, int left, int top, int width, int height)
    : Control(window, nullptr, new ArrowsWidget, left, top, width, height) {
  static_cast<ArrowsWidget*>(widget_)->a_ = this;
}

// Runs at most one of the two handlers per press. The test for blocked input is needed here
// because the widget calls this directly from its mouse event, without passing through
// HandleMouse.
void LittleArrows::Press(bool up) {
  if (!enabled_ || !visible_ || window_->InputBlocked()) return;
  if (up && Up) Call(window_, Up);
  if (!up && Down) Call(window_, Down);
}

}  // namespace platform
