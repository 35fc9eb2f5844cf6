// Start-up, fonts, the application-wide key record, the event loop and the browser.
#include "platform/ui/Application.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QFont>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "platform/base/AppEnd.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Window.h"
#include "platform/ui/detail/Internal.h"

namespace platform {

namespace {

std::unique_ptr<QApplication> g_app;
std::function<void(const std::string&)> g_urlOpener;
bool g_setUp = false;

// Records keys and modifiers for the whole program and gives menu shortcuts their first look
// at every key.
class AppFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* obj, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(e);
        if (!(e->type() == QEvent::KeyRelease && k->isAutoRepeat()))
          RecordKeyEvent(e->type() == QEvent::KeyPress, k->key(), static_cast<int>(k->modifiers()),
                         k->nativeScanCode());
        if (e->type() == QEvent::KeyPress && obj->isWidgetType())
          return Shortcut(static_cast<QWidget*>(obj), k);
        break;
      }
      case QEvent::ApplicationDeactivate:
        ClearHeldKeys();  // releases while inactive never reach us
        break;
      case QEvent::ApplicationStateChange:
        if (static_cast<QApplicationStateChangeEvent*>(e)->applicationState() !=
            Qt::ApplicationActive)
          ClearHeldKeys();
        break;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
        return RouteMouse(obj, e);
      default:
        break;
    }
    return false;
  }

  static bool Shortcut(QWidget* w, QKeyEvent* k) {
    Window* win = WindowOf(w);
    if (!win || !win->GetMenuBar()) return false;
    const int mods = static_cast<int>(k->modifiers()) &
                     (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!(mods & (Qt::ControlModifier | Qt::MetaModifier))) return false;
    int key = k->key();
    if (key >= 'a' && key <= 'z') key -= 32;
    const QKeySequence seq{QKeyCombination(Qt::KeyboardModifiers(mods), Qt::Key(key))};
    std::string text = S(seq.toString(QKeySequence::PortableText));
    MenuItem* item = win->GetMenuBar()->FindShortcut(text);
    if (!item) return false;
    if (win->InputBlocked()) return true;
    Dispatch d(win);
    win->Event_EnableMenuItems();
    item->Choose();
    return true;
  }
};

// Tapping Alt must not give the menu bar the keyboard (Return, Space and arrows are the game's).
class NoAltMenuStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* ret) const override {
    if (hint == SH_MenuBar_AltKeyNavigation) return 0;
    return QProxyStyle::styleHint(hint, option, widget, ret);
  }
};

// Watches for the first exposed window; its paint is done with the exposure's delivery, so
// the work is queued behind it.
class FirstPaintWatch : public QObject {
 public:
  explicit FirstPaintWatch(std::function<void()> work) : work_(std::move(work)) {
    qApp->installEventFilter(this);
    QTimer::singleShot(1000, this, [this] { Run(); });
  }
  bool eventFilter(QObject* obj, QEvent* e) override {
    if (e->type() == QEvent::Expose && obj->isWindowType() &&
        static_cast<QWindow*>(obj)->isVisible())
      QTimer::singleShot(0, this, [this] { Run(); });
    return false;
  }

 private:
  void Run() {
    if (!work_) return;
    qApp->removeEventFilter(this);
    std::function<void()> work = std::move(work_);
    work_ = nullptr;
    deleteLater();
    work();
  }
  std::function<void()> work_;
};

}  // namespace

void AfterFirstPaint(std::function<void()> work) {
  if (!work) return;
  if (!qApp) {
    work();
    return;
  }
  new FirstPaintWatch(std::move(work));
}

