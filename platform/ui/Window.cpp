// Windows: a top-level widget holding an optional menu bar above a fixed-size content area;
// showing, hiding and closing, and the window's properties.
#include "platform/ui/Window.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/ui/Application.h"
#include "platform/ui/Control.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Menu.h"
#include "platform/ui/StandardControls.h"
#include "platform/ui/Timer.h"
#include "platform/ui/detail/Internal.h"
#include "platform/ui/detail/WindowImpl.h"

namespace platform {

namespace {

// A Window drives a TopLevel widget whose layout stacks the menu bar over a ContentArea. Show runs
// the open event once and moves the window to the end of the front list, where the frontmost
// stands; InputBlocked reads that list from the end. Close marks and hides the window and puts it
// in the graveyard, since handlers of it may still be running. A Dispatch held around an event
// counts those handlers and tells afterwards whether the window still exists.
DialogResponder g_responder;

bool IsDialogKind(WindowKind k) {
  return k == WindowKind::ModalDialog || k == WindowKind::MovableModal;
}

}  // namespace

ContentArea::ContentArea(Window* owner, QWidget* parent) : QWidget(parent), owner_(owner) {
  setFocusPolicy(Qt::NoFocus);
}

void ContentArea::paintEvent(QPaintEvent*) {
  if (!owner_->HasBackColor()) return;
  QPainter p(this);
  p.fillRect(rect(), QC(owner_->BackColor()));
}

void TopLevel::closeEvent(QCloseEvent* e) {
  if (allowClose_)
    e->accept();
  else
    e->ignore();  // no close box: a window manager's request is refused
}

void TopLevel::keyPressEvent(QKeyEvent* e) {
  std::string k = NormalizeKey(e->key(), int(e->modifiers()), S(e->text()));
  if (k.empty() || owner_->InputBlocked()) {
    e->ignore();
    return;
  }
  e->setAccepted(owner_->DeliverKey(k));
}

void TopLevel::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
    auto& f = FrontWindowList();
    // Activation reorders the list but adds nothing to it: Show puts a window in, Hide takes it
    // out.
    if (std::find(f.begin(), f.end(), owner_) != f.end()) {
      std::erase(f, owner_);
      f.push_back(owner_);
    }
    Dispatch d(owner_);
    owner_->Event_Activate();
  }
  QWidget::changeEvent(e);
}

Window* WindowOf(QWidget* w) {
  if (!w) return nullptr;
  auto* top = dynamic_cast<TopLevel*>(w->window());
  return top ? top->owner_ : nullptr;
}

// CustomizeWindowHint drops the default title bar buttons, so the close box stays away unless
// asked for. The minimize button applies to documents alone.
static Qt::WindowFlags FlagsFor(WindowKind kind, bool minimize) {
  Qt::WindowFlags f;
  switch (kind) {
    case WindowKind::Document:
      f = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
      if (minimize) f |= Qt::WindowMinimizeButtonHint;
      break;
    case WindowKind::PlainBox:
      f = Qt::Window | Qt::FramelessWindowHint;
      break;
    case WindowKind::ModalDialog:
    case WindowKind::MovableModal:
      f = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
      break;
  }
  return f;
}

Window::Window(int width, int height, WindowKind kind, const std::string& title)
    : impl_(std::make_unique<Impl>()),
      kind_(kind),
      width_(width),
      height_(height),
      title_(title),
      backColor_(255, 255, 255) {
  SetupPlatform();
  visibleAtOpen_ = !IsDialogKind(kind);
  impl_->top = new TopLevel(this, FlagsFor(kind, false));
  impl_->top->setWindowTitle(Q(title));
  impl_->top->setAttribute(Qt::WA_DeleteOnClose, false);
  if (IsDialogKind(kind)) impl_->top->setWindowModality(Qt::ApplicationModal);
  impl_->layout = new QVBoxLayout(impl_->top);
  impl_->layout->setContentsMargins(0, 0, 0, 0);
  impl_->layout->setSpacing(0);
  // The top-level follows the layout's size hint, so a new content size or menu bar resizes the
  // window without a call of its own.
  impl_->layout->setSizeConstraint(QLayout::SetFixedSize);
  impl_->content = new ContentArea(this, impl_->top);
  impl_->content->setFixedSize(width, height);
  impl_->layout->addWidget(impl_->content);
  AllWindowList().push_back(this);
}

