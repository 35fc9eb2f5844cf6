// The toolkit's own controls, kept quiet while the program fills or sets them.
#include "platform/ui/StandardControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

#include "platform/ui/Window.h"
#include "platform/ui/detail/Internal.h"

namespace platform {

// Puts the toolkit's buttons, check boxes, pop-up menus, list boxes and little arrows on Qt
// widgets, and passes what the user does to the program's handlers through Call with the control's
// window. Handlers are looked up when the event comes, so they may be set after construction or
// left empty. Calls from the program block the widget's signals while they change it, then decide
// themselves whether to run the handler. Row texts, the menu's index and the check value are kept
// beside the widget and must change in step with it, whereas a list's selection is read from the
// widget itself.
PushButton::PushButton(Parent parent, int left, int top, int width, int height,
                       const std::string& caption)
    : Control(parent, new QPushButton(Q(caption)), left, top, width, height), caption_(caption) {
  auto* b = static_cast<QPushButton*>(impl_->widget);
  // Without focus on click, an entry field being typed in keeps it.
  b->setFocusPolicy(Qt::NoFocus);
  // Keeps Qt from picking a default button by itself; SetDefault decides.
  b->setAutoDefault(false);
  QObject::connect(b, &QPushButton::clicked, [this] {
    if (!window_->InputBlocked() && Action) Call(window_, Action);
  });
}
void PushButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  static_cast<QPushButton*>(impl_->widget)->setText(Q(caption));
}
// Takes the font from the style but not its colour, unlike the check box.
void PushButton::SetStyle(const TextStyle& s) {
  impl_->widget->setFont(MakeFont(s));
}
// The window remembers one default button, so setting another replaces it. Turning this one off
// clears the entry just when it still points here; otherwise it would drop a button chosen later.
void PushButton::SetDefault(bool on) {
  if (on)
    window_->defaultButton_ = this;
  else if (window_->defaultButton_ == this)
    window_->defaultButton_ = nullptr;
  static_cast<QPushButton*>(impl_->widget)->setDefault(on);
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
// Reached from an entry field's Return and Escape, whose key handler has already returned if input
// is blocked. A button without an Action still counts as pushed and gives true.
bool PushButton::Push() {
  if (!enabled_ || !visible_) return false;
  if (Action) Call(window_, Action);
  return true;
}

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(Parent parent, int left, int top, int width, int height,
                   const std::string& caption, bool value)
    : Control(parent, new QCheckBox(Q(caption)), left, top, width, height),
      caption_(caption),
      value_(value) {
  auto* c = static_cast<QCheckBox*>(impl_->widget);
  c->setFocusPolicy(Qt::NoFocus);
  c->setChecked(value);
  // Qt sends clicked for a click but not for setChecked, and the box has already flipped by then.
  // The value is stored before the call so that the handler reads the new one.
  QObject::connect(c, &QCheckBox::clicked, [this](bool on) {
    if (on == value_) return;
    value_ = on;
    if (Action) Call(window_, Action);
  });
}
void CheckBox::SetCaption(const std::string& caption) {
  caption_ = caption;
  static_cast<QCheckBox*>(impl_->widget)->setText(Q(caption));
}
void CheckBox::SetStyle(const TextStyle& s) {
  impl_->widget->setFont(MakeFont(s));
  QPalette pal = impl_->widget->palette();
  pal.setColor(QPalette::WindowText, QC(s.color));
  impl_->widget->setPalette(pal);
}
void CheckBox::SetValue(bool on, bool raise) {
  {
    // The block ends with this scope, before Action runs, so signals work normally inside the
    // handler.
    QSignalBlocker b(impl_->widget);
    static_cast<QCheckBox*>(impl_->widget)->setChecked(on);
  }
  if (on == value_) return;
  value_ = on;
  if (raise && Action) Call(window_, Action);
}

// ---------------------------------------------------------------- PopupMenu

PopupMenu::PopupMenu(Parent parent, int left, int top, int width, int height)
    : Control(parent, new QComboBox, left, top, width, height) {
  auto* c = static_cast<QComboBox*>(impl_->widget);
  c->setFocusPolicy(Qt::NoFocus);
  // Qt sends activated even when the user picks the row already shown; the comparison keeps that
  // from counting as a change.
  QObject::connect(c, &QComboBox::activated, [this](int i) {
    if (i == index_) return;
    index_ = i;
    if (Change) Call(window_, Change);
  });
}
void PopupMenu::AddRow(const std::string& text) {
  auto* c = static_cast<QComboBox*>(impl_->widget);
  QSignalBlocker b(c);
  rows_.push_back(text);
  c->addItem(Q(text));
  // Qt selects the first row added to an empty combo box. Setting the index again puts it back to
  // -1, so adding rows never selects one.
  c->setCurrentIndex(index_);
}
void PopupMenu::AddRows(const std::vector<std::string>& texts) {
  auto* c = static_cast<QComboBox*>(impl_->widget);
  QSignalBlocker b(c);
  QStringList list;
  list.reserve(static_cast<qsizetype>(texts.size()));
  for (const auto& t : texts) list.append(Q(t));
  rows_.insert(rows_.end(), texts.begin(), texts.end());
  c->addItems(list);
  c->setCurrentIndex(index_);
}
// Ignores a row out of range. The selection stays on the same text: with index 2, removing row 0
// gives 1, and removing row 2 gives -1. Change is not raised, even when the selected row goes.
void PopupMenu::RemoveRow(int row) {
  if (row < 0 || row >= ListCount()) return;
  auto* c = static_cast<QComboBox*>(impl_->widget);
  QSignalBlocker b(c);
  rows_.erase(rows_.begin() + row);
  c->removeItem(row);
  if (index_ == row)
    index_ = -1;
  else if (index_ > row)
    --index_;
  // Overrides the neighbour Qt would select after losing its current row.
  c->setCurrentIndex(index_);
}
void PopupMenu::DeleteAllRows() {
  auto* c = static_cast<QComboBox*>(impl_->widget);
  QSignalBlocker b(c);
  rows_.clear();
  c->clear();
  index_ = -1;
}
std::string PopupMenu::List(int row) const {
  return row >= 0 && row < ListCount() ? rows_[row] : std::string();
}
// A row out of range means no selection: with three rows, 3 becomes -1. The index is stored before
// Change runs, so the handler sees the new row.
void PopupMenu::SetListIndex(int row, bool raise) {
  if (row < -1 || row >= ListCount()) row = -1;
  {
    QSignalBlocker b(impl_->widget);
    static_cast<QComboBox*>(impl_->widget)->setCurrentIndex(row);
  }
  if (row == index_) return;
  index_ = row;
  if (raise && Change) Call(window_, Change);
}
void PopupMenu::SetStyle(const TextStyle& s) {
  impl_->widget->setFont(MakeFont(s));
}

// ---------------------------------------------------------------- ListBox

ListBox::ListBox(Parent parent, int left, int top, int width, int height, bool multiple)
    : Control(parent, new QListWidget, left, top, width, height), multiple_(multiple) {
  auto* l = static_cast<QListWidget*>(impl_->widget);
  l->setFocusPolicy(Qt::NoFocus);
  // A plain click selects one row alone; Ctrl-click toggles a row, Shift-click a range.
  l->setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection
                               : QAbstractItemView::SingleSelection);
  // Fires for the user's selections; the methods below block it and raise Change themselves, at
  // most once a call.
  QObject::connect(l, &QListWidget::itemSelectionChanged, [this] {
    if (Change) Call(window_, Change);
  });
  QObject::connect(l, &QListWidget::itemDoubleClicked, [this] {
    if (DoubleClick) Call(window_, DoubleClick);
  });
}
void ListBox::AddRow(const std::string& text) {
  QSignalBlocker b(impl_->widget);
  rows_.push_back(text);
  static_cast<QListWidget*>(impl_->widget)->addItem(Q(text));
}
// Selected rows go with the rest and no Change is raised.
void ListBox::DeleteAllRows() {
  QSignalBlocker b(impl_->widget);
  rows_.clear();
  static_cast<QListWidget*>(impl_->widget)->clear();
}
std::string ListBox::List(int row) const {
  return row >= 0 && row < ListCount() ? rows_[row] : std::string();
}
// Asks the widget row by row from the top, so the cost grows with the number of rows.
int ListBox::ListIndex() const {
  for (int r = 0; r < ListCount(); ++r)
    if (Selected(r)) return r;
  return -1;
}
// Leaves the given row selected alone, or nothing when it is out of range. Comparing the first
// selected row is not enough with multiple selection: if rows 0 and 2 are selected and row 0 is
// asked for, the first row stays 0 but row 2 is cleared, which the changed flag catches.
void ListBox::SetListIndex(int row, bool raise) {
  const int before = ListIndex();
  auto* l = static_cast<QListWidget*>(impl_->widget);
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
    // NoUpdate moves the current row without touching the selection just made.
    if (row >= 0 && row < ListCount()) l->setCurrentRow(row, QItemSelectionModel::NoUpdate);
  }
  if ((changed || before != row) && raise && Change) Call(window_, Change);
}
bool ListBox::Selected(int row) const {
  auto* l = static_cast<QListWidget*>(impl_->widget);
  return row >= 0 && row < ListCount() && l->item(row)->isSelected();
}
void ListBox::SetSelected(int row, bool on, bool raise) {
  if (row < 0 || row >= ListCount()) return;
  // Single selection goes through SetListIndex, which clears the old row. Turning off a row that
  // isn't selected does nothing, so the selected one stays.
  if (!multiple_) {
    if (on)
      SetListIndex(row, raise);
    else if (Selected(row))
      SetListIndex(-1, raise);
    return;
  }
  auto* l = static_cast<QListWidget*>(impl_->widget);
  if (l->item(row)->isSelected() == on) return;
  {
    QSignalBlocker b(l);
    l->item(row)->setSelected(on);
  }
  if (raise && Change) Call(window_, Change);
}
void ListBox::ScrollTo(int row) {
  auto* l = static_cast<QListWidget*>(impl_->widget);
  if (row >= 0 && row < ListCount())
    l->scrollToItem(l->item(row), QAbstractItemView::PositionAtTop);
}
void ListBox::SetStyle(const TextStyle& s) {
  impl_->widget->setFont(MakeFont(s));
}

