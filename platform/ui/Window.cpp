// Windows: a top-level widget holding an optional menu bar above a fixed-size content area.
#include "platform/ui/Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Timer.h"
#include "platform/ui/detail/Internal.h"

namespace platform {

namespace {

std::vector<Window*>& All() {
  static std::vector<Window*> v;
  return v;
}
std::vector<Window*>& Front() {  // shown windows, the frontmost last
  static std::vector<Window*> v;
  return v;
}
std::map<std::type_index, Window*>& Implicits() {
  static std::map<std::type_index, Window*> m;
  return m;
}
std::vector<Window*>& Graveyard() {
  static std::vector<Window*> v;
  return v;
}
DialogResponder g_responder;
bool g_flushQueued = false;

bool IsDialogKind(WindowKind k) {
  return k == WindowKind::ModalDialog || k == WindowKind::MovableModal;
}

}  // namespace

// The content area: background, the window's own mouse events.
class ContentArea : public QWidget {
 public:
  ContentArea(Window* owner, QWidget* parent) : QWidget(parent), owner_(owner) {
    setFocusPolicy(Qt::NoFocus);
  }
  Window* owner_;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!owner_->HasBackColor()) return;
    QPainter p(this);
    p.fillRect(rect(), QC(owner_->BackColor()));
  }
};

struct Window::Impl {
  TopLevel* top = nullptr;
  ContentArea* content = nullptr;
  QVBoxLayout* layout = nullptr;
  QEventLoop* loop = nullptr;
  // The press in progress: taken by a control or the window, or left to a toolkit widget
  // (which got it directly, or forwarded from a painted control above it).
  enum class Press { None, Control, Window, Native, Forwarded };
  Press press = Press::None;
  Control* pressed = nullptr;
  QPointer<QWidget> forward;
  bool placed = false;
  bool minimize = false;
};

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
    auto& f = Front();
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
  impl_->layout->setSizeConstraint(QLayout::SetFixedSize);
  impl_->content = new ContentArea(this, impl_->top);
  impl_->content->setFixedSize(width, height);
  impl_->layout->addWidget(impl_->content);
  All().push_back(this);
}

Window::~Window() {
  *alive_ = false;
  for (Timer* t : std::vector<Timer*>(timers_)) t->SetMode(Timer::Off);
  // Controls and timers still registered were made with new: the window owns them.
  while (!controls_.empty()) delete controls_.back();
  while (!timers_.empty()) delete timers_.back();
  menuBar_.reset();
  std::erase(All(), this);
  std::erase(Front(), this);
  std::erase(Graveyard(), this);
  ImplicitRegistry::Remove(this);
  if (impl_->loop) impl_->loop->quit();
  delete impl_->top;
}

void Window::RunOpen() {
  if (opened_) return;
  opened_ = true;
  Dispatch d(this);
  Event_Open();
}

void Window::Show() {
  if (closed_) return;
  RunOpen();
  if (closed_) return;
  QWidget* top = impl_->top;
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
  std::erase(Front(), this);
  Front().push_back(this);
}

