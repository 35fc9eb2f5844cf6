// Static texts on labels, entry fields on line edits.
#include "platform/ui/Texts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QThreadPool>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/ui/Keyboard.h"
#include "platform/ui/StandardControls.h"
#include "platform/ui/Window.h"
#include "platform/ui/detail/Internal.h"

namespace platform {

namespace {

QString Lines(const std::string& s) {
  QString q = Q(s);
  q.replace("\r\n", "\n");
  q.replace('\r', '\n');
  return q;
}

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

// What a label's text looks like; drawn into an image, it is the label's paint.
struct TextLook {
  QString text;
  QFont font;
  int flags = 0;
  QSize size;
  qreal dpr = 1;
  QColor color;
  bool operator==(const TextLook&) const = default;
};

QImage DrawText(const TextLook& t) {
  QImage img(t.size * t.dpr, QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(t.dpr);
  img.fill(Qt::transparent);
  if (!img.isNull() && !t.text.isEmpty()) {
    QPainter p(&img);
    p.setFont(t.font);
    p.setPen(t.color);
    p.drawText(QRect(QPoint(0, 0), t.size), t.flags, t.text);
  }
  return img;
}

// The image of a label's text, shared with the job that draws it.
struct TextRaster {
  std::mutex mutex;
  std::condition_variable drawn;
  TextLook wanted;  // what the label shows now
  TextLook held;    // what the image shows
  QImage image;
  bool queued = false;
};

// A label shows its text as an image, drawn ahead on a text thread: the first fonts take
// milliseconds to match and load, which the first paint of a window would otherwise spend.
class TextLabel : public QWidget {
 public:
  TextLabel() { setFocusPolicy(Qt::NoFocus); }

  const QString& Text() const { return text_; }
  void SetText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    update();
#if QT_CONFIG(accessibility)
    if (isVisible()) {  // a label being made tells nobody (the window's showing does)
      QAccessibleEvent e(this, QAccessible::NameChanged);
      QAccessible::updateAccessibility(&e);
    }
#endif
  }
  void SetFlags(int flags) {
    if (flags == flags_) return;
    flags_ = flags;
    update();
  }

  void Ahead() {
    if (!isEnabled()) return;  // greyed by the style as it paints
    TextLook wanted = Look();
    std::lock_guard guard(r_->mutex);
    r_->wanted = std::move(wanted);
    if (r_->queued || r_->held == r_->wanted) return;
    r_->queued = true;
    TextWorker().start([r = r_] {
      std::unique_lock lock(r->mutex);
      while (!(r->held == r->wanted)) {  // the label may change while its text is drawn
        TextLook look = r->wanted;
        lock.unlock();
        QImage img = DrawText(look);
        lock.lock();
        r->image = std::move(img);
        r->held = std::move(look);
      }
      r->queued = false;
      r->drawn.notify_all();
    });
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!isEnabled()) {
      QPainter p(this);
      QStyleOption opt;
      opt.initFrom(this);
      style()->drawItemText(&p, rect(), Flags(), opt.palette, false, text_, foregroundRole());
      return;
    }
    Ahead();
    std::unique_lock lock(r_->mutex);
    r_->drawn.wait(lock, [this] { return !r_->queued; });
    QPainter p(this);
    p.drawImage(QPoint(0, 0), r_->image);
  }
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    Ahead();
  }

 private:
  TextLook Look() const {
    QStyleOption opt;
    opt.initFrom(this);
    TextLook t;
    t.text = text_;
    t.font = font();
    t.flags = Flags();
    t.size = size();
    t.dpr = devicePixelRatioF();
    t.color = opt.palette.color(foregroundRole());
    return t;
  }
  // A text in a right-to-left script is laid out from the right and its alignment mirrored,
  // as the toolkit's label does.
  int Flags() const {
    const Qt::LayoutDirection dir = text_.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    return int(QStyle::visualAlignment(dir, Qt::Alignment(flags_))) |
           (dir == Qt::RightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
  }
  QString text_;
  int flags_ = 0;  // alignment and wrapping; the direction is the text's
  std::shared_ptr<TextRaster> r_ = std::make_shared<TextRaster>();
};

#if QT_CONFIG(accessibility)
// Screen readers read a label as static text.
class AccessibleTextLabel : public QAccessibleWidget {
 public:
  explicit AccessibleTextLabel(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      QString name = widget()->accessibleName();
      return name.isEmpty() ? static_cast<const TextLabel*>(widget())->Text() : name;
    }
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* AccessibleFor(const QString&, QObject* o) {
  if (auto* l = dynamic_cast<TextLabel*>(o)) return new AccessibleTextLabel(l);
  return nullptr;
}
#endif

// The reader's view of a widget is made (and kept) as soon as it is placed: the factory must
// be there before the first label is.
TextLabel* MakeTextLabel() {
#if QT_CONFIG(accessibility)
  static const bool accessible = (QAccessible::installFactory(AccessibleFor), true);
  (void)accessible;
#endif
  return new TextLabel;
}

}  // namespace

StaticText::StaticText(Parent parent, int left, int top, int width, int height,
                       const std::string& text)
    : Control(parent, MakeTextLabel(), left, top, width, height), text_(text) {
  Apply(false);
  // Set-up calls usually follow (font, alignment): draw ahead only what the label ends up as.
  auto* l = static_cast<TextLabel*>(impl_->widget);
  QTimer::singleShot(0, l, [l] { l->Ahead(); });
}

void StaticText::Apply(bool ahead) {
  auto* l = static_cast<TextLabel*>(impl_->widget);
  l->SetText(Lines(text_));
  l->setFont(MakeFont(style_));
  l->SetFlags(int(QAlign(align_) | Qt::AlignTop) | Qt::TextExpandTabs |
              (multiline_ ? int(Qt::TextWordWrap) : 0));
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, QC(style_.color));
  pal.setColor(QPalette::Window, QC(back_));
  l->setPalette(pal);
  l->setAutoFillBackground(!transparent_);
  if (ahead) l->Ahead();
}

