// The UI test harness: virtual clock, dialog script, synthetic input and grabs.
#include "tests/support/ui/UiTest.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <algorithm>

#include "platform/base/Clock.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/detail/Toolkit.h"

namespace tqtest {

using platform::Control;
using platform::Window;

// ---------------------------------------------------------------- VirtualClock

VirtualClock::VirtualClock() {
  platform::SetTimerScheduler(this);
  platform::SetClockSource([this] { return now_; });
}

VirtualClock::~VirtualClock() {
  platform::SetTimerScheduler(nullptr);
  platform::SetClockSource({});
  // The timers still armed are told to Rehome only once the real scheduler and clock are back.
  // They are walked in a copy, so armed_ may change meanwhile.
  std::vector<platform::Timer*> left = armed_;
  armed_.clear();
  for (platform::Timer* t : left) t->Rehome();
}

void VirtualClock::Arm(platform::Timer* t) {
  // A timer armed twice keeps one entry, so it fires once and RunningTimers counts it once.
  if (std::find(armed_.begin(), armed_.end(), t) == armed_.end()) armed_.push_back(t);
}

void VirtualClock::Disarm(platform::Timer* t) {
  std::erase(armed_, t);
}

std::int64_t VirtualClock::NextDue() const {
  // -1 stands for "none yet" and is also the answer when no timer is armed.
  std::int64_t best = -1;
  for (platform::Timer* t : armed_)
    if (best < 0 || t->DueMs() < best) best = t->DueMs();
  return best;
}

void VirtualClock::Advance(std::int64_t ms) {
  // A negative ms counts as 0, which fires only what is due already.
  const std::int64_t target = now_ + std::max<std::int64_t>(0, ms);
  int sameTime = 0;
  std::int64_t last = -1;
  for (;;) {
    platform::Timer* next = nullptr;
    // The search starts afresh each round because Fire may arm or disarm timers. Advance(100) from
    // 0 with a timer due at 30 fires it at 30; if that arms another for 60, it fires in the same
    // call.
    for (platform::Timer* t : armed_) {
      if (t->DueMs() > target) continue;
      if (!next || t->DueMs() < next->DueMs() ||
          (t->DueMs() == next->DueMs() && t->Order() < next->Order()))
        next = t;
    }
    if (!next) break;
    // An overdue timer fires at the present time; the clock is not set back to its due time.
    now_ = std::max(now_, next->DueMs());
    sameTime = now_ == last ? sameTime + 1 : 0;
    last = now_;
    if (sameTime > 100000) break;  // a zero-period timer re-arming itself for ever
    // Taken off the list before it fires, so that it can arm itself again from its handler. The
    // pointer is not used after Fire.
    std::erase(armed_, next);
    next->Fire();
  }
  // Time reaches the full target even when the last timer was due earlier or none was.
  now_ = target;
  platform::ProcessEvents();
}

std::int64_t VirtualClock::RunUntilIdle(std::int64_t limitMs) {
  const std::int64_t start = now_;
  while (!armed_.empty() && now_ - start < limitMs) {
    std::int64_t due = NextDue();
    // Goes from one due time to the next, cut to what the limit leaves. With a limit of 1000, 900
    // passed and the next timer due in 300, it advances 100 and the loop ends. An overdue timer
    // gives a step of 0.
    Advance(std::min(std::max<std::int64_t>(due - now_, 0), limitMs - (now_ - start)));
  }
  return now_ - start;
}

// ---------------------------------------------------------------- DialogResponder

DialogResponder::DialogResponder() {
  // The responder holds this object's address, so the destructor has to take it out again.
  platform::SetDialogResponder([this](Window& w) {
    titles_.push_back(w.Title());
    if (steps_.empty()) {
      ++unanswered_;
      // Closed here because no step will do it; the title has been recorded all the same.
      w.Close();
      return;
    }
    auto step = std::move(steps_.front());
    // The step leaves the queue before it runs, so a dialog opened within it takes the following
    // step, and it may add steps with Next.
    steps_.erase(steps_.begin());
    step(w);
  });
}

DialogResponder::~DialogResponder() {
  platform::SetDialogResponder(nullptr);
}

void DialogResponder::Next(std::function<void(Window&)> step) {
  steps_.push_back(std::move(step));
}

// ---------------------------------------------------------------- mouse

namespace {

// A QPointer turns null when its widget is deleted. A press that closes its own window thus makes
// Release and DragTo return false instead of reaching a dead widget.
QPointer<QWidget> g_pressed;         // the widget the press went to (it gets the release)
QPointer<QWidget> g_pressedContent;  // the content area of its window
QPoint g_origin;                     // content point of the pressed frame's (0, 0)

void SendMouse(QWidget* w, QEvent::Type type, QPointF local, Qt::MouseButtons buttons) {
  QPointF global = w->mapToGlobal(local);
  // Qt wants the button that changed, which is none for a move, apart from the buttons still down
  // after the event: left for a press or drag, none for a release.
  Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent e(type, local, local, global, button, buttons,
                Qt::KeyboardModifiers(platform::HeldModifiers()));
  QApplication::sendEvent(w, &e);
}

QWidget* TargetAt(Window& w, int x, int y) {
  QWidget* content = platform::Toolkit::ContentWidget(w);
  QWidget* t = content->childAt(x, y);
  // childAt gives null where no child lies, and the content area itself then takes the input.
  return t ? t : content;
}

// The button goes down on whatever lies on top at a content point, as a real press does.
bool PressContent(Window& w, QPoint p, QPoint origin) {
  if (w.InputBlocked()) return false;
  QWidget* t = TargetAt(w, p.x(), p.y());
  // The press is recorded before it is sent, since its handler may delete the widget or release
  // the button.
  g_pressed = t;
  g_pressedContent = platform::Toolkit::ContentWidget(w);
  g_origin = origin;
  SendMouse(t, QEvent::MouseButtonPress, t->mapFrom(platform::Toolkit::ContentWidget(w), p),
            Qt::LeftButton);
  return true;
}

QPointF LocalOfPressed(int x, int y) {
  // The widget hit may be a part inside the control, so the point goes through content
  // coordinates. With the origin at (10, 20) and the widget's corner at (12, 22), point (5, 5) is
  // content (15, 25) and local (3, 3). Callers check both pointers first.
  return g_pressed->mapFrom(g_pressedContent, g_origin + QPoint(x, y));
}

}  // namespace

bool Press(Control& c, int x, int y) {
  // The control only supplies the offset: whatever lies on top at that point gets the press, even
  // another control.
  return PressContent(*c.GetWindow(), QPoint(c.Left() + x, c.Top() + y), QPoint(c.Left(), c.Top()));
}

bool Release(int x, int y) {
  if (!g_pressed || !g_pressedContent) return false;
  QPointer<QWidget> w = g_pressed;
  QPointF local = LocalOfPressed(x, y);
  // Cleared before sending, so one press gets one release, even if the handler calls Release. The
  // local point had to be worked out before this.
  g_pressed = nullptr;
  SendMouse(w, QEvent::MouseButtonRelease, local, Qt::NoButton);
  platform::ProcessEvents();
  return true;
}

bool Click(Control& c, int x, int y) {
  // No release follows a dropped press. The result is also false when the press deleted its
  // widget.
  return Press(c, x, y) && Release(x, y);
}

bool Click(Control& c) {
  return Click(c, c.Width() / 2, c.Height() / 2);
}

bool PressAt(Window& w, int x, int y) {
  QWidget* t = TargetAt(w, x, y);
  // The origin is the corner of the widget hit, so later points for Release and DragTo count from
  // there.
  return PressContent(w, QPoint(x, y), t->mapTo(platform::Toolkit::ContentWidget(w), QPoint(0, 0)));
}

bool ReleaseAt(Window& w, int x, int y) {
  if (!g_pressed || !g_pressedContent) return false;
  // Release adds the origin back. With the origin at (40, 40), content point (55, 62) is passed on
  // as (15, 22).
  return Release(x - g_origin.x(), y - g_origin.y());
}

bool ClickAt(Window& w, int x, int y) {
  return PressAt(w, x, y) && ReleaseAt(w, x, y);
}

bool DragTo(int x, int y) {
  if (!g_pressed || !g_pressedContent) return false;
  // The press stays recorded, so several drags may follow before the release.
  SendMouse(g_pressed, QEvent::MouseMove, LocalOfPressed(x, y), Qt::LeftButton);
  return true;
}

bool ClickRow(platform::ListBox& l, int row, int modifiers) {
  auto* view = static_cast<QListWidget*>(platform::Toolkit::Widget(l));
  if (row < 0 || row >= view->count()) return false;
  // Scrolling comes before the rectangle is read, as the row's place depends on the scroll
  // position.
  l.ScrollTo(row);
  // Item rectangles count from the viewport, while Click wants the point from the list widget's
  // own corner.
  const QPoint p = view->viewport()->mapTo(view, view->visualItemRect(view->item(row)).center());
  const int before = platform::HeldModifiers();
  // SendMouse reads the held modifiers for its events, so they are set around the click and put
  // back whether or not it was dropped.
  platform::SetModifiersHeld(modifiers);
  const bool clicked = Click(l, p.x(), p.y());
  platform::SetModifiersHeld(before);
  return clicked;
}

void Enter(Control& c) {
  QPointF local(c.Width() / 2.0, c.Height() / 2.0);
  // Sent straight to the control's widget: unlike a press, it is not dropped when the window is
  // blocked.
  QEnterEvent e(local, local, platform::Toolkit::Widget(c)->mapToGlobal(local));
  QApplication::sendEvent(platform::Toolkit::Widget(c), &e);
}

void Leave(Control& c) {
  QEvent e(QEvent::Leave);
  QApplication::sendEvent(platform::Toolkit::Widget(c), &e);
}

// ---------------------------------------------------------------- keyboard

namespace {

// Control with a letter types the control character, as an X11 key event carries it.
QString RealText(int key, int mods, const QString& text) {
  // Control+C gives 3 (C is the third letter), so A to Z become 1 to 26; other keys keep their
  // text.
  if ((mods & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
    return QString(QChar(key - Qt::Key_A + 1));
  return text;
}

QWidget* KeyTarget(Window& w) {
  QWidget* top = platform::Toolkit::TopWidget(w);
  // With no focus widget in the window, the key goes to the top widget itself.
  return top->focusWidget() ? top->focusWidget() : top;
}

bool SendKey(Window& w, int key, int mods, const QString& typed) {
  if (w.InputBlocked()) return false;
  const QString text = RealText(key, mods, typed);
  const int before = platform::HeldModifiers();
  // The keypad bit says where the key sits and is no key held down, so only the event carries it.
  platform::SetModifiersHeld(mods & ~Qt::KeypadModifier);  // held while the key is handled
  auto m = Qt::KeyboardModifiers(mods);
  QKeyEvent press(QEvent::KeyPress, key, m, text);
  QApplication::sendEvent(KeyTarget(w), &press);
  QKeyEvent release(QEvent::KeyRelease, key, m, text);
  // The target is looked up again, because the press may have moved the focus.
  QApplication::sendEvent(KeyTarget(w), &release);
  platform::SetModifiersHeld(before);
  platform::ProcessEvents();
  return true;
}

}  // namespace

bool TypeChar(Window& w, const std::string& ch, int modifiers) {
  QString text = QString::fromUtf8(ch.data(), qsizetype(ch.size()));
  // Stays 0 for text that is not a single UTF-16 unit; such text travels in the event without a
  // key code.
  int key = 0;
  if (text.size() == 1) {
    const QChar c = text.at(0);
    const platform::ToolkitKey named =
        c.unicode() < 0x80 ? platform::ToolkitKeyOf(char(c.unicode())) : platform::ToolkitKey{};
    // The platform's key table goes first, so characters that stand for keys such as Return are
    // sent as those keys, with the text the table gives or none.
    if (named.qtKey) {
      if (named.keypad) modifiers |= platform::mod::Keypad;
      return SendKey(w, named.qtKey, modifiers,
                     named.text ? QString(QChar(named.text)) : QString());
    }
    // Qt numbers letter keys by their capitals: "a" is sent as key 0x41 with the text "a".
    key = c.isLetter() && c.unicode() < 0x80 ? c.toUpper().unicode() : c.unicode();
  }
  return SendKey(w, key, modifiers, text);
}

bool TypeKey(Window& w, char code, int modifiers) {
  return TypeChar(w, std::string(1, code), modifiers);
}

bool TypeText(Window& w, const std::string& text) {
  QString q = QString::fromUtf8(text.data(), qsizetype(text.size()));
  for (QChar c : q)
    if (!TypeChar(w, QString(c).toUtf8().toStdString())) return false;
  return true;
}

bool SendKeyEvent(Window& w, bool press, int qtKey, int modifiers, const std::string& text,
                  unsigned scanCode) {
  if (w.InputBlocked()) return false;
  if (press) {  // a real press first asks whether a shortcut wants it
    QKeyEvent o(QEvent::ShortcutOverride, qtKey, Qt::KeyboardModifiers(modifiers), scanCode, 0, 0,
                RealText(qtKey, modifiers, QString::fromStdString(text)));
    QApplication::sendEvent(KeyTarget(w), &o);
  }
  // The zeros are Qt's native virtual key and native modifiers, left unset. True means the event
  // was sent, not that a widget used it.
  QKeyEvent e(press ? QEvent::KeyPress : QEvent::KeyRelease, qtKey,
              Qt::KeyboardModifiers(modifiers), scanCode, 0, 0,
              RealText(qtKey, modifiers, QString::fromStdString(text)));
  QApplication::sendEvent(KeyTarget(w), &e);
  platform::ProcessEvents();
  return true;
}

bool TypeShortcut(Window& w, const std::string& shortcut) {
  QString s = QString::fromStdString(shortcut);
  // Qt's portable text knows neither "Cmd" nor "Option". "Cmd+P" is read as "Ctrl+P" and sent as
  // key P with Control, for which RealText gives character 16.
  s.replace("Cmd", "Ctrl");
  s.replace("Option", "Alt");
  QKeySequence seq = QKeySequence::fromString(s, QKeySequence::PortableText);
  if (seq.isEmpty()) return false;
  // Only the first key combination of a sequence is typed.
  QKeyCombination c = seq[0];
  return SendKey(w, c.key(), int(c.keyboardModifiers()), {});
}

// ---------------------------------------------------------------- menus

bool ChooseMenu(platform::MenuItem& item) {
  for (Window* w : Window::AllWindows()) {
    platform::MenuBar* bar = w->GetMenuBar();
    if (!bar) continue;
    auto all = bar->AllItems();
    // The owning window is found by the item's address in its menu bar.
    if (std::find(all.begin(), all.end(), &item) == all.end()) continue;
    if (w->InputBlocked()) return false;
    // Runs before Choose, so that the item's enabled state fits the moment.
    w->Event_EnableMenuItems();
    bool acted = item.Choose();
    platform::ProcessEvents();
    return acted;
  }
  // Reached when the item is in no open window's bar: it is chosen directly, with no blocking
  // check and no enabling step.
  bool acted = item.Choose();
  platform::ProcessEvents();
  return acted;
}

// ---------------------------------------------------------------- grabs

namespace {
void Settle(Window& w) {
  QWidget* top = platform::Toolkit::TopWidget(w);
  // A window not shown yet may not have been laid out, so the layout and style are brought up to
  // date first and only then is the preferred size taken. A visible window keeps its size.
  if (QLayout* l = top->layout()) l->activate();
  top->ensurePolished();
  if (!top->isVisible()) top->resize(top->sizeHint());
}
}  // namespace

bool GrabWindowToPng(Window& w, const std::string& path, bool contentOnly) {
  Settle(w);
  QPixmap pm = contentOnly ? platform::Toolkit::ContentWidget(w)->grab()
                           : platform::Toolkit::TopWidget(w)->grab();
  return pm.save(QString::fromStdString(path), "PNG");
}

bool GrabMessageBoxToPng(const std::function<void()>& show, const std::string& path) {
  bool grabbed = false;
  // Without a responder MsgBox opens a real box, which waits in its own event loop; the timer
  // below fires inside that loop while show() has not returned.
  platform::SetMessageResponder({});
  QTimer poll;
  poll.setInterval(50);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box || !box->isVisible()) continue;
      // Polling ends with the first visible box, so show should raise just one: a second gets no
      // answer from here.
      poll.stop();
      grabbed = box->grab().save(QString::fromStdString(path), "PNG");
      if (QPushButton* b = box->defaultButton())
        b->click();
      else
        box->accept();
      return;
    }
  });
  poll.start();
  show();
  return grabbed;
}

