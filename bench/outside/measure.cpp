// Measures programs from outside, as a player meets them: on an X display (Xvfb) and a sound
// server with a null sink. Every figure is a median over several runs; pairs give ratios.
//
//   measure paint RUNS "A ..." "B ..."    exec to the first top-level window mapped and drawn
//                                         (TQ_BENCH_FRESH=1: A in a new data folder each run)
//   measure keys RUNS "A ..." "B ..."     key press to the first audible sample on the monitor
//   measure idle SECONDS "A ..."          share of a core, wake-ups, resident memory when idle
//   measure anim SECONDS RUNS "A ..." "B ..."   share of a core while a picture moves
//
// Commands are split at spaces. The display comes from DISPLAY, the sound server from the
// usual PulseAudio variables; the monitor to record from from TQ_BENCH_MONITOR.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <dirent.h>
#include <pulse/error.h>
#include <pulse/simple.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <random>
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

double Median(std::vector<double> v) {
  if (v.empty()) return NAN;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string Stats(const std::vector<double>& v, const char* fmt = "%.2f") {
  if (v.empty()) return "not measured";
  char b[160];
  std::string f = std::string(fmt) + " (min " + fmt + ", max " + fmt + ", n %zu)";
  std::snprintf(b, sizeof b, f.c_str(), Median(v), *std::min_element(v.begin(), v.end()),
                *std::max_element(v.begin(), v.end()), v.size());
  return b;
}

std::vector<std::string> Split(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

void Drain();

pid_t Spawn(const std::string& command) {
  const std::vector<std::string> args = Split(command);
  Drain();
  const pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 100; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

// ---- the display

struct Display_ {
  Display* d = nullptr;
  int damageEvent = 0, damageError = 0;
  Display_() {
    d = XOpenDisplay(nullptr);
    if (!d) {
      std::fprintf(stderr, "measure: no X display (DISPLAY=%s)\n", getenv("DISPLAY"));
      std::exit(2);
    }
    if (!XDamageQueryExtension(d, &damageEvent, &damageError)) {
      std::fprintf(stderr, "measure: the display has no DAMAGE extension\n");
      std::exit(2);
    }
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);
  }
  ~Display_() { XCloseDisplay(d); }
};

Display_& X() {
  static Display_ x;
  return x;
}

// Forgets what the display reported so far (windows of programs that have ended).
void Drain() {
  Display* d = X().d;
  XSync(d, False);
  while (XPending(d)) {
    XEvent e;
    XNextEvent(d, &e);
  }
}

// Waits for the first top-level window that is mapped and then drawn into; returns it and the
// time it was drawn, or nothing after timeoutMs.
std::optional<std::pair<Window, Clock::time_point>> WaitDrawn(int timeoutMs) {
  Display* d = X().d;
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
    } else if (e.type == X().damageEvent + XDamageNotify) {
      auto* de = reinterpret_cast<XDamageNotifyEvent*>(&e);
      if (mapped.count(de->drawable)) found = std::make_pair(de->drawable, Clock::now());
    }
  }
  for (auto& [w, dmg] : damage) XDamageDestroy(d, dmg);
  Drain();
  return found;
}

int IgnoreErrors(Display*, XErrorEvent*) {
  return 0;
}

void Focus(Window w) {
  Display* d = X().d;
  XRaiseWindow(d, w);
  XSetInputFocus(d, w, RevertToParent, CurrentTime);
  XSync(d, False);
}

void Key(KeySym sym, bool press) {
  Display* d = X().d;
  XTestFakeKeyEvent(d, XKeysymToKeycode(d, sym), press, CurrentTime);
  XFlush(d);
}

// ---- /proc

double CpuSeconds(pid_t pid) {  // every thread's time on a processor, exited ones included
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string s((std::istreambuf_iterator<char>(in)), {});
  const auto close = s.rfind(')');
  if (close == std::string::npos) return NAN;
  std::istringstream rest(s.substr(close + 2));
  std::string f;
  std::vector<std::string> fields;
  while (rest >> f) fields.push_back(f);
  // fields[0] is state (field 3); utime is field 14, stime 15.
  if (fields.size() < 13) return NAN;
  return (std::stod(fields[11]) + std::stod(fields[12])) / sysconf(_SC_CLK_TCK);
}