void SetupPlatform() {
  if (g_setUp || !QCoreApplication::instance()) return;
  g_setUp = true;
  // Untitled windows fall back to this name, not to the executable's lower-case one.
  QCoreApplication::setApplicationName(kProgramName);
  QFont::insertSubstitution("Arial", "Liberation Sans");
  QFont::insertSubstitution(kHeavyFont, "Lato Black");
  QFont::insertSubstitution("Helvetica", "Liberation Sans");
  QApplication::setQuitOnLastWindowClosed(false);
  QFont f("Liberation Sans");
  f.setPixelSize(13);
  QApplication::setFont(f);
  qApp->installEventFilter(new AppFilter(qApp));
  QApplication::setStyle(new NoAltMenuStyle(QStyleFactory::create(QApplication::style()->name())));
}

// The font configuration (fontconfig, which the toolkit loads) takes milliseconds to read;
// read on a thread of its own while the application connects to the display, the first
// window's texts find it ready. Looked up at run time: the toolkit brings the library.
void WarmFontConfiguration() {
  using Init = int (*)();
  if (auto* init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit")))
    std::thread([init] { init(); }).detach();
}

// The first window's showing connects to the session bus (for screen readers), which takes
// milliseconds (more where no bus runs and one is looked for): connect on another thread
// while the first window is being made; the window then finds the connection made.
void ConnectSessionBusAhead() {
  // A program that ends without ShutdownApplication joins it as it exits, instead of aborting
  // on a thread still running.
  static std::jthread connecting([] { QDBusConnection::sessionBus(); });
  AtApplicationEnd([] {
    if (connecting.joinable()) connecting.join();
  });
}

// Where no session bus runs, the bus library would start one: it forks this process (a stall
// for each of its threads) to run a bus launcher. Screen readers need the desktop's own bus,
// so there the program uses none: the address given is one no bus answers at.
void StartNoSessionBus() {
  if (getenv("DBUS_SESSION_BUS_ADDRESS")) return;
  const char* run = getenv("XDG_RUNTIME_DIR");
  if (run && *run && access((std::string(run) + "/bus").c_str(), F_OK) == 0) return;
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

void InitApplication(int& argc, char** argv) {
  const bool ours = !QCoreApplication::instance();
  if (ours) {
    StartNoSessionBus();  // before any thread starts: the environment is read unguarded
    WarmFontConfiguration();
    StartWorkers();
  }
  // The application keeps a reference to argc: give it one that outlives main.
  static int s_argc = 0;
  s_argc = argc;
  if (ours) g_app = std::make_unique<QApplication>(s_argc, argv);
  SetupPlatform();
  if (ours) {
    WarmTextWorker();
    ConnectSessionBusAhead();
  }
}

int RunApplication() {
  return QApplication::exec();
}

void QuitApplication(int code) {
  QCoreApplication::exit(code);
}

void ShutdownApplication() {
  FinishBeforeApplicationEnds();  // pictures and texts being drawn ahead
  DestroyAllWindows();
  g_app.reset();
}

void ProcessEvents() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  FlushGraveyard();
}

void ShowURL(const std::string& url) {
  if (g_urlOpener) {
    g_urlOpener(url);
    return;
  }
  QDesktopServices::openUrl(QUrl(Q(url)));
}

void SetURLOpener(std::function<void(const std::string&)> opener) {
  g_urlOpener = std::move(opener);
}

QString Q(const std::string& s) {
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
std::string S(const QString& s) {
  return s.toUtf8().toStdString();
}
QColor QC(Color c) {
  return QColor(c.r, c.g, c.b);
}

QFont MakeFont(const TextStyle& st) {
  QFont f = QApplication::font();
  if (st.font == kHeavyFont) {
    f.setFamily("Lato");
    f.setWeight(QFont::Black);
  } else if (!st.font.empty() && st.font != "System" && st.font != "SmallSystem") {
    f.setFamily(st.font == "Arial" ? QString("Liberation Sans") : Q(st.font));
    f.setWeight(QFont::Normal);
  }
  if (st.bold) f.setWeight(st.font == kHeavyFont ? QFont::Black : QFont::Bold);
  f.setItalic(st.italic);
  f.setUnderline(st.underline);
  if (st.size > 0) f.setPixelSize(st.size);
  return f;
}

}  // namespace platform