void Window::ShowModal() {
  if (closed_) return;
  Dispatch d(this);
  Show();
  if (!d.Alive() || closed_ || !Visible()) return;
  if (g_responder) {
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
  std::erase(Front(), this);
  if (impl_->loop) impl_->loop->quit();
}

void Window::Close() {
  if (closed_) return;
  closed_ = true;
  Dispatch d(this);
  Event_Close();
  for (Timer* t : std::vector<Timer*>(timers_)) t->SetMode(Timer::Off);
  impl_->top->allowClose_ = true;
  Hide();
  ImplicitRegistry::Remove(this);
  Graveyard().push_back(this);
  ScheduleGraveyard();
}

bool Window::Visible() const {
  return impl_->top->isVisible();
}

void Window::Refresh() {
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
  bool vis = Visible();
  impl_->top->setWindowFlags(FlagsFor(kind_, on));
  if (vis) impl_->top->show();
}

void Window::SetMenuBar(MenuBar* bar) {
  if (menuBar_) impl_->layout->setMenuBar(nullptr);
  menuBar_.reset(bar);
  if (bar) {
    bar->Attach(this);
    auto* qbar = static_cast<QMenuBar*>(bar->Native());
    qbar->setNativeMenuBar(false);
    impl_->layout->setMenuBar(qbar);
    qbar->show();
  }
}

void Window::SetMenuBarVisible(bool on) {
  if (menuBar_) static_cast<QMenuBar*>(menuBar_->Native())->setVisible(on);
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
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (!(*it)->isWidgetType()) continue;
    auto* c = static_cast<QWidget*>(*it);
    if (c->isWindow() || c->isHidden() || c->testAttribute(Qt::WA_TransparentForMouseEvents) ||
        !c->geometry().contains(p))
      continue;
    CollectAt(controls, c, p - c->pos(), out);
    for (Control* ctl : controls)
      if (ctl->Widget() == c) out.push_back(ctl);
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

// Mouse buttons in a window's content: a press is offered to the controls under the point,
// topmost first, until one takes it; toolkit controls (buttons, lists, fields) handle a press
// they do not take themselves; at the bottom the window's Event_MouseDown.
struct MouseRouter {
  static inline QEvent* forwarding = nullptr;

  static void Forward(QWidget* to, QMouseEvent* e, QWidget* content, QPointF p) {
    const QPointF local = to->mapFrom(content, p);
    QMouseEvent fe(e->type(), local, local, e->globalPosition(), e->button(), e->buttons(),
                   e->modifiers());
    QEvent* outer = forwarding;
    forwarding = &fe;
    QApplication::sendEvent(to, &fe);
    forwarding = outer;
  }

  static bool Route(QObject* obj, QEvent* ev) {
    if (ev == forwarding || !obj->isWidgetType()) return false;
    auto* rw = static_cast<QWidget*>(obj);
    Window* w = WindowOf(rw);
    if (!w) return false;
    QWidget* content = w->impl_->content;
    if (rw != content && !content->isAncestorOf(rw)) return false;
    auto* e = static_cast<QMouseEvent*>(ev);
    const QPointF pf = rw->mapTo(content, e->position());
    const int x = int(std::floor(pf.x())), y = int(std::floor(pf.y()));
    Window::Impl& im = *w->impl_;
    using P = Window::Impl::Press;
    switch (ev->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: {
        if (e->button() != Qt::LeftButton) return false;
        im.press = P::None;
        im.pressed = nullptr;
        im.forward = nullptr;
        Dispatch d(w);
        if (w->InputBlocked()) return true;
        for (Control* c : w->ControlsAt(x, y)) {
          if (std::find(w->controls_.begin(), w->controls_.end(), c) == w->controls_.end())
            continue;  // removed by a handler below which it lay
          const int r = c->HandleMouse(1, x - c->Left(), y - c->Top());
          if (!d.Alive()) return true;
          if (r == 1) {
            if (c->PressTaken()) {
              im.press = P::Control;
              im.pressed = c;
            }
            return true;
          }
          if (r == 0) {
            QWidget* cw = c->Widget();
            QWidget* deep = cw->childAt(cw->mapFrom(content, QPoint(x, y)));
            if (!deep) deep = cw;
            if (deep == rw) {
              im.press = P::Native;
              return false;
            }
            im.press = P::Forwarded;
            im.forward = deep;
            Forward(deep, e, content, pf);
            return true;
          }
        }
        if (w->Event_MouseDown(x, y) && d.Alive()) im.press = P::Window;
        return true;
      }
      case QEvent::MouseButtonRelease: {
        if (e->button() != Qt::LeftButton) return false;
        const P was = im.press;
        im.press = P::None;
        switch (was) {
          case P::Control:
            if (Control* c = im.pressed) {
              im.pressed = nullptr;
              c->HandleMouse(2, x - c->Left(), y - c->Top());
            }
            return true;
          case P::Window: {
            Dispatch d(w);
            w->Event_MouseUp(x, y);
            return true;
          }
          case P::Native:
            return false;
          case P::Forwarded:
            if (QWidget* to = im.forward) Forward(to, e, content, pf);
            return true;
          case P::None:
            return true;
        }
        return true;
      }
      case QEvent::MouseMove:
        switch (im.press) {
          case P::Control:
            if (Control* c = im.pressed) c->HandleMouse(3, x - c->Left(), y - c->Top());
            return true;
          case P::Window:
            return true;
          case P::Forwarded:
            if (QWidget* to = im.forward) Forward(to, e, content, pf);
            return true;
          default:
            return false;
        }
      default:
        return false;
    }
  }
};

bool RouteMouse(QObject* receiver, QEvent* e) {
  return MouseRouter::Route(receiver, e);
}

QWidget* Window::TopWidget() const {
  return impl_->top;
}
QWidget* Window::ContentWidget() const {
  return impl_->content;
}

bool Window::InputBlocked() const {
  for (auto it = Front().rbegin(); it != Front().rend(); ++it) {
    Window* w = *it;
    if (w->closed_ || !w->Visible()) continue;
    if (IsDialogKind(w->kind_)) return w != this;
  }
  return false;
}

bool Window::DeliverKey(const std::string& k) {
  Dispatch d(this);
  if ((k == "\r" || k == "\x03") && defaultButton_ && defaultButton_->Push()) return true;
  if (k == "\x1b" && cancelButton_ && cancelButton_->Push()) return true;
  return Event_KeyDown(k);
}

const std::vector<Window*>& Window::AllWindows() {
  return All();
}

Window* ImplicitRegistry::Find(std::type_index cls) {
  auto it = Implicits().find(cls);
  return it == Implicits().end() ? nullptr : it->second;
}

void ImplicitRegistry::Add(std::type_index cls, Window* w) {
  Implicits()[cls] = w;
  w->implicitClass_ = cls;
}

void ImplicitRegistry::Remove(Window* w) {
  for (auto it = Implicits().begin(); it != Implicits().end();) {
    if (it->second == w)
      it = Implicits().erase(it);
    else
      ++it;
  }
}

void ImplicitRegistry::DestroyAll() {
  while (!All().empty()) {
    Window* w = All().back();
    w->closed_ = true;
    delete w;
  }
  Implicits().clear();
  Graveyard().clear();
}

void ScheduleGraveyard() {
  if (g_flushQueued) return;
  g_flushQueued = true;
  QTimer::singleShot(0, qApp, [] { FlushGraveyard(); });
}

void FlushGraveyard() {
  g_flushQueued = false;
  std::vector<Window*> dead;
  for (Window* w : Graveyard())
    if (w->dispatchDepth_ == 0) dead.push_back(w);
  for (Window* w : dead) delete w;
}

Dispatch::Dispatch(Window* w) : w_(w) {
  if (!w_) return;
  alive_ = w_->alive_;
  ++w_->dispatchDepth_;
}

Dispatch::~Dispatch() {
  if (!Alive()) return;
  if (--w_->dispatchDepth_ == 0 && w_->closed_) ScheduleGraveyard();
}

void SetDialogResponder(DialogResponder responder) {
  g_responder = std::move(responder);
}

}  // namespace platform