double RunNs(pid_t pid) {  // live threads' time on a processor, in ns, finer than ticks
  double total = 0;
  const std::string dir = "/proc/" + std::to_string(pid) + "/task";
  if (DIR* dp = opendir(dir.c_str())) {
    while (dirent* e = readdir(dp)) {
      if (e->d_name[0] == '.') continue;
      std::ifstream in(dir + "/" + e->d_name + "/schedstat");
      double ns = 0;
      if (in >> ns) total += ns;
    }
    closedir(dp);
  }
  return total;
}

long Switches(pid_t pid) {  // context switches of the live threads: how often it woke
  long total = 0;
  const std::string dir = "/proc/" + std::to_string(pid) + "/task";
  if (DIR* dp = opendir(dir.c_str())) {
    while (dirent* e = readdir(dp)) {
      if (e->d_name[0] == '.') continue;
      std::ifstream in(dir + "/" + e->d_name + "/status");
      for (std::string line; std::getline(in, line);) {
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
            line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
          total += std::stol(line.substr(line.find(':') + 1));
      }
    }
    closedir(dp);
  }
  return total;
}

double RssMb(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return NAN;
}

pid_t PidOfEnv(const char* name) {
  const char* v = getenv(name);
  return v ? static_cast<pid_t>(std::atoi(v)) : 0;
}

// ---- measurements

