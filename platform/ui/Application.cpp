// Start-up, fonts, the application-wide key record, the event loop and the browser.
#include "platform/ui/Application.h"

#include <QApplication>
#include <QDBusConnection>
#include <QFont>
#include <QKeyEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/AppEnd.h"
#include "platform/base/Files.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Window.h"
#include "platform/ui/detail/Internal.h"

extern "C" char** environ;

namespace platform {

namespace {

std::unique_ptr<QApplication> g_app;
std::function<bool(const std::string&)> g_urlOpener;
std::vector<std::string> g_browserCommand;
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

namespace {

bool HasScheme(const std::string& address) {
  std::size_t i = 0;
  while (i < address.size() && (std::isalnum(static_cast<unsigned char>(address[i])) ||
                                (i > 0 && std::strchr("+.-", address[i]))))
    ++i;
  return i > 1 && i < address.size() && address[i] == ':' &&
         std::isalpha(static_cast<unsigned char>(address[0]));
}

void SayCannotOpen(const std::string& location) {
  MsgBox("This page could not be opened in a web browser:\r\r" + location +
             "\r\rOpen it in a browser yourself, or install one.",
         mb::OKOnly | mb::Caution);
}

// The commands that may open a page, best first: the desktop's opener, then the browsers the
// user names in BROWSER (commands separated by colons; "%s" stands for the page).
std::vector<std::vector<std::string>> OpenCommands(const std::string& url) {
  std::vector<std::vector<std::string>> out;
  if (!g_browserCommand.empty()) {
    out.push_back(g_browserCommand);
    out.back().push_back(url);
    return out;
  }
  out.push_back({"xdg-open", url});
  const QString browsers = QString::fromLocal8Bit(qgetenv("BROWSER"));
  for (const QString& entry : browsers.split(':', Qt::SkipEmptyParts)) {
    std::vector<std::string> words;
    bool placed = false;
    for (QString w : entry.split(' ', Qt::SkipEmptyParts)) {
      if (w.contains("%s")) {
        w.replace("%s", Q(url));
        placed = true;
      }
      words.push_back(S(w));
    }
    if (words.empty()) continue;
    if (!placed) words.push_back(url);
    out.push_back(std::move(words));
  }
  return out;
}

// Starts a command with no terminal input or output; its process id, or -1 when it could not
// be started (no such program). The program's stand-in for a missing session bus is not
// passed on: the opener looks for the desktop's own.
pid_t Spawn(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> env;
  for (char** e = environ; e && *e; ++e)
    if (std::strcmp(*e, "DBUS_SESSION_BUS_ADDRESS=disabled:") != 0) env.push_back(*e);
  env.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&files, 1, 2);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &all);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t pid = -1;
  const int err = posix_spawnp(&pid, argv[0], &files, &attr, argv.data(), env.data());
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&files);
  return err == 0 ? pid : -1;
}

// Openers still running. An opener that fails does so at once (no browser found, a browser
// that cannot start); one still running after a while has shown the page (a desktop without
// its own opener runs the browser in it), and how it ends no longer counts: a thread of its
// own waits for it then, so that no timer wakes the program while the browser is open.
class OpenerWatch : public QObject {
 public:
  static OpenerWatch& Get() {
    static QPointer<OpenerWatch> watch;
    if (!watch) watch = new OpenerWatch(qApp);
    return *watch;
  }
  int Running() const { return static_cast<int>(running_.size()); }
  void Add(pid_t pid, std::string location) {
    running_.push_back({pid, std::move(location), Clock::now()});
    Schedule();
  }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr auto kVerdictWithin = std::chrono::seconds(10);
  struct Opener {
    pid_t pid;
    std::string location;
    Clock::time_point started;
  };
  explicit OpenerWatch(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
  }
  void Schedule() {
    if (!running_.empty()) timer_.start(100);
  }
  void Poll() {
    std::vector<std::string> failed;
    for (auto it = running_.begin(); it != running_.end();) {
      int status = 0;
      const pid_t r = waitpid(it->pid, &status, WNOHANG);
      const bool counts = Clock::now() - it->started < kVerdictWithin;
      if (r == 0 && counts) {
        ++it;
        continue;
      }
      if (r == 0) {  // shown: reaped whenever the browser ends
        std::thread([pid = it->pid] { ::waitpid(pid, nullptr, 0); }).detach();
      } else if (r == it->pid && counts && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
        failed.push_back(it->location);
      }
      it = running_.erase(it);
    }
    Schedule();
    for (const std::string& location : failed) SayCannotOpen(location);  // boxes last: modal
  }
  QTimer timer_;
  std::vector<Opener> running_;
};

}  // namespace

std::string ApplicationFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) return exe.parent_path().string();
  return QCoreApplication::instance() ? S(QCoreApplication::applicationDirPath()) : std::string();
}

std::string PageLocation(const std::string& address, const std::string& folder) {
  if (HasScheme(address)) return address;
  const std::filesystem::path base = folder.empty() ? ApplicationFolder() : folder;
  return (base / address).lexically_normal().string();
}

void ShowURL(const std::string& address) {
  const std::string location = PageLocation(address);
  if (g_urlOpener) {
    if (!g_urlOpener(address)) SayCannotOpen(location);
    return;
  }
  std::string url = location;
  if (!HasScheme(location) || QUrl(Q(location)).isLocalFile()) {
    const std::string path = HasScheme(location) ? S(QUrl(Q(location)).toLocalFile()) : location;
    if (!FileExists(path)) {
      SayCannotOpen(location);
      return;
    }
    url = S(QUrl::fromLocalFile(Q(path)).toString(QUrl::FullyEncoded));
  }
  for (const std::vector<std::string>& command : OpenCommands(url)) {
    const pid_t pid = Spawn(command);
    if (pid <= 0) continue;
    OpenerWatch::Get().Add(pid, location);
    return;
  }
  SayCannotOpen(location);
}

void SetURLOpener(std::function<bool(const std::string&)> opener) {
  g_urlOpener = std::move(opener);
}

void SetBrowserCommandForTests(std::vector<std::string> command) {
  g_browserCommand = std::move(command);
}

int RunningOpenersForTests() {
  return OpenerWatch::Get().Running();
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
