#pragma once
// What the measuring programs share: starting and stopping a program, and waiting for a window
// to be drawn, seen from the X server.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace outside {

using Clock = std::chrono::steady_clock;

// Runs a program with these arguments; its pid. Quiet: what it prints goes nowhere.
inline pid_t Spawn(std::vector<std::string> args, bool quiet = false) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (const int null = quiet ? open("/dev/null", O_WRONLY) : -1; null >= 0) {
      dup2(null, STDOUT_FILENO);
      close(null);
    }
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

// Asks a program to end, and ends it after a second if it has not.
inline void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 100; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

// Waits up to `limit` for a program to end by itself, and ends it if it has not. One that
// ended is reaped here and never signalled: its pid may be another's by then.
inline void AwaitOrStop(pid_t pid, Clock::duration limit) {
  for (const auto until = Clock::now() + limit; Clock::now() < until;) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  Stop(pid);
}

// Reads and drops every event the X server has sent so far.
inline void Drain(Display* d) {
  XSync(d, False);
  while (XPending(d)) {
    XEvent e;
    XNextEvent(d, &e);
  }
}

// Waits for the first top-level window that is mapped and then drawn into; returns it and the
// time it was drawn, or nothing after timeoutMs. damageEvent: the Damage extension's first
// event number.
inline std::optional<std::pair<Window, Clock::time_point>> WaitDrawn(Display* d, int damageEvent,
                                                                     int timeoutMs) {
  std::map<Window, Damage> damage;
  std::set<Window> mapped;
  std::optional<std::pair<Window, Clock::time_point>> found;
  const auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
  const int fd = ConnectionNumber(d);
  while (!found && Clock::now() < until) {
    if (!XPending(d)) {
      fd_set set;
      FD_ZERO(&set);
      FD_SET(fd, &set);
      timeval tv{0, 2000};
      select(fd + 1, &set, nullptr, nullptr, &tv);
      continue;
    }
    XEvent e;
    XNextEvent(d, &e);
    if (e.type == CreateNotify && e.xcreatewindow.parent == DefaultRootWindow(d)) {
      damage[e.xcreatewindow.window] =
          XDamageCreate(d, e.xcreatewindow.window, XDamageReportNonEmpty);
    } else if (e.type == MapNotify && e.xmap.event == DefaultRootWindow(d)) {
      mapped.insert(e.xmap.window);
      if (!damage.count(e.xmap.window))
        damage[e.xmap.window] = XDamageCreate(d, e.xmap.window, XDamageReportNonEmpty);
    } else if (e.type == damageEvent + XDamageNotify) {
      auto* de = reinterpret_cast<XDamageNotifyEvent*>(&e);
      if (mapped.count(de->drawable)) found = std::make_pair(de->drawable, Clock::now());
    }
  }
  for (auto& [w, dmg] : damage) XDamageDestroy(d, dmg);
  Drain(d);
  return found;
}

}  // namespace outside
