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
//   measure cadence-check SECONDS LABEL "A ..."  the onset finder against A's render, where
//                                         every chord begins at its ask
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
#include <complex>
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
    if (i < 0 || std::any_of(t.begin(), t.end(), [](double v) { return std::isnan(v); })) continue;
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

  // Every chunk while recording: its place in the monitor's stream and when it arrived; and
  // the samples (left, right) of them all.
  struct Chunk {
    long long frame;  // of its first sample
    Clock::time_point arrived;
  };
  void Record(bool on) {
    std::lock_guard lock(m_);
    recording_ = on;
    if (on) {
      chunks_.clear();
      samples_.clear();
    }
  }
  std::vector<Chunk> Chunks() {
    std::lock_guard lock(m_);
    return chunks_;
  }
  std::vector<float> Samples() {
    std::lock_guard lock(m_);
    return samples_;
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
        chunks_.push_back({frames_, arrived});
        samples_.insert(samples_.end(), buf.begin(), buf.end());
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
  std::vector<float> samples_;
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

// ---- the interval game's cadences

// Left and right samples mixed to one channel.
std::vector<float> Mix(const std::vector<float>& leftRight) {
  std::vector<float> mono(leftRight.size() / 2);
  for (std::size_t i = 0; i < mono.size(); ++i)
    mono[i] = 0.5f * (leftRight[2 * i] + leftRight[2 * i + 1]);
  return mono;
}

// A marks file of the interval benchmark: a line for each ask (its CLOCK_MONOTONIC ns, place,
// frame in a render or -1, instrument).
struct Mark {
  long long ns = 0, frame = -1;
  int place = 0, instrument = 0;
};

std::vector<Mark> ReadMarks(const std::string& path) {
  std::vector<Mark> marks;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    Mark m;
    if (fields >> m.ns >> m.place >> m.frame >> m.instrument) marks.push_back(m);
  }
  return marks;
}