Window::~Window() {
  *alive_ = false;
  for (Timer* t : std::vector<Timer*>(timers_)) t->SetMode(Timer::Off);
  // Controls and timers still registered were made with new: the window owns them.
  while (!controls_.empty()) delete controls_.back();
  while (!timers_.empty()) delete timers_.back();
  ReturnSharedMenuBar();
  menuBar_.reset();
  std::erase(AllWindowList(), this);
  std::erase(FrontWindowList(), this);
  std::erase(Graveyard(), this);
  ImplicitRegistry::Remove(this);
  // A ShowModal still waiting on this window is let go. It learns from its Dispatch that the
  // window is gone and then leaves impl_ alone.
  if (impl_->loop) impl_->loop->quit();
  delete impl_->top;
}

void Window::RunOpen() {
  if (opened_) return;
  // Set before the event, so an Event_Open that calls Show does not run itself again.
  opened_ = true;
  Dispatch d(this);
  Event_Open();
}

void Window::Show() {
  if (closed_) return;
  RunOpen();
  // Event_Open may have closed the window.
  if (closed_) return;
  QWidget* top = impl_->top;
  // Centres once, and not after MoveTo, which sets placed too. On a free area of 1920 by 1040 at
  // the origin the centre is (959, 519), so a 600 by 400 window goes to (659, 319).
  if (!impl_->placed) {
    impl_->placed = true;
    impl_->layout->activate();
    if (QScreen* s = QGuiApplication::primaryScreen()) {
      QRect g = s->availableGeometry();
      QSize sz = top->sizeHint();
      top->move(g.center() - QPoint(sz.width() / 2, sz.height() / 2));
    }
  }
  top->show();
  if (QGuiApplication::platformName() != "offscreen") {
    top->raise();
    top->activateWindow();
  }
  std::erase(FrontWindowList(), this);
  FrontWindowList().push_back(this);
}

void Window::ShowNow() {
  Show();
  if (closed_ || !Visible()) return;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                  QEventLoop::X11ExcludeTimers);
}

void Window::ShowModal() {
  if (closed_) return;
  // Held for the whole modal run: a Close from inside the loop leaves the count above zero, so
  // FlushGraveyard keeps the window until ShowModal is done.
  Dispatch d(this);
  Show();
  // Event_Open may have closed or hidden the window, and a loop started then would have missed its
  // quit. Alive comes first because the other two tests read the window.
  if (!d.Alive() || closed_ || !Visible()) return;
  if (g_responder) {
    // A copy, so that the responder may install another one while it runs.
    DialogResponder r = g_responder;
    r(*this);
    if (d.Alive() && !closed_ && Visible()) Hide();
  } else {
    QEventLoop loop;
    impl_->loop = &loop;
    loop.exec();
    if (d.Alive()) impl_->loop = nullptr;  // the loop ends also when the window is deleted
  }
}

void Window::Hide() {
  impl_->top->hide();
  std::erase(FrontWindowList(), this);
  if (impl_->loop) impl_->loop->quit();
}

void Window::Close() {
  if (closed_) return;
  // Set first, so that a Close called from Event_Close returns at once.
  closed_ = true;
  Dispatch d(this);
  Event_Close();
  for (Timer* t : std::vector<Timer*>(timers_)) t->SetMode(Timer::Off);
  impl_->top->allowClose_ = true;
  Hide();
  // From here Implicit<T>::Get() makes a new instance, even while this one still waits to be
  // deleted.
  ImplicitRegistry::Remove(this);
  Graveyard().push_back(this);
  ScheduleGraveyard();
}

bool Window::Visible() const {
  return impl_->top->isVisible();
}

// Inside a timer tick nothing more is needed: every change asks for a repaint of its own
// area, painted once after the tick. Elsewhere (a long computation) the window is painted now.
void Window::Refresh() {
  if (InTimerTick()) return;
  impl_->top->update();
  impl_->top->repaint();
}

void Window::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
  impl_->content->setFixedSize(width, height);
}

// The content's place below the menu bar is known once the layout has run.
int Window::Left() const {
  impl_->layout->activate();
  return impl_->top->mapToGlobal(impl_->content->pos()).x();
}
int Window::Top() const {
  impl_->layout->activate();
  return impl_->top->mapToGlobal(impl_->content->pos()).y();
}
void Window::MoveTo(int left, int top) {
  impl_->placed = true;
  // The content's offset must be current, as it is subtracted below: with a menu bar 24 high,
  // MoveTo(100, 100) puts the client area at (100, 76) and the content at (100, 100).
  impl_->layout->activate();
  // The client area, not the frame (move() places the frame).
  const QPoint client(left - impl_->content->x(), top - impl_->content->y());
  impl_->top->setGeometry(QRect(client, impl_->top->size()));
}

void Window::SetTitle(const std::string& title) {
  title_ = title;
  impl_->top->setWindowTitle(Q(title));
}

void Window::SetBackColor(Color c) {
  backColor_ = c;
  hasBackColor_ = true;
  impl_->content->update();
}

void Window::SetHasBackColor(bool on) {
  hasBackColor_ = on;
  impl_->content->update();
}

