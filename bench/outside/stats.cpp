// Measures the chord statistics from outside, as a player meets them: on an X display, from the
// key that answers OK to the statistics question to the statistics window mapped and drawn.
//
//   measure_stats RUNS "A ..." "B ..."
//
// A is the program, started on a data folder with recorded frog games (XDG_CONFIG_HOME): the
// splash is closed with Return, the frog game started with C, and its statistics command asked
// with Ctrl+T. B is the reference, a plain Qt program that asks the same question on Ctrl+T and
// shows a window of the statistics' size on OK. Both run side by side, started afresh for each
// run, and are asked alternately, twice each: the first command of a run, and a second one.
// Commands are split at spaces; the display comes from DISPLAY.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Outside.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

void Sleep(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::string Stats(std::vector<double> v, const char* fmt) {
  if (v.empty()) return "not measured";
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  const std::string f = std::string(fmt) + " (min " + fmt + ", max " + fmt + ", n %zu)";
  char b[160];
  std::snprintf(b, sizeof b, f.c_str(), median, v.front(), v.back(), n);
  return b;
}

Display* g_display = nullptr;
int g_damageEvent = 0;

int IgnoreErrors(Display*, XErrorEvent*) {
  return 0;
}

// Forgets what the display reported so far.
void Drain() {
  outside::Drain(g_display);
}

pid_t Spawn(const std::string& command) {
  std::vector<std::string> args;
  std::istringstream in(command);
  for (std::string w; in >> w;) args.push_back(w);
  return outside::Spawn(std::move(args));
}

using outside::Stop;

void Focus(Window w) {
  XRaiseWindow(g_display, w);
  XSetInputFocus(g_display, w, RevertToParent, CurrentTime);
  XSync(g_display, False);
}

void Key(KeySym sym, bool press) {
  XTestFakeKeyEvent(g_display, XKeysymToKeycode(g_display, sym), press, CurrentTime);
  XFlush(g_display);
}

void Tap(KeySym sym, bool control = false) {
  if (control) Key(XK_Control_L, true);
  Key(sym, true);
  Key(sym, false);
  if (control) Key(XK_Control_L, false);
}

// One of the two programs: the window from which Ctrl+T asks the question.
struct Side {
  std::string command;
  pid_t pid = 0;
  Window home = 0;
};

// Starts a side and brings it to the window that asks: the frog game, or the reference's.
bool Start(Side& s, bool program) {
  Drain();
  s.pid = Spawn(s.command);
  auto w = outside::WaitDrawn(g_display, g_damageEvent, 20000);
  if (!w) return false;
  if (program) {
    Sleep(500);
    Focus(w->first);
    Tap(XK_Return);  // the splash closes; the launcher shows
    auto launcher = outside::WaitDrawn(g_display, g_damageEvent, 10000);
    if (!launcher) return false;
    Sleep(300);
    Focus(launcher->first);
    Tap(XK_c);  // the frog game
    w = outside::WaitDrawn(g_display, g_damageEvent, 10000);
    if (!w) return false;
  }
  s.home = w->first;
  Sleep(1500);  // settles: the sound engine starts, pictures are drawn ahead
  return true;
}

// Ctrl+T, then OK on the question; the time from OK to the statistics window drawn. Return
// closes that window again and the window that asked comes back.
std::optional<double> Ask(Side& s) {
  Focus(s.home);
  Tap(XK_t, true);
  auto box = outside::WaitDrawn(g_display, g_damageEvent, 10000);
  if (!box) return std::nullopt;
  Sleep(300);
  Focus(box->first);
  Sleep(50);
  Drain();
  const auto ok = Clock::now();
  Tap(XK_Return);
  auto shown = outside::WaitDrawn(g_display, g_damageEvent, 10000);
  if (!shown) return std::nullopt;
  const double ms = Ms(shown->second - ok);
  Sleep(400);
  Focus(shown->first);
  Tap(XK_Return);
  auto back = outside::WaitDrawn(g_display, g_damageEvent, 10000);
  if (back) s.home = back->first;
  Sleep(300);
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: measure_stats RUNS \"A ...\" \"B ...\"\n");
    return 2;
  }
  XSetErrorHandler(&IgnoreErrors);
  g_display = XOpenDisplay(nullptr);
  int damageError = 0;
  if (!g_display || !XDamageQueryExtension(g_display, &g_damageEvent, &damageError)) {
    std::fprintf(stderr, "measure_stats: no X display with the DAMAGE extension\n");
    return 2;
  }
  XSelectInput(g_display, DefaultRootWindow(g_display), SubstructureNotifyMask);
  const int runs = std::atoi(argv[1]);
  // Each run starts both programs afresh: the first command of a run is the one a player
  // usually meets; the second finds the memory the first left.
  std::vector<double> ta[2], tb[2], ratio[2];
  for (int i = -1; i < runs; ++i) {  // the first run warms the caches up
    Side a{argv[2]}, b{argv[3]};
    std::optional<double> t[2][2];
    if (Start(a, true) && Start(b, false)) {
      for (auto& k : t) {
        k[0] = Ask(a);
        k[1] = Ask(b);
      }
    } else {
      std::fprintf(stderr, "measure_stats: a program did not come to its asking window\n");
    }
    if (a.pid) Stop(a.pid);
    if (b.pid) Stop(b.pid);
    if (i < 0) continue;
    for (int k = 0; k < 2; ++k) {
      if (!t[k][0] || !t[k][1]) continue;
      ta[k].push_back(*t[k][0]);
      tb[k].push_back(*t[k][1]);
      ratio[k].push_back(*t[k][0] / *t[k][1]);
    }
  }
  XCloseDisplay(g_display);
  for (int k = 0; k < 2; ++k) {
    const char* row = k == 0 ? "stats-first" : "stats-again";
    std::printf("%s\t%s\tms\t%s\n", row, argv[2], Stats(ta[k], "%.1f").c_str());
    std::printf("%s\t%s\tms\t%s\n", row, argv[3], Stats(tb[k], "%.1f").c_str());
    std::printf("%s\tratio\t-\t%s\n", row, Stats(ratio[k], "%.2f").c_str());
  }
  return 0;
}