bool GrabMessageBoxToPng(const platform::MsgBoxRequest& r, const std::string& path) {
  return GrabMessageBoxToPng([&] { platform::MsgBox(r.text, r.flags, r.title); }, path);
}

platform::Color PixelAt(Window& w, int x, int y) {
  Settle(w);
  // Only the one pixel is grabbed, so it sits at (0, 0) of the image whatever x and y are.
  QImage img = platform::Toolkit::ContentWidget(w)->grab(QRect(x, y, 1, 1)).toImage();
  QColor c = img.pixelColor(0, 0);
  return platform::RGB(c.red(), c.green(), c.blue());
}

int TopLevelWidth(Window& w) {
  Settle(w);
  return platform::Toolkit::TopWidget(w)->width();
}
int TopLevelHeight(Window& w) {
  Settle(w);
  return platform::Toolkit::TopWidget(w)->height();
}
int MenuBarHeight(Window& w) {
  Settle(w);
  // The content area starts right below the menu bar, so its top edge is the bar's height.
  return platform::Toolkit::ContentWidget(w)->y();
}

// ---------------------------------------------------------------- browser, reset

URLRecorder::URLRecorder() {
  platform::SetURLOpener([this](const std::string& u) {
    // Recorded before fail is looked at, so addresses that could not be opened are in urls too.
    urls.push_back(u);
    return !fail;
  });
}
URLRecorder::~URLRecorder() {
  platform::SetURLOpener({});
}

std::string ProgramPageLocation(const std::string& address) {
  return platform::PageLocation(address, platform::ApplicationFolder() + "/..");
}

void ResetUi() {
  // The press is forgotten before the windows go, so a later Release without a new press returns
  // false.
  g_pressed = nullptr;
  platform::DestroyAllWindows();
  platform::KeptMenuBar::ForgetAll();
  platform::ClearKeyState();
  platform::ProcessEvents();
}

}  // namespace tqtest