// ---------------------------------------------------------------- LittleArrows

namespace {
class ArrowsWidget : public QWidget {
 public:
  LittleArrows* a_ = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in, so that the one-pixel outline falls on pixel centres and isn't cut off at
    // the edge.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QColor(90, 90, 90));
    p.setBrush(QColor(240, 240, 240));
    p.drawRoundedRect(r, 3, 3);
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    p.setBrush(isEnabled() ? QColor(30, 30, 30) : QColor(160, 160, 160));
    p.setPen(Qt::NoPen);
    // Here h is half the height, and the arrow width is capped by it so that wide, low controls
    // keep their proportions. At 13 by 23, h is 11 and w is 7.2; the up arrow goes from y 3.25 to
    // 8.75 and the down arrow from 14.25 to 19.75.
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
    // Acts on the press, not the release, and splits at the drawn middle line: at height 23, y 11
    // is up and 11.5 is down. Qt also sends the second press of a double click here by default, so
    // quick clicks all count.
    a_->Press(e->position().y() < height() / 2.0);
    e->accept();
  }
};
}  // namespace

LittleArrows::LittleArrows(Parent parent, int left, int top, int width, int height)
    : Control(parent, new ArrowsWidget, left, top, width, height) {
  static_cast<ArrowsWidget*>(impl_->widget)->a_ = this;
}

// Shared by mouse and program, so both obey the same checks, blocked input included. An arrow
// without a handler does nothing.
void LittleArrows::Press(bool up) {
  if (!enabled_ || !visible_ || window_->InputBlocked()) return;
  if (up && Up) Call(window_, Up);
  if (!up && Down) Call(window_, Down);
}

}  // namespace platform
