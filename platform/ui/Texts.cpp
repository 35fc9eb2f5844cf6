// Static texts on labels, entry fields on line edits.
#include "platform/ui/Texts.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

#include <algorithm>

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

}  // namespace

StaticText::StaticText(Parent parent, int left, int top, int width, int height,
                       const std::string& text)
    : Control(parent, new QLabel, left, top, width, height), text_(text) {
  Apply();
}

void StaticText::Apply() {
  auto* l = static_cast<QLabel*>(widget_);
  l->setTextFormat(Qt::PlainText);
  l->setText(Lines(text_));
  l->setFont(MakeFont(style_));
  l->setAlignment(QAlign(align_) | Qt::AlignTop);
  l->setWordWrap(multiline_);
  l->setContentsMargins(0, 0, 0, 0);
  l->setIndent(0);
  l->setMargin(0);
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, QC(style_.color));
  pal.setColor(QPalette::Window, QC(back_));
  l->setPalette(pal);
  l->setAutoFillBackground(!transparent_);
}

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
  auto* e = static_cast<FieldWidget*>(widget_);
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
  return S(static_cast<QLineEdit*>(widget_)->text());
}
void TextField::SetText(const std::string& text) {
  auto* e = static_cast<QLineEdit*>(widget_);
  const QString q = Q(text);
  // The program's text counts as the length before the change: never refused.
  static_cast<MaxLengthValidator*>(const_cast<QValidator*>(e->validator()))->length_ = q.size();
  e->setText(q);
}
void TextField::SetMaxLength(int n) {
  maxLength_ = std::max(0, n);
}
void TextField::SetBorder(bool on) {
  static_cast<QLineEdit*>(widget_)->setFrame(on);
}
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
bool TextField::HasFocus() const {
  QWidget* top = widget_->window();
  return top && top->focusWidget() == widget_;
}
void TextField::SelectAll() {
  static_cast<QLineEdit*>(widget_)->selectAll();
}
int TextField::SelStart() const {
  auto* e = static_cast<QLineEdit*>(widget_);
  return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
}
int TextField::SelLength() const {
  return static_cast<int>(static_cast<QLineEdit*>(widget_)->selectedText().size());
}

}  // namespace platform
