// Measures programs from outside, as a player meets them: on an X display (Xvfb) and a sound
// server with a null sink. Every figure is a median over several runs; pairs give ratios.
//
//   measure paint RUNS "A ..." "B ..." [...]  exec to the first top-level window mapped and
//                                         drawn, against each reference B ...
//                                         (TQ_BENCH_FRESH=1: A in a new data folder each run)
//   measure keys ROUNDS "A ..." ROUTE KEY "B ..." ROUTE KEY
//                                         key press to the first audible sample on the monitor,
//                                         while sounding and after quiet, A and B alternated;
//                                         ROUTE: keys that lead to the window pressed ("" none)
//   measure idle SECONDS SAMPLES "A ..."  share of a core, wake-ups, RSS and PSS when idle
//   measure busy SECONDS "A ..."          share of a core of a program that runs by itself
//   measure anim SECONDS RUNS "A ..." "B ..."   share of a core while a picture moves
//   measure cadence SECONDS LABEL "A ..."  the interval game's cadence chords on the monitor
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

#include "Outside.h"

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
  std::vector<std::string> args = Split(command);
  Drain();
  return outside::Spawn(std::move(args));
}

using outside::Stop;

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
  outside::Drain(X().d);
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
// Each round starts A and then every reference once, and gives a ratio against each.
int Paint(int runs, const std::string& a, const std::vector<std::string>& refs) {
  const bool fresh = getenv("TQ_BENCH_FRESH") != nullptr;
  const char* row = fresh ? "paint-fresh" : "paint";
  std::string base = std::string(getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp") + "/tq-paint-XXXXXX";
  if (fresh && !mkdtemp(base.data())) return 2;
  std::vector<std::string> commands{a};
  commands.insert(commands.end(), refs.begin(), refs.end());
  std::vector<std::vector<double>> times(commands.size()), ratios(refs.size());
  for (int i = -1; i < runs; ++i) {  // the first round warms the caches up
    std::vector<double> t(commands.size(), NAN);
    for (std::size_t k = 0; k < commands.size(); ++k) {
      const std::string folder = base + "/" + std::to_string(i + 1);
      if (fresh && k == 0) setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
      const auto start = Clock::now();
      const pid_t pid = Spawn(commands[k]);
      const auto drawn = outside::WaitDrawn(X().d, X().damageEvent, 20000);
      if (drawn) t[k] = Ms(drawn->second - start);
      Stop(pid);
      if (fresh && k == 0) std::system(("rm -rf '" + folder + "'").c_str());
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
    if (i < 0 || std::any_of(t.begin(), t.end(), [](double v) { return std::isnan(v); }))
      continue;
    for (std::size_t k = 0; k < commands.size(); ++k) times[k].push_back(t[k]);
    for (std::size_t k = 0; k < refs.size(); ++k) ratios[k].push_back(t[0] / t[k + 1]);
  }
  if (fresh) rmdir(base.c_str());
  for (std::size_t k = 0; k < commands.size(); ++k)
    std::printf("%s\t%s\tms\t%s\n", row, commands[k].c_str(), Stats(times[k], "%.1f").c_str());
  for (std::size_t k = 0; k < refs.size(); ++k)
    std::printf("%s\tratio to %s\t-\t%s\n", row, refs[k].c_str(), Stats(ratios[k]).c_str());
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

  // Every chunk while recording: its place in the monitor's stream and when it arrived.
  struct Chunk {
    long long frame;  // of its first sample
    Clock::time_point arrived;
    float peak;
  };
  void Record(bool on) {
    std::lock_guard lock(m_);
    recording_ = on;
    if (on) chunks_.clear();
  }
  std::vector<Chunk> Chunks() {
    std::lock_guard lock(m_);
    return chunks_;
  }
  static constexpr int kRate = 48000;
  static constexpr int kChunk = 48;  // 1 ms

 private:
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
      if (recording_) {
        float peak = 0;
        for (float x : buf) peak = std::max(peak, std::fabs(x));
        chunks_.push_back({frames_, arrived, peak});
      }
      frames_ += kChunk;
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
  bool recording_ = false;
  long long frames_ = 0;  // the reading thread's
  std::vector<Chunk> chunks_;
};

// The sound server's view of one program's stream (pactl's block for that process).
struct StreamState {
  bool found = false;
  bool corked = false;
  std::string granted;  // the latencies pactl reports
};

StreamState StreamOf(pid_t pid) {
  StreamState st;
  FILE* p = popen("pactl list sink-inputs 2>/dev/null", "r");
  if (!p) return st;
  std::string all;
  char b[512];
  while (fgets(b, sizeof b, p)) all += b;
  pclose(p);
  const std::string tag = "application.process.id = \"" + std::to_string(pid) + "\"";
  for (std::size_t at = all.find("Sink Input #"); at != std::string::npos;) {
    const std::size_t next = all.find("Sink Input #", at + 1);
    const std::string block = all.substr(at, next == std::string::npos ? next : next - at);
    at = next;
    if (block.find(tag) == std::string::npos) continue;
    st.found = true;
    st.corked = block.find("Corked: yes") != std::string::npos;
    for (const char* key : {"Buffer Latency:", "Sink Latency:"}) {
      const auto k = block.find(key);
      if (k == std::string::npos) continue;
      char v[64];
      std::snprintf(v, sizeof v, "%s%s %.2f ms", st.granted.empty() ? "" : ", ",
                    key[0] == 'B' ? "buffer" : "sink",
                    std::atof(block.c_str() + k + std::strlen(key)) / 1000.0);
      st.granted += v;
    }
  }
  return st;
}

// A program pressed at: started, led to its window by a route of keys (each pressed once the
// next window is drawn), then pressed with its key.
struct Subject {
  std::string command;
  std::vector<KeySym> route;
  KeySym key = XK_a;
  pid_t pid = 0;
  Window window = 0;
  std::vector<double> sounding, afterQuiet;
  int soundingPlaying = 0;  // sounding presses that found the stream playing
  std::string granted;
};

std::vector<KeySym> KeySyms(const std::string& names) {
  std::vector<KeySym> out;
  for (const std::string& n : Split(names)) out.push_back(XStringToKeysym(n.c_str()));
  return out;
}

bool Start(Subject& s) {
  s.pid = Spawn(s.command);
  const std::size_t waits = std::max<std::size_t>(1, s.route.size());
  for (std::size_t i = 0; i < waits; ++i) {
    const auto drawn = outside::WaitDrawn(X().d, X().damageEvent, 20000);
    if (!drawn) {
      std::fprintf(stderr, "measure: %s showed no window\n", s.command.c_str());
      return false;
    }
    s.window = drawn->first;
    Focus(s.window);
    if (i < s.route.size()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
      Key(s.route[i], true);
      Key(s.route[i], false);
    }
  }
  return true;
}

// Waits for the monitor to be quiet, then presses; the time to the first audible sample.
std::optional<double> Press(Subject& s, Monitor& monitor, std::mt19937& random) {
  for (int i = 0; i < 800 && !monitor.Quiet(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  Focus(s.window);
  std::this_thread::sleep_for(std::chrono::microseconds(random() % 5000));  // any phase
  const auto t = Clock::now();
  monitor.Arm(t);
  Key(s.key, true);
  for (int i = 0; i < 500 && !monitor.Result(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  Key(s.key, false);
  return monitor.Result();
}

// Rounds of: a quiet spell and a press of A (after quiet), once quiet again a press of A while
// its output still plays (sounding); the same for B. So every figure comes in pairs taken
// side by side.
int Keys(int rounds, Subject a, Subject b) {
  Monitor monitor;
  for (Subject* s : {&a, &b}) {
    if (!Start(*s)) return 2;
    std::this_thread::sleep_for(std::chrono::seconds(3));  // SoundFont loads, first sounds end
  }
  std::mt19937 random(11);
  std::vector<double> soundingRatio, quietRatio;
  for (int i = 0; i < rounds; ++i) {
    double q[2] = {NAN, NAN}, w[2] = {NAN, NAN};
    int k = 0;
    for (Subject* s : {&a, &b}) {
      for (int j = 0; j < 300 && !monitor.Quiet(); ++j)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      std::this_thread::sleep_for(std::chrono::seconds(3));
      if (auto ms = Press(*s, monitor, random)) s->afterQuiet.push_back(q[k] = *ms);
      // Once quiet again, while the output still plays.
      for (int j = 0; j < 800 && !monitor.Quiet(); ++j)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      const StreamState st = StreamOf(s->pid);
      if (st.found && !st.corked) ++s->soundingPlaying;
      if (auto ms = Press(*s, monitor, random)) s->sounding.push_back(w[k] = *ms);
      if (i == 0) s->granted = StreamOf(s->pid).granted;
      ++k;
    }
    if (!std::isnan(w[0]) && !std::isnan(w[1])) soundingRatio.push_back(w[0] / w[1]);
    if (!std::isnan(q[0]) && !std::isnan(q[1])) quietRatio.push_back(q[0] / q[1]);
  }
  for (Subject* s : {&a, &b}) {
    std::printf("keys\t%s\tms\t%s\n", s->command.c_str(), Stats(s->sounding).c_str());
    std::printf("  stream playing at the sounding presses\t%d of %d\n", s->soundingPlaying, rounds);
  }
  std::printf("keys\tratio\t-\t%s\n", Stats(soundingRatio).c_str());
  for (Subject* s : {&a, &b})
    std::printf("keys-after-quiet\t%s\tms\t%s\n", s->command.c_str(), Stats(s->afterQuiet).c_str());
  std::printf("keys-after-quiet\tratio\t-\t%s\n", Stats(quietRatio).c_str());
  for (Subject* s : {&a, &b})
    std::printf("granted\t%s\t-\t%s\n", s->command.c_str(), s->granted.c_str());
  Stop(a.pid);
  Stop(b.pid);
  return 0;
}

// The interval game's cadences, from the monitor: each chord's onset against the moment the
// game asked for it (the command writes those to the file named after --marks), and the gaps
// between the onsets of one cadence against the gaps between the asks.
int Cadence(int seconds, const std::string& label, const std::string& command) {
  char marksPath[] = "/tmp/tq-cadence-XXXXXX";
  const int fd = mkstemp(marksPath);
  if (fd < 0) return 2;
  close(fd);
  Monitor monitor;
  monitor.Record(true);
  const pid_t pid = Spawn(command + " --marks " + marksPath);
  const auto until = Clock::now() + std::chrono::seconds(seconds);
  while (Clock::now() < until && waitpid(pid, nullptr, WNOHANG) == 0)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  Stop(pid);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const std::vector<Monitor::Chunk> chunks = monitor.Chunks();
  monitor.Record(false);

  std::vector<std::pair<Clock::time_point, int>> marks;
  {
    std::ifstream in(marksPath);
    long long ns = 0;
    int place = 0;
    while (in >> ns >> place)
      marks.emplace_back(Clock::time_point(std::chrono::nanoseconds(ns)), place);
  }
  unlink(marksPath);
  if (chunks.empty() || marks.empty()) {
    std::printf("cadence\t%s\t-\tnot measured (%zu chords asked)\n", label.c_str(), marks.size());
    return 0;
  }
  // A chunk's place in the stream is exact; its arrival is late by scheduling at most, so the
  // earliest arrival against the place gives the stream's clock.
  auto offset = Clock::duration::max();
  for (const auto& c : chunks) {
    const auto place = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(c.frame) / Monitor::kRate));
    offset = std::min(offset, c.arrived - place - Clock::time_point());
  }
  auto wall = [&](const Monitor::Chunk& c) {
    return Clock::time_point() + offset +
           std::chrono::duration_cast<Clock::duration>(
               std::chrono::duration<double>(static_cast<double>(c.frame) / Monitor::kRate));
  };
  // The onset: the first chunk after the ask that rises well above what sounded just before.
  std::vector<std::optional<Clock::time_point>> onsets;
  for (const auto& [asked, place] : marks) {
    std::size_t i = 0;
    while (i < chunks.size() && wall(chunks[i]) < asked - std::chrono::milliseconds(3)) ++i;
    float before = 0;
    for (std::size_t k = i >= 3 ? i - 3 : 0; k < i; ++k) before = std::max(before, chunks[k].peak);
    std::optional<Clock::time_point> onset;
    // Found within 100 ms or not at all (a slow attack over a sounding chord).
    for (; i + 2 < chunks.size() && wall(chunks[i]) < asked + std::chrono::milliseconds(100); ++i) {
      const float over = std::max(1e-3f, 1.5f * before);
      if (chunks[i].peak >= over && chunks[i + 1].peak >= over && chunks[i + 2].peak >= over) {
        onset = wall(chunks[i]);
        break;
      }
    }
    onsets.push_back(onset);
  }
  std::vector<double> delayFirst, delayLater, firstGap, laterGap, firstAsk, laterAsk, firstLate;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    if (!onsets[i]) continue;
    const double delay = Ms(*onsets[i] - marks[i].first);
    (marks[i].second == 0 ? delayFirst : delayLater).push_back(delay);
    if (i == 0 || marks[i].second == 0 || !onsets[i - 1]) continue;
    const double gap = Ms(*onsets[i] - *onsets[i - 1]);
    const double ask = Ms(marks[i].first - marks[i - 1].first);
    if (marks[i].second == 1) {
      firstGap.push_back(gap);
      firstAsk.push_back(ask);
      firstLate.push_back(ask - gap);
    } else {
      laterGap.push_back(gap);
      laterAsk.push_back(ask);
    }
  }
  const char* l = label.c_str();
  const auto found =
      std::count_if(onsets.begin(), onsets.end(), [](auto& o) { return o.has_value(); });
  std::printf("cadence\t%s\tchords\t%zu asked, %zu onsets found\n", l, marks.size(),
              static_cast<std::size_t>(found));
  std::printf("cadence\t%s\tfirst gap ms\t%s\n", l, Stats(firstGap, "%.1f").c_str());
  std::printf("cadence\t%s\t  asked ms\t%s\n", l, Stats(firstAsk, "%.1f").c_str());
  std::printf("cadence\t%s\tlater gaps ms\t%s\n", l, Stats(laterGap, "%.1f").c_str());
  std::printf("cadence\t%s\t  asked ms\t%s\n", l, Stats(laterAsk, "%.1f").c_str());
  std::printf("cadence\t%s\tfirst chord late ms\t%s\n", l, Stats(firstLate, "%.1f").c_str());
  std::printf("cadence\t%s\task to onset, first ms\t%s\n", l, Stats(delayFirst, "%.1f").c_str());
  std::printf("cadence\t%s\task to onset, later ms\t%s\n", l, Stats(delayLater, "%.1f").c_str());
  return 0;
}

double PssMb(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("Pss:", 0) == 0) return std::stod(line.substr(4)) / 1024.0;
  return NAN;
}

// Samples of the share of a core and the wake-ups, of the program and of the sound server
// the benchmark started (TQ_BENCH_SERVER_PID; no rows without it), and its memory.
int Idle(int seconds, int samples, const std::string& command) {
  const pid_t server = PidOfEnv("TQ_BENCH_SERVER_PID");
  const pid_t pid = Spawn(command);
  const auto drawn = outside::WaitDrawn(X().d, X().damageEvent, 20000);
  if (drawn && getenv("TQ_BENCH_RETURN")) {  // past a first window that Return closes
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    Focus(drawn->first);
    Key(XK_Return, true);
    Key(XK_Return, false);
  }
  std::this_thread::sleep_for(std::chrono::seconds(6));  // settles: notes end, loads finish
  std::vector<double> cpu, wakeups, scpu, swakeups, rss, pss;
  for (int i = 0; i < samples; ++i) {
    const double c0 = CpuSeconds(pid), s0 = server ? CpuSeconds(server) : 0;
    const long w0 = Switches(pid), sw0 = server ? Switches(server) : 0;
    const auto t0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double span = Ms(Clock::now() - t0) / 1000.0;
    cpu.push_back(100 * (CpuSeconds(pid) - c0) / span);
    wakeups.push_back((Switches(pid) - w0) / span);
    if (server) {
      scpu.push_back(100 * (CpuSeconds(server) - s0) / span);
      swakeups.push_back((Switches(server) - sw0) / span);
    }
    rss.push_back(RssMb(pid));
    pss.push_back(PssMb(pid));
  }
  Stop(pid);
  const char* c = command.c_str();
  std::printf("idle\t%s\tcpu%%\t%s\n", c, Stats(cpu).c_str());
  std::printf("idle\t%s\twakeups/s\t%s\n", c, Stats(wakeups, "%.1f").c_str());
  std::printf("idle\t%s\trss-mb\t%s\n", c, Stats(rss, "%.1f").c_str());
  std::printf("idle\t%s\tpss-mb\t%s\n", c, Stats(pss, "%.1f").c_str());
  if (server) {
    std::printf("idle-server\t%s\tcpu%%\t%s\n", c, Stats(scpu).c_str());
    std::printf("idle-server\t%s\twakeups/s\t%s\n", c, Stats(swakeups, "%.1f").c_str());
  }
  return 0;
}

// A program that runs for a while by itself (an auto-played game): its share of a core and
// the sound server's, and its wake-ups, from its first window drawn; what it prints itself
// at its end passes through.
int Busy(int seconds, const std::string& command) {
  const pid_t server = PidOfEnv("TQ_BENCH_SERVER_PID");
  const pid_t pid = Spawn(command);
  if (!outside::WaitDrawn(X().d, X().damageEvent, 30000)) {
    std::fprintf(stderr, "measure: %s showed no window\n", command.c_str());
    Stop(pid);
    return 2;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const double n0 = RunNs(pid), s0 = server ? CpuSeconds(server) : 0;
  const long w0 = Switches(pid), sw0 = server ? Switches(server) : 0;
  const auto t0 = Clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  const double span = Ms(Clock::now() - t0) / 1000.0;
  const double cpu = 100 * (RunNs(pid) - n0) / 1e9 / span;
  const double wakeups = (Switches(pid) - w0) / span;
  const double scpu = server ? 100 * (CpuSeconds(server) - s0) / span : NAN;
  const double swakeups = server ? (Switches(server) - sw0) / span : NAN;
  for (int i = 0; i < 3000 && waitpid(pid, nullptr, WNOHANG) == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  Stop(pid);
  std::printf("busy\t%s\tcpu%%\t%.2f\n", command.c_str(), cpu);
  std::printf("busy\t%s\twakeups/s\t%.0f\n", command.c_str(), wakeups);
  if (server) {
    std::printf("busy-server\t%s\tcpu%%\t%.2f\n", command.c_str(), scpu);
    std::printf("busy-server\t%s\twakeups/s\t%.0f\n", command.c_str(), swakeups);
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
      if (outside::WaitDrawn(X().d, X().damageEvent, 20000)) {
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
  if (what == "paint" && argc >= 5)
    return Paint(std::atoi(argv[2]), argv[3], std::vector<std::string>(argv + 4, argv + argc));
  if (what == "keys" && argc == 9) {
    Subject a, b;
    a.command = argv[3];
    a.route = KeySyms(argv[4]);
    a.key = XStringToKeysym(argv[5]);
    b.command = argv[6];
    b.route = KeySyms(argv[7]);
    b.key = XStringToKeysym(argv[8]);
    return Keys(std::atoi(argv[2]), a, b);
  }
  if (what == "idle" && argc == 5) return Idle(std::atoi(argv[2]), std::atoi(argv[3]), argv[4]);
  if (what == "busy" && argc == 4) return Busy(std::atoi(argv[2]), argv[3]);
  if (what == "anim" && argc == 6)
    return Anim(std::atoi(argv[2]), std::atoi(argv[3]), argv[4], argv[5]);
  if (what == "cadence" && argc == 5) return Cadence(std::atoi(argv[2]), argv[3], argv[4]);
  std::fprintf(stderr,
               "usage: measure paint RUNS A B [C ...] | keys ROUNDS A ROUTE KEY B ROUTE KEY | "
               "idle SECONDS SAMPLES A | busy SECONDS A | anim SECONDS RUNS A B | "
               "cadence SECONDS LABEL A\n");
  return 2;
}