void Window::SetMinimizeButton(bool on) {
  impl_->minimize = on;
  // Read first, because setWindowFlags hides the widget; a window that was showing is shown again.
  bool vis = Visible();
  impl_->top->setWindowFlags(FlagsFor(kind_, on));
  if (vis) impl_->top->show();
}

void Window::SetMenuBar(MenuBar* bar) {
  ReturnSharedMenuBar();
  if (menuBar_) impl_->layout->setMenuBar(nullptr);
  menuBar_.reset(bar);
  if (bar) InstallMenuBar(bar);
}

void Window::ShareMenuBar(MenuBar* bar) {
  ReturnSharedMenuBar();
  if (menuBar_) impl_->layout->setMenuBar(nullptr);
  menuBar_.reset();
  sharedBar_ = bar;
  if (bar) InstallMenuBar(bar);
}

void Window::InstallMenuBar(MenuBar* bar) {
  bar->Attach(this);
  QMenuBar* qbar = Toolkit::Bar(*bar);
  // Keeps the bar inside the window where the platform would move it to a menu bar of its own.
  qbar->setNativeMenuBar(false);
  impl_->layout->setMenuBar(qbar);
  qbar->show();
}

void Window::ReturnSharedMenuBar() {
  if (!sharedBar_) return;
  // Out of the layout and the widget tree, so that deleting the window leaves it whole.
  QMenuBar* qbar = Toolkit::Bar(*sharedBar_);
  impl_->layout->setMenuBar(nullptr);
  qbar->hide();
  qbar->setParent(nullptr);
  // Another window may have attached the bar since; its attachment is left alone.
  if (sharedBar_->AttachedWindow() == this) sharedBar_->Attach(nullptr);
  sharedBar_ = nullptr;
}

void Window::SetMenuBarVisible(bool on) {
  if (MenuBar* bar = GetMenuBar()) Toolkit::Bar(*bar)->setVisible(on);
}

Control* Window::ControlAt(int x, int y) const {
  std::vector<Control*> all = ControlsAt(x, y);
  return all.empty() ? nullptr : all.front();
}

namespace {
// Hit testing as the toolkit does it (hidden and mouse-transparent widgets and whatever lies
// inside them are skipped), collecting the controls top-down.
void CollectAt(const std::vector<Control*>& controls, QWidget* parent, QPoint p,
               std::vector<Control*>& out) {
  const QObjectList& kids = parent->children();
  // Later siblings lie on top, so the children are walked backwards.
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (!(*it)->isWidgetType()) continue;
    auto* c = static_cast<QWidget*>(*it);
    if (c->isWindow() || c->isHidden() || c->testAttribute(Qt::WA_TransparentForMouseEvents) ||
        !c->geometry().contains(p))
      continue;
    // Goes inside first, since a child lies above its parent: a button in a box comes out before
    // the box. The point becomes relative to the child: (120, 50) in one placed at (100, 40) is
    // (20, 10).
    CollectAt(controls, c, p - c->pos(), out);
    for (Control* ctl : controls)
      if (Toolkit::Widget(*ctl) == c) out.push_back(ctl);
  }
}
}  // namespace

std::vector<Control*> Window::ControlsAt(int x, int y) const {
  std::vector<Control*> out;
  CollectAt(controls_, impl_->content, QPoint(x, y), out);
  return out;
}

void Window::ForgetControl(Control* c) {
  if (impl_->pressed == c) impl_->pressed = nullptr;
}

QWidget* Toolkit::TopWidget(const Window& w) {
  return w.impl_->top;
}
QWidget* Toolkit::ContentWidget(const Window& w) {
  return w.impl_->content;
}

bool Window::InputBlocked() const {
  // The frontmost visible dialog decides: it alone takes input, and windows before or behind it
  // are blocked, other dialogs included. With no dialog showing, nothing is blocked.
  for (auto it = FrontWindowList().rbegin(); it != FrontWindowList().rend(); ++it) {
    Window* w = *it;
    if (w->closed_ || !w->Visible()) continue;
    if (IsDialogKind(w->kind_)) return w != this;
  }
  return false;
}

bool Window::DeliverKey(const std::string& k) {
  Dispatch d(this);
  // When Push returns false the key goes on to Event_KeyDown.
  if ((k == "\r" || k == "\x03") && defaultButton_ && defaultButton_->Push()) return true;
  if (k == "\x1b" && cancelButton_ && cancelButton_->Push()) return true;
  return Event_KeyDown(k);
}

const std::vector<Window*>& Window::AllWindows() {
  return AllWindowList();
}

void SetDialogResponder(DialogResponder responder) {
  g_responder = std::move(responder);
}

}  // namespace platform