// With TQ_BENCH_FRESH set, A starts every run in a data folder of its own, empty, as a new
// user's first start does (rows "paint-fresh"); else all runs share the folder it was given.
int Paint(int runs, const std::string& a, const std::string& b) {
  const bool fresh = getenv("TQ_BENCH_FRESH") != nullptr;
  const char* row = fresh ? "paint-fresh" : "paint";
  std::string base = std::string(getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp") + "/tq-paint-XXXXXX";
  if (fresh && !mkdtemp(base.data())) return 2;
  std::vector<double> ta, tb, ratio;
  for (int i = -1; i < runs; ++i) {  // the first pair warms the caches up
    double t[2] = {NAN, NAN};
    for (int k = 0; k < 2; ++k) {
      const std::string folder = base + "/" + std::to_string(i + 1);
      if (fresh && k == 0) setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
      const auto start = Clock::now();
      const pid_t pid = Spawn(k == 0 ? a : b);
      const auto drawn = WaitDrawn(20000);
      if (drawn) t[k] = Ms(drawn->second - start);
      Stop(pid);
      if (fresh && k == 0) std::system(("rm -rf '" + folder + "'").c_str());
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
    if (i < 0 || std::isnan(t[0]) || std::isnan(t[1])) continue;
    ta.push_back(t[0]);
    tb.push_back(t[1]);
    ratio.push_back(t[0] / t[1]);
  }
  if (fresh) rmdir(base.c_str());
  std::printf("%s\t%s\tms\t%s\n", row, a.c_str(), Stats(ta, "%.1f").c_str());
  std::printf("%s\t%s\tms\t%s\n", row, b.c_str(), Stats(tb, "%.1f").c_str());
  std::printf("%s\tratio\t-\t%s\n", row, Stats(ratio).c_str());
  return 0;
}

// Records the monitor and tells when the first audible sample after a press arrived.
class Monitor {
 public:
  Monitor() {
    pa_sample_spec format{PA_SAMPLE_FLOAT32NE, kRate, 2};
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.fragsize = kChunk * 8;
    const char* device = getenv("TQ_BENCH_MONITOR");
    int err = 0;
    pa_ = pa_simple_new(nullptr, "measure", PA_STREAM_RECORD, device, "monitor", &format, nullptr,
                        &attr, &err);
    if (!pa_) {
      std::fprintf(stderr, "measure: cannot record the monitor: %s\n", pa_strerror(err));
      std::exit(2);
    }
    thread_ = std::thread([this] { Loop(); });
  }
  ~Monitor() {
    stop_ = true;
    thread_.join();
    pa_simple_free(pa_);
  }
  void Arm(Clock::time_point pressed) {
    std::lock_guard lock(m_);
    pressed_ = pressed;
    result_.reset();
    armed_ = true;
  }
  std::optional<double> Result() {
    std::lock_guard lock(m_);
    return result_;
  }
  // Peak of the chunks that arrived in the last span.
  bool Quiet() { return quietChunks_ > kRate / kChunk / 5; }

 private:
  static constexpr int kRate = 48000;
  static constexpr int kChunk = 48;  // 1 ms
  void Loop() {
    std::vector<float> buf(kChunk * 2);
    while (!stop_) {
      int err = 0;
      if (pa_simple_read(pa_, buf.data(), buf.size() * sizeof(float), &err) < 0) break;
      const auto arrived = Clock::now();
      int first = -1;
      for (int i = 0; i < kChunk && first < 0; ++i)
        if (std::fabs(buf[2 * i]) >= 1e-3f || std::fabs(buf[2 * i + 1]) >= 1e-3f) first = i;
      quietChunks_ = first < 0 ? quietChunks_ + 1 : 0;
      std::lock_guard lock(m_);
      if (armed_ && first >= 0 && arrived > pressed_) {
        const auto at = arrived - std::chrono::microseconds((kChunk - first) * 1000000 / kRate);
        result_ = Ms(at - pressed_);
        armed_ = false;
      }
    }
  }
  pa_simple* pa_ = nullptr;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<int> quietChunks_{0};
  std::mutex m_;
  bool armed_ = false;
  Clock::time_point pressed_;
  std::optional<double> result_;
};

// The server's granted latency for every playing stream, as pactl reports it.
std::string GrantedLatency() {
  FILE* p = popen("pactl list sink-inputs 2>/dev/null", "r");
  if (!p) return "?";
  std::string out, line;
  char b[512];
  while (fgets(b, sizeof b, p)) {
    line = b;
    for (const char* key : {"Buffer Latency:", "Sink Latency:"}) {
      const auto at = line.find(key);
      if (at == std::string::npos) continue;
      const double us = std::atof(line.c_str() + at + std::strlen(key));
      char v[64];
      std::snprintf(v, sizeof v, "%s%s %.2f ms", out.empty() ? "" : ", ",
                    key[0] == 'B' ? "buffer" : "sink", us / 1000.0);
      out += v;
    }
  }
  pclose(p);
  return out.empty() ? "no stream" : out;
}

struct KeyRun {
  std::vector<double> sounding, afterIdle;
  std::string granted;
};

KeyRun Keys(int presses, const std::string& command, Monitor& monitor) {
  KeyRun r;
  const pid_t pid = Spawn(command);
  const auto drawn = WaitDrawn(20000);
  if (!drawn) {
    std::fprintf(stderr, "measure: %s showed no window\n", command.c_str());
    Stop(pid);
    return r;
  }
  std::this_thread::sleep_for(std::chrono::seconds(3));  // the SoundFont loads
  Focus(drawn->first);
  std::mt19937 random(11);
  auto press = [&](std::vector<double>& into) {
    for (int i = 0; i < 200 && !monitor.Quiet(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 5000));  // any phase
    const auto t = Clock::now();
    monitor.Arm(t);
    Key(XK_a, true);
    for (int i = 0; i < 500 && !monitor.Result(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (auto ms = monitor.Result()) into.push_back(*ms);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    Key(XK_a, false);
  };
  for (int i = 0; i < presses; ++i) {
    press(r.sounding);
    if (i == 0) r.granted = GrantedLatency();
    std::this_thread::sleep_for(std::chrono::milliseconds(300 + random() % 300));
  }
  for (int i = 0; i < 5; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(3000));
    press(r.afterIdle);
  }
  Stop(pid);
  return r;
}

int KeysBoth(int presses, const std::string& a, const std::string& b) {
  Monitor monitor;
  for (const std::string& c : {a, b}) {
    const KeyRun r = Keys(presses, c, monitor);
    std::printf("keys\t%s\tms\t%s\n", c.c_str(), Stats(r.sounding).c_str());
    std::printf("keys-after-idle\t%s\tms\t%s\n", c.c_str(), Stats(r.afterIdle).c_str());
    std::printf("granted\t%s\t-\t%s\n", c.c_str(), r.granted.c_str());
  }
  return 0;
}

int Idle(int seconds, const std::string& command) {
  const pid_t server = PidOfEnv("TQ_BENCH_SERVER_PID");
  const pid_t pid = Spawn(command);
  const auto drawn = WaitDrawn(20000);
  if (drawn && getenv("TQ_BENCH_RETURN")) {  // past a first window that Return closes
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    Focus(drawn->first);
    Key(XK_Return, true);
    Key(XK_Return, false);
  }
  std::this_thread::sleep_for(std::chrono::seconds(6));  // settles: notes end, loads finish
  const double c0 = CpuSeconds(pid), s0 = server ? CpuSeconds(server) : 0;
  const long w0 = Switches(pid), sw0 = server ? Switches(server) : 0;
  const auto t0 = Clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  const double span = Ms(Clock::now() - t0) / 1000.0;
  const double c1 = CpuSeconds(pid), s1 = server ? CpuSeconds(server) : 0;
  const long w1 = Switches(pid), sw1 = server ? Switches(server) : 0;
  const double rss = RssMb(pid);
  Stop(pid);
  std::printf("idle\t%s\tcpu%%\t%.2f\n", command.c_str(), 100 * (c1 - c0) / span);
  std::printf("idle\t%s\twakeups/s\t%.0f\n", command.c_str(), (w1 - w0) / span);
  std::printf("idle\t%s\trss-mb\t%.1f\n", command.c_str(), rss);
  if (server) {
    std::printf("idle-server\t%s\tcpu%%\t%.2f\n", command.c_str(), 100 * (s1 - s0) / span);
    std::printf("idle-server\t%s\twakeups/s\t%.0f\n", command.c_str(), (sw1 - sw0) / span);
  }
  return 0;
}

int Anim(int seconds, int runs, const std::string& a, const std::string& b) {
  const pid_t xserver = PidOfEnv("TQ_BENCH_X_PID");
  std::vector<double> ca, cb, xa, xb, ratio;
  for (int i = -1; i < runs; ++i) {
    double c[2] = {NAN, NAN}, x[2] = {NAN, NAN};
    for (int k = 0; k < 2; ++k) {
      const pid_t pid = Spawn(k == 0 ? a : b);
      if (WaitDrawn(20000)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const double n0 = RunNs(pid), x0 = xserver ? CpuSeconds(xserver) : 0;
        const auto t0 = Clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        const double span = Ms(Clock::now() - t0) / 1000.0;
        c[k] = 100 * (RunNs(pid) - n0) / 1e9 / span;
        x[k] = xserver ? 100 * (CpuSeconds(xserver) - x0) / span : NAN;
      }
      Stop(pid);
    }
    if (i < 0 || std::isnan(c[0]) || std::isnan(c[1])) continue;
    ca.push_back(c[0]);
    cb.push_back(c[1]);
    xa.push_back(x[0]);
    xb.push_back(x[1]);
    ratio.push_back(c[0] / c[1]);
  }
  std::printf("anim\t%s\tcpu%%\t%s\n", a.c_str(), Stats(ca).c_str());
  std::printf("anim\t%s\tcpu%%\t%s\n", b.c_str(), Stats(cb).c_str());
  if (xserver) {
    std::printf("anim-xserver\t%s\tcpu%%\t%s\n", a.c_str(), Stats(xa).c_str());
    std::printf("anim-xserver\t%s\tcpu%%\t%s\n", b.c_str(), Stats(xb).c_str());
  }
  std::printf("anim\tratio\t-\t%s\n", Stats(ratio).c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  XSetErrorHandler(&IgnoreErrors);
  const std::string what = argc > 1 ? argv[1] : "";
  if (what == "paint" && argc == 5) return Paint(std::atoi(argv[2]), argv[3], argv[4]);
  if (what == "keys" && argc == 5) return KeysBoth(std::atoi(argv[2]), argv[3], argv[4]);
  if (what == "idle" && argc == 4) return Idle(std::atoi(argv[2]), argv[3]);
  if (what == "anim" && argc == 6)
    return Anim(std::atoi(argv[2]), std::atoi(argv[3]), argv[4], argv[5]);
  std::fprintf(stderr,
               "usage: measure paint RUNS A B | keys PRESSES A B | idle SECONDS A | "
               "anim SECONDS RUNS A B\n");
  return 2;
}