void Fft(std::vector<std::complex<double>>& a) {
  const std::size_t n = a.size();
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> step = std::polar(1.0, -2 * M_PI / static_cast<double>(len));
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> w = 1;
      for (std::size_t k = 0; k < len / 2; ++k, w *= step) {
        const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

// Where a chord asked for at frame `asked` begins, in frames; nothing when none begins between
// 3 ms before the ask and 100 ms after it. Frames outside the take count as silence.
//
// What sounds just before is taken apart into its partials (the peaks of one long spectrum),
// and two narrow notches over each take them out of the signal from there on. What is left
// rises when the new chord's partials come in, also when the level as a whole does not (a slow
// attack over a chord still sounding), while a swell of the old chord stays in its notches.
// The onset is where that remainder first leaves the level it had before the ask, on a rise
// that goes on to stand well above it.
std::optional<double> FindOnset(const std::vector<float>& mono, double asked) {
  constexpr long long kMs = Monitor::kRate / 1000;
  constexpr long long kBefore = 8192;     // 171 ms taken apart
  constexpr std::size_t kFft = 16384;     // zero-padded: finer peaks
  constexpr std::size_t kPartials = 80;   // the strongest peaks
  constexpr double kPartialRange = 1e-7;  // down to 70 dB below the strongest
  constexpr double kPartialFloor = 4e-4;  // above a sine of 1e-5 (-100 dB)
  constexpr double kRadius = 0.998;       // notch poles: about 30 Hz wide
  constexpr long long kStep = kMs / 4;    // the remainder's level every 0.25 ms,
  constexpr long long kSpan = 2 * kMs;    // over the 2 ms up to there
  constexpr long long kLevelSpan = 20 * kMs, kSearch = 103 * kMs, kStand = 40 * kMs;
  constexpr double kFloorDb = -70;  // a sine of 4.5e-4: quieter counts as silence
  constexpr double kRiseDb = 6, kMostRiseDb = 10, kStandDb = 12, kFootDb = 2, kDipDb = 1;

  const long long from = static_cast<long long>(std::floor(asked)) - 3 * kMs;
  const long long n = static_cast<long long>(mono.size());
  auto at = [&](long long i) { return i >= 0 && i < n ? static_cast<double>(mono[i]) : 0.0; };

  // the partials of what sounded before
  std::vector<std::complex<double>> spectrum(kFft);
  for (long long i = 0; i < kBefore; ++i) {
    const double w = 0.5 - 0.5 * std::cos(2 * M_PI * (i + 0.5) / kBefore);
    spectrum[i] = w * at(from - kBefore + i);
  }
  Fft(spectrum);
  std::vector<double> power(kFft / 2);
  for (std::size_t k = 0; k < power.size(); ++k) power[k] = std::norm(spectrum[k]);
  const double strongest = *std::max_element(power.begin(), power.end());
  std::vector<std::pair<double, double>> partials;  // power, frequency (radians per frame)
  for (std::size_t k = 2; k + 1 < power.size(); ++k) {
    const double p = power[k];
    if (p <= power[k - 1] || p < power[k + 1] || p < strongest * kPartialRange || p < kPartialFloor)
      continue;
    const double l = std::log(power[k - 1]), c = std::log(p), r = std::log(power[k + 1]);
    const double shift = 0.5 * (l - r) / (l - 2 * c + r);
    partials.emplace_back(p, 2 * M_PI * (static_cast<double>(k) + shift) / kFft);
  }
  std::sort(partials.rbegin(), partials.rend());
  if (partials.size() > kPartials) partials.resize(kPartials);

  // the notches, run from the start of what was taken apart so that they have settled
  struct Notch {
    double b1, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  };
  std::vector<Notch> notches;
  for (const auto& [p, w] : partials)
    for (int twice = 0; twice < 2; ++twice)
      notches.push_back({-2 * std::cos(w), -2 * kRadius * std::cos(w), kRadius * kRadius});
  const long long first = from - kLevelSpan - kSpan;  // of the remainder kept
  const long long end = from + kSearch + kStand + kStep;
  std::vector<double> left(static_cast<std::size_t>(end - first));
  for (long long i = from - kBefore; i < end; ++i) {
    double v = at(i);
    for (Notch& q : notches) {
      const double y = v + q.b1 * q.x1 + q.x2 - q.a1 * q.y1 - q.a2 * q.y2;
      q.x2 = q.x1;
      q.x1 = v;
      q.y2 = q.y1;
      q.y1 = y;
      v = y;
    }
    if (i >= first) left[static_cast<std::size_t>(i - first)] = v;
  }
  // its level in dB over the span up to frame t, silence counted as the floor
  auto db = [&](long long t) {
    double sum = 0;
    for (long long i = t - kSpan; i < t; ++i)
      sum += left[static_cast<std::size_t>(i - first)] * left[static_cast<std::size_t>(i - first)];
    return std::max(kFloorDb, 10 * std::log10(sum / kSpan + 1e-30));
  };
  double mean = 0, spread = 0;
  std::vector<double> before;
  for (long long t = from - kLevelSpan; t < from; t += kStep) before.push_back(db(t));
  for (double d : before) mean += d / before.size();
  for (double d : before) spread += (d - mean) * (d - mean) / before.size();
  const double rise = std::clamp(3 * std::sqrt(spread), kRiseDb, kMostRiseDb);

  for (long long t = from; t < from + kSearch; t += kStep) {
    if (db(t) < mean + rise) continue;
    // it must go on up to stand well above, without falling back on the way (a flicker)
    bool stands = false;
    for (long long u = t; u < t + kStand && !stands && db(u) > mean + kFootDb; u += kStep)
      stands = db(u) >= mean + kStandDb;
    if (!stands) continue;
    // back down the rise to where it began: the level before, or a dip on the way
    long long foot = t;
    double low = db(t);
    for (double d; foot > from && (d = db(foot - kStep)) > mean + kFootDb && d < low + kDipDb;
         foot -= kStep)
      low = std::min(low, d);
    if (foot == from && db(foot - kStep) > mean + kFootDb) return std::nullopt;  // rose before
    return static_cast<double>(foot);
  }
  return std::nullopt;
}

// Each chord's onset against its ask, and the gaps between the onsets of one cadence against
// the gaps between the asks (all in ms on one clock).
void PrintCadence(const std::string& label, const std::vector<int>& places,
                  const std::vector<int>& instruments, const std::vector<double>& asked,
                  const std::vector<std::optional<double>>& onsets) {
  std::vector<double> delayFirst, delayLater, firstGap, laterGap, firstAsk, laterAsk, firstLate;
  for (std::size_t i = 0; i < asked.size(); ++i) {
    if (!onsets[i]) continue;
    const double delay = *onsets[i] - asked[i];
    (places[i] == 0 ? delayFirst : delayLater).push_back(delay);
    if (i == 0 || places[i] == 0 || !onsets[i - 1]) continue;
    const double gap = *onsets[i] - *onsets[i - 1];
    const double ask = asked[i] - asked[i - 1];
    if (places[i] == 1) {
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
  std::string played;
  for (int i : std::set<int>(instruments.begin(), instruments.end()))
    played += " " + std::to_string(i);
  std::printf("cadence\t%s\tchords\t%zu asked, %zu onsets found (instruments%s)\n", l, asked.size(),
              static_cast<std::size_t>(found), played.c_str());
  std::printf("cadence\t%s\tfirst gap ms\t%s\n", l, Stats(firstGap, "%.1f").c_str());
  std::printf("cadence\t%s\t  asked ms\t%s\n", l, Stats(firstAsk, "%.1f").c_str());
  std::printf("cadence\t%s\tlater gaps ms\t%s\n", l, Stats(laterGap, "%.1f").c_str());
  std::printf("cadence\t%s\t  asked ms\t%s\n", l, Stats(laterAsk, "%.1f").c_str());
  std::printf("cadence\t%s\tfirst chord late ms\t%s\n", l, Stats(firstLate, "%.1f").c_str());
  std::printf("cadence\t%s\task to onset, first ms\t%s\n", l, Stats(delayFirst, "%.1f").c_str());
  std::printf("cadence\t%s\task to onset, later ms\t%s\n", l, Stats(delayLater, "%.1f").c_str());
}

std::string TempPath(const char* name) {
  std::string path = std::string(getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp") + "/" + name;
  const int fd = mkstemp(path.data());
  if (fd < 0) return "";
  close(fd);
  return path;
}

// The interval game's cadences, from the monitor: the command writes when it asked for each
// chord to the file named after --marks.
int Cadence(int seconds, const std::string& label, const std::string& command) {
  const std::string marksPath = TempPath("tq-cadence-XXXXXX");
  if (marksPath.empty()) return 2;
  Monitor monitor;
  monitor.Record(true);
  // The server can be seconds late with the first of the monitor, and the program asks for
  // its first chord soon after it starts.
  for (int i = 0; i < 1000 && monitor.Chunks().size() < 250; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const pid_t pid = Spawn(command + " --marks " + marksPath);
  outside::AwaitOrStop(pid, std::chrono::seconds(seconds));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const std::vector<Monitor::Chunk> chunks = monitor.Chunks();
  const std::vector<float> mono = Mix(monitor.Samples());
  monitor.Record(false);
  const std::vector<Mark> marks = ReadMarks(marksPath);
  unlink(marksPath.c_str());
  if (chunks.empty() || marks.empty()) {
    std::printf("cadence\t%s\t-\tnot measured (%zu chords asked)\n", label.c_str(), marks.size());
    return 0;
  }
  // A chunk's place in the stream is exact; its arrival is late by scheduling at most, so the
  // earliest arrivals against the places give the stream's clock. That clock and ours drift
  // apart (half a millisecond a second, seen), so each ask is set by the chunks of the seconds
  // around it.
  constexpr long long kAround = 2 * Monitor::kRate / Monitor::kChunk;
  std::vector<double> late(chunks.size());  // ns of our clock at the take's first frame
  for (std::size_t i = 0; i < chunks.size(); ++i)
    late[i] =
        std::chrono::duration<double, std::nano>(chunks[i].arrived.time_since_epoch()).count() -
        1e9 * static_cast<double>(chunks[i].frame - chunks[0].frame) / Monitor::kRate;
  auto startNear = [&](double frame) {
    const long long c = static_cast<long long>(frame) / Monitor::kChunk;
    const long long n = static_cast<long long>(late.size());
    const long long lo = std::clamp(c - kAround, 0LL, n - 1),
                    hi = std::clamp(c + kAround, lo, n - 1);
    return *std::min_element(late.begin() + lo, late.begin() + hi + 1);
  };
  std::vector<int> places, instruments;
  std::vector<double> asked;
  std::vector<std::optional<double>> onsets;
  const double anyStart = *std::min_element(late.begin(), late.end());
  for (const Mark& m : marks) {
    const double ns = static_cast<double>(m.ns);
    const double start = startNear((ns - anyStart) * Monitor::kRate / 1e9);
    const double frame = (ns - start) * Monitor::kRate / 1e9;
    places.push_back(m.place);
    instruments.push_back(m.instrument);
    asked.push_back(ns / 1e6);
    const std::optional<double> onset = FindOnset(mono, frame);
    onsets.push_back(onset ? std::optional(start / 1e6 + 1000 * *onset / Monitor::kRate)
                           : std::nullopt);
  }
  PrintCadence(label, places, instruments, asked, onsets);
  return 0;
}

// The onset finder against a render, where every chord begins at the frame of its ask: each
// ask is moved before its chord by 0 to 30 ms (as an output's latency puts it; 2 ms after it
// at most), and what was found is set against where the chord began. Then asked 150 ms before
// each chord, over the sound before it, where nothing may be found.
int CadenceCheck(int seconds, const std::string& label, const std::string& command) {
  const std::string marksPath = TempPath("tq-check-marks-XXXXXX");
  const std::string renderPath = TempPath("tq-check-render-XXXXXX");
  if (marksPath.empty() || renderPath.empty()) return 2;
  std::vector<std::string> args = Split(command);
  args.insert(args.end(), {"--marks", marksPath, "--render", renderPath});
  const pid_t pid = outside::Spawn(std::move(args), /*quiet=*/true);  // its report is not ours
  outside::AwaitOrStop(pid, std::chrono::seconds(seconds + 60));
  std::vector<float> leftRight;
  {
    std::ifstream in(renderPath, std::ios::binary | std::ios::ate);
    const std::streamsize bytes = in ? static_cast<std::streamsize>(in.tellg()) : 0;
    leftRight.resize(static_cast<std::size_t>(bytes) / (2 * sizeof(float)) * 2);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(leftRight.data()),
            static_cast<std::streamsize>(leftRight.size() * sizeof(float)));
  }
  const std::vector<Mark> marks = ReadMarks(marksPath);
  unlink(marksPath.c_str());
  unlink(renderPath.c_str());
  const char* l = label.c_str();
  const std::vector<float> mono = Mix(leftRight);
  std::vector<Mark> rendered;
  for (const Mark& m : marks)
    if (m.frame >= 0 && m.frame < static_cast<long long>(mono.size())) rendered.push_back(m);
  if (rendered.empty()) {
    std::printf("cadence-check\t%s\t-\tnot measured (%zu chords asked)\n", l, marks.size());
    return 0;
  }
  std::mt19937 random(7);
  std::uniform_real_distribution<double> before(-2.0, 30.0);
  std::vector<double> error;
  std::map<int, std::vector<double>> byInstrument;
  std::map<int, int> askedOf;
  int early = 0;
  for (const Mark& m : rendered) {
    const double chord = static_cast<double>(m.frame);
    ++askedOf[m.instrument];
    if (auto o = FindOnset(mono, chord - before(random) * Monitor::kRate / 1000)) {
      error.push_back(1000.0 * (*o - chord) / Monitor::kRate);
      byInstrument[m.instrument].push_back(error.back());
    }
    if (FindOnset(mono, chord - 0.150 * Monitor::kRate)) ++early;
  }
  std::printf("cadence-check\t%s\tchords\t%zu asked, %zu onsets found\n", l, rendered.size(),
              error.size());
  std::printf("cadence-check\t%s\tfound - began ms\t%s\n", l, Stats(error, "%.1f").c_str());
  for (const auto& [instrument, asked] : askedOf)
    std::printf("cadence-check\t%s\t  instrument %d ms\t%s, %zu of %d found\n", l, instrument,
                Stats(byInstrument[instrument], "%.1f").c_str(), byInstrument[instrument].size(),
                asked);
  std::printf("cadence-check\t%s\tfound asked 150 ms early\t%d of %zu\n", l, early,
              rendered.size());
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
  outside::AwaitOrStop(pid, std::chrono::seconds(30));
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
  if (what == "cadence-check" && argc == 5)
    return CadenceCheck(std::atoi(argv[2]), argv[3], argv[4]);
  std::fprintf(stderr,
               "usage: measure paint RUNS A B [C ...] | keys ROUNDS A ROUTE KEY B ROUTE KEY | "
               "idle SECONDS SAMPLES A | busy SECONDS A | anim SECONDS RUNS A B | "
               "cadence SECONDS LABEL A | cadence-check SECONDS LABEL A\n");
  return 2;
}