void StaticText::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  auto* l = static_cast<TextLabel*>(impl_->widget);
  l->SetText(Lines(text_));
  l->Ahead();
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
void StaticText::SetBackColor(Color c) {
  back_ = c;
  transparent_ = false;
  Apply();
}
void StaticText::SetTransparent(bool on) {
  transparent_ = on;
  Apply();
}

StaticText* StaticText::Clone() const {
  StaticText* t = new StaticText(Where(), Left(), Top(), Width(), Height(), text_);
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
  State validate(QString& input, int&) const override {
    const int max = f_->MaxLength();
    if (max > 0 && input.size() > max && input.size() > length_) return Invalid;
    return Acceptable;
  }
  const TextField* f_;
  qsizetype length_ = 0;  // of the text before the change
};

class FieldWidget : public QLineEdit {
 public:
  TextField* f_ = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    std::string k = NormalizeKey(e->key(), int(e->modifiers()), S(e->text()));
    Window* w = f_->GetWindow();
    if (w->InputBlocked()) return;
    Dispatch d(w);
    if (!k.empty() && f_->KeyDown && Call(w, f_->KeyDown, k)) return;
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
    QLineEdit::focusInEvent(e);
    if (f_->GotFocus) Call(f_->GetWindow(), f_->GotFocus);
  }
  void focusOutEvent(QFocusEvent* e) override {
    QLineEdit::focusOutEvent(e);
    if (f_->LostFocus) Call(f_->GetWindow(), f_->LostFocus);
  }
};
}  // namespace

TextField::TextField(Parent parent, int left, int top, int width, int height,
                     const std::string& text)
    : Control(parent, new FieldWidget, left, top, width, height) {
  auto* e = static_cast<FieldWidget*>(impl_->widget);
  e->f_ = this;
  e->setMaxLength(32767);
  e->setValidator(new MaxLengthValidator(this, e));
  e->setText(Q(text));
  e->setFont(MakeFont(style_));
  QObject::connect(e, &QLineEdit::textChanged, [this] {
    if (TextChange) Call(window_, TextChange);
  });
}

std::string TextField::Text() const {
  return S(static_cast<QLineEdit*>(impl_->widget)->text());
}
void TextField::SetText(const std::string& text) {
  auto* e = static_cast<QLineEdit*>(impl_->widget);
  const QString q = Q(text);
  // The program's text counts as the length before the change: never refused.
  static_cast<MaxLengthValidator*>(const_cast<QValidator*>(e->validator()))->length_ = q.size();
  e->setText(q);
}
void TextField::SetMaxLength(int n) {
  maxLength_ = std::max(0, n);
}
void TextField::SetBorder(bool on) {
  static_cast<QLineEdit*>(impl_->widget)->setFrame(on);
}
void TextField::SetStyle(const TextStyle& s) {
  style_ = s;
  impl_->widget->setFont(MakeFont(s));
  SetTextColor(s.color);
}
void TextField::SetFont(const std::string& font, int size, bool bold, bool italic) {
  style_.font = font;
  style_.size = size;
  style_.bold = bold;
  style_.italic = italic;
  impl_->widget->setFont(MakeFont(style_));
}
void TextField::SetAlignment(Align a) {
  static_cast<QLineEdit*>(impl_->widget)->setAlignment(QAlign(a) | Qt::AlignVCenter);
}
void TextField::SetTextColor(Color c) {
  style_.color = c;
  QPalette pal = impl_->widget->palette();
  pal.setColor(QPalette::Text, QC(c));
  impl_->widget->setPalette(pal);
}
void TextField::SetBackColor(Color c) {
  QPalette pal = impl_->widget->palette();
  pal.setColor(QPalette::Base, QC(c));
  impl_->widget->setPalette(pal);
}
void TextField::SetReadOnly(bool on) {
  static_cast<QLineEdit*>(impl_->widget)->setReadOnly(on);
}
void TextField::SetFocus() {
  impl_->widget->setFocus(Qt::OtherFocusReason);
}
bool TextField::HasFocus() const {
  QWidget* top = impl_->widget->window();
  return top && top->focusWidget() == impl_->widget;
}
void TextField::SelectAll() {
  static_cast<QLineEdit*>(impl_->widget)->selectAll();
}
int TextField::SelStart() const {
  auto* e = static_cast<QLineEdit*>(impl_->widget);
  return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
}
int TextField::SelLength() const {
  return static_cast<int>(static_cast<QLineEdit*>(impl_->widget)->selectedText().size());
}

}  // namespace platform
