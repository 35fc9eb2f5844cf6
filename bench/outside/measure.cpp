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
//   measure games SECONDS "REF ..." "A ..." [...]  the same for each A after a reference,
//                                         with ratios
//   measure hold SECONDS "A ..."          dropouts on the monitor while A holds a chord (and
//                                         the server's underruns, from TQ_BENCH_SERVER_LOG)
//   measure dropout-check                 the dropout finder against a made recording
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

// The ratio of A's median to B's beside the median of the pairs' ratios: the two differ when
// the pairs spread (a slow press of one side met a fast one of the other).
void PrintRatios(const char* row, const std::vector<double>& a, const std::vector<double>& b,
                 const std::vector<double>& pairs) {
  std::printf("%s\tratio of medians\t-\t%.2f (%.1f / %.1f ms)\n", row, Median(a) / Median(b),
              Median(a), Median(b));
  std::printf("%s\tmedian of pair ratios\t-\t%s\n", row, Stats(pairs).c_str());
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
  const char* row = getenv("TQ_BENCH_ROW") ? getenv("TQ_BENCH_ROW") : "keys";
  for (Subject* s : {&a, &b}) {
    std::printf("%s\t%s\tms\t%s\n", row, s->command.c_str(), Stats(s->sounding).c_str());
    std::printf("  stream playing at the sounding presses\t%d of %d\n", s->soundingPlaying, rounds);
  }
  PrintRatios(row, a.sounding, b.sounding, soundingRatio);
  for (Subject* s : {&a, &b})
    std::printf("%s-after-quiet\t%s\tms\t%s\n", row, s->command.c_str(),
                Stats(s->afterQuiet).c_str());
  PrintRatios((std::string(row) + "-after-quiet").c_str(), a.afterQuiet, b.afterQuiet, quietRatio);
  for (Subject* s : {&a, &b})
    std::printf("%s-granted\t%s\t-\t%s\n", row, s->command.c_str(), s->granted.c_str());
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

// One chord of a cadence as the monitor had it: its onset (nothing: none was found up to
// `searchedMs` after the ask), and whether it was found only past the finder's window.
struct Onset {
  std::optional<double> ms;  // on the clock of the asks
  bool late = false;
  double searchedMs = 0;
};

// Each chord's onset against its ask, and the gaps between the onsets of one cadence against
// the gaps between the asks (all in ms on one clock). A chord found past the finder's window
// counts as any other and is named too; one not found at all is counted as later than the
// span searched, never left out unsaid.
void PrintCadence(const std::string& label, const std::vector<int>& places,
                  const std::vector<int>& instruments, const std::vector<double>& asked,
                  const std::vector<Onset>& onsets) {
  std::vector<double> delayFirst, delayLater, firstGap, laterGap, firstAsk, laterAsk, firstLate;
  std::string late, missing;
  int lateCount = 0, missingCount = 0;
  for (std::size_t i = 0; i < asked.size(); ++i) {
    char b[96];
    if (!onsets[i].ms) {
      ++missingCount;
      std::snprintf(b, sizeof b, "%s%s, instrument %d", missing.empty() ? "" : "; ",
                    places[i] == 0 ? "first" : "later", instruments[i]);
      missing += b;
      continue;
    }
    const double delay = *onsets[i].ms - asked[i];
    if (onsets[i].late) {
      ++lateCount;
      std::snprintf(b, sizeof b, "%s%.0f (%s, instrument %d)", late.empty() ? "" : ", ", delay,
                    places[i] == 0 ? "first" : "later", instruments[i]);
      late += b;
    }
    (places[i] == 0 ? delayFirst : delayLater).push_back(delay);
    if (i == 0 || places[i] == 0 || !onsets[i - 1].ms) continue;
    const double gap = *onsets[i].ms - *onsets[i - 1].ms;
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
  std::string played;
  for (int i : std::set<int>(instruments.begin(), instruments.end()))
    played += " " + std::to_string(i);
  std::printf(
      "cadence\t%s\tchords\t%zu asked, %zu found in the finder's window, %d later, "
      "%d not found (instruments%s)\n",
      l, asked.size(), asked.size() - lateCount - missingCount, lateCount, missingCount,
      played.c_str());
  if (lateCount) std::printf("cadence\t%s\tfound late, ask to onset ms\t%s\n", l, late.c_str());
  if (missingCount) {
    double searched = 0;
    for (const Onset& o : onsets)
      if (!o.ms) searched = searched == 0 ? o.searchedMs : std::min(searched, o.searchedMs);
    std::printf("cadence\t%s\tlater than %.0f ms (none found)\t%s\n", l, searched, missing.c_str());
  }
  std::printf("cadence\t%s\tfirst gap ms\t%s\n", l, Stats(firstGap, "%.1f").c_str());
  std::printf("cadence\t%s\t  asked ms\t%s\n", l, Stats(firstAsk, "%.1f").c_str());
  std::printf("cadence\t%s\tlater gaps ms\t%s\n", l, Stats(laterGap, "%.1f").c_str());
  std::printf("cadence\t%s\t  asked ms\t%s\n", l, Stats(laterAsk, "%.1f").c_str());
  std::printf("cadence\t%s\tfirst chord late ms\t%s\n", l, Stats(firstLate, "%.1f").c_str());
  std::printf("cadence\t%s\task to onset, first ms\t%s\n", l, Stats(delayFirst, "%.1f").c_str());
  std::printf("cadence\t%s\task to onset, later ms\t%s\n", l, Stats(delayLater, "%.1f").c_str());
}

// Where a chord asked for at frame `asked` begins: in the finder's window, else in the windows
// after it, each moved on by a window's length, up to `limit` (the next ask, or a second).
Onset FindOnsetOrLate(const std::vector<float>& mono, double asked, double limit, double clockMs) {
  constexpr double kWindow = 0.100 * Monitor::kRate;  // FindOnset's span after an ask
  Onset o;
  limit = std::min({limit, asked + Monitor::kRate, static_cast<double>(mono.size())});
  for (double from = asked; from < limit; from += kWindow) {
    if (auto frame = FindOnset(mono, from)) {
      o.ms = clockMs + 1000 * *frame / Monitor::kRate;
      o.late = from > asked;
      return o;
    }
  }
  o.searchedMs = 1000 * std::max(kWindow, limit - asked) / Monitor::kRate;
  return o;
}

// Instruments the finder's check found late (a slow attack), from TQ_BENCH_SLOW_ATTACK.
std::set<int> SlowAttack() {
  std::set<int> out;
  if (const char* v = getenv("TQ_BENCH_SLOW_ATTACK"))
    for (const std::string& w : Split(v)) out.insert(std::atoi(w.c_str()));
  return out;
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
  // Chords of the instruments the finder finds late by themselves are counted apart, so that
  // their attack does not pass for the program's lateness.
  const std::set<int> slow = SlowAttack();
  std::vector<int> places[2], instruments[2];
  std::vector<double> asked[2];
  std::vector<Onset> onsets[2];
  const double anyStart = *std::min_element(late.begin(), late.end());
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const Mark& m = marks[i];
    const double ns = static_cast<double>(m.ns);
    const double start = startNear((ns - anyStart) * Monitor::kRate / 1e9);
    const double frame = (ns - start) * Monitor::kRate / 1e9;
    const double next = i + 1 < marks.size()
                            ? (static_cast<double>(marks[i + 1].ns) - start) * Monitor::kRate / 1e9
                            : 1e18;
    const int k = slow.count(m.instrument) ? 1 : 0;
    places[k].push_back(m.place);
    instruments[k].push_back(m.instrument);
    asked[k].push_back(ns / 1e6);
    onsets[k].push_back(FindOnsetOrLate(mono, frame, next, start / 1e6));
  }
  if (!asked[0].empty() || asked[1].empty())
    PrintCadence(label, places[0], instruments[0], asked[0], onsets[0]);
  if (!asked[1].empty())
    PrintCadence(label + ", slow attack", places[1], instruments[1], asked[1], onsets[1]);
  return 0;
}

// The onset finder against a render, where every chord begins at the frame of its ask: each
// ask is moved before its chord by 0 to 30 ms (as an output's latency puts it; 2 ms after it
// at most), and what was found is set against where the chord began. Then asked 150 ms before
// each chord, over the sound before it, where nothing may be found.
constexpr double kSlowAttackMs = 15;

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
  int early = 0, earlyLate = 0;
  std::vector<double> lateError;  // asked 150 ms early: what the late search found
  for (std::size_t i = 0; i < rendered.size(); ++i) {
    const Mark& m = rendered[i];
    const double chord = static_cast<double>(m.frame);
    ++askedOf[m.instrument];
    if (auto o = FindOnset(mono, chord - before(random) * Monitor::kRate / 1000)) {
      error.push_back(1000.0 * (*o - chord) / Monitor::kRate);
      byInstrument[m.instrument].push_back(error.back());
    }
    const double early150 = chord - 0.150 * Monitor::kRate;
    if (FindOnset(mono, early150)) ++early;
    const double next = i + 1 < rendered.size() ? static_cast<double>(rendered[i + 1].frame) : 1e18;
    const Onset late = FindOnsetOrLate(mono, early150, next, 0);
    if (late.ms && late.late) {
      ++earlyLate;
      lateError.push_back(*late.ms - 1000.0 * chord / Monitor::kRate);
    }
  }
  std::printf("cadence-check\t%s\tchords\t%zu asked, %zu onsets found\n", l, rendered.size(),
              error.size());
  std::printf("cadence-check\t%s\tfound - began ms\t%s\n", l, Stats(error, "%.1f").c_str());
  // Slow attack: the finder itself puts the chord's onset late, or misses some.
  std::string slow;
  for (const auto& [instrument, asked] : askedOf) {
    const std::vector<double>& e = byInstrument[instrument];
    const bool late = static_cast<int>(e.size()) < asked || Median(e) > kSlowAttackMs;
    std::printf("cadence-check\t%s\t  instrument %d ms\t%s, %zu of %d found%s\n", l, instrument,
                Stats(e, "%.1f").c_str(), e.size(), asked, late ? " (slow attack)" : "");
    if (late) slow += (slow.empty() ? "" : " ") + std::to_string(instrument);
  }
  if (const char* out = getenv("TQ_BENCH_SLOW_OUT")) std::ofstream(out) << slow << "\n";
  std::printf("cadence-check\t%s\tfound asked 150 ms early\t%d of %zu\n", l, early,
              rendered.size());
  std::printf("cadence-check\t%s\t  then found late\t%d of %zu, found - began ms %s\n", l,
              earlyLate, rendered.size(), Stats(lateError, "%.1f").c_str());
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

// The sound server's underruns from its log (TQ_BENCH_SERVER_LOG, at the debug level while a
// row runs): each "Implicit underrun" is the underflow the server sends the stream, the event
// the program counts for itself, so program and reference are counted alike.
class ServerUnderruns {
 public:
  ServerUnderruns() {
    if (const char* p = getenv("TQ_BENCH_SERVER_LOG")) {
      path_ = p;
      std::ifstream in(path_, std::ios::binary | std::ios::ate);
      from_ = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    }
  }
  bool Known() const { return !path_.empty(); }
  int Count() const {
    std::ifstream in(path_, std::ios::binary);
    in.seekg(from_);
    int n = 0;
    for (std::string line; std::getline(in, line);)
      if (line.find("Implicit underrun of") != std::string::npos) ++n;
    return n;
  }

 private:
  std::string path_;
  std::streamoff from_ = 0;
};

struct BusyFigures {
  double cpu = NAN, wakeups = NAN, serverCpu = NAN, serverWakeups = NAN;
  int underruns = -1;  // the server's; -1: not known
};

// A program that runs for a while by itself (an auto-played game): its share of a core and
// the sound server's, its wake-ups and the server's underruns, from its first window drawn;
// what it prints itself at its end passes through.
std::optional<BusyFigures> RunBusy(int seconds, const std::string& command) {
  const pid_t server = PidOfEnv("TQ_BENCH_SERVER_PID");
  const ServerUnderruns log;
  std::fflush(stdout);  // ours before what the program prints
  const pid_t pid = Spawn(command);
  if (!outside::WaitDrawn(X().d, X().damageEvent, 30000)) {
    std::fprintf(stderr, "measure: %s showed no window\n", command.c_str());
    Stop(pid);
    return std::nullopt;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const double n0 = RunNs(pid), s0 = server ? CpuSeconds(server) : 0;
  const long w0 = Switches(pid), sw0 = server ? Switches(server) : 0;
  const auto t0 = Clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  const double span = Ms(Clock::now() - t0) / 1000.0;
  BusyFigures f;
  f.cpu = 100 * (RunNs(pid) - n0) / 1e9 / span;
  f.wakeups = (Switches(pid) - w0) / span;
  if (server) {
    f.serverCpu = 100 * (CpuSeconds(server) - s0) / span;
    f.serverWakeups = (Switches(server) - sw0) / span;
  }
  outside::AwaitOrStop(pid, std::chrono::seconds(30));
  if (log.Known()) f.underruns = log.Count();
  const char* c = command.c_str();
  std::printf("busy\t%s\tcpu%%\t%.2f\n", c, f.cpu);
  std::printf("busy\t%s\twakeups/s\t%.0f\n", c, f.wakeups);
  if (server) {
    std::printf("busy-server\t%s\tcpu%%\t%.2f\n", c, f.serverCpu);
    std::printf("busy-server\t%s\twakeups/s\t%.0f\n", c, f.serverWakeups);
  }
  if (f.underruns >= 0)
    std::printf("busy-server\t%s\tunderruns (server log)\t%d\n", c, f.underruns);
  return f;
}

int Busy(int seconds, const std::string& command) {
  return RunBusy(seconds, command) ? 0 : 2;
}

// Each game after a plain reference that animates and plays chords the same way, and the
// ratios of their shares of a core (the program's, the server's) to the reference's.
int Games(int seconds, const std::string& reference, const std::vector<std::string>& games) {
  const std::optional<BusyFigures> ref = RunBusy(seconds, reference);
  if (!ref) return 2;
  for (const std::string& g : games) {
    const std::optional<BusyFigures> f = RunBusy(seconds, g);
    if (!f) continue;
    std::printf(
        "busy\t%s\tratio to the reference\tcpu %.2f, server cpu %.2f, underruns %d "
        "against %d\n",
        g.c_str(), f->cpu / ref->cpu, f->serverCpu / ref->serverCpu, f->underruns, ref->underruns);
  }
  return 0;
}

// ---- dropouts in a held chord

// A stretch of a recording where the sound dropped out, in frames.
struct Gap {
  long long at = 0, frames = 0;
};

// Where a steady chord (left, right interleaved) drops out: every run of at least
// kExactZeros frames of exact zeros on both sides (what a server plays for a stream that ran
// dry), and every stretch where both sides stay below a tenth of the chord's usual peak for
// all of kWindow (a sudden fall; a shorter window would take the low points of the chord's
// own waveform for one). Only the steady part is searched: from 300 ms after the chord is
// first heard to 300 ms before it is last heard. Gaps closer than 2 ms are one. `span`: the
// frames searched.
std::vector<Gap> FindDropouts(const std::vector<float>& leftRight, long long* span = nullptr) {
  constexpr long long kMs = Monitor::kRate / 1000;
  constexpr long long kExactZeros = 12, kWindow = 5 * kMs, kJoin = 2 * kMs;
  const long long n = static_cast<long long>(leftRight.size() / 2);
  std::vector<float> peak(static_cast<std::size_t>(n));
  for (long long i = 0; i < n; ++i)
    peak[i] = std::max(std::fabs(leftRight[2 * i]), std::fabs(leftRight[2 * i + 1]));
  const float loudest = n ? *std::max_element(peak.begin(), peak.end()) : 0.0f;
  std::vector<Gap> gaps;
  if (span) *span = 0;
  if (loudest <= 0) return gaps;
  long long first = 0, last = n - 1;
  while (first < n && peak[first] < 0.05f * loudest) ++first;
  while (last > first && peak[last] < 0.05f * loudest) --last;
  first += 300 * kMs;
  last -= 300 * kMs;
  if (last - first < 100 * kMs) return gaps;
  if (span) *span = last - first;
  std::vector<double> blockPeaks;  // of 10 ms blocks
  for (long long b = first; b + 10 * kMs <= last; b += 10 * kMs)
    blockPeaks.push_back(*std::max_element(peak.begin() + b, peak.begin() + b + 10 * kMs));
  const float quiet = static_cast<float>(0.1 * Median(blockPeaks));
  // Frames in a gap: under a window that stays quiet, or in a run of exact zeros.
  std::vector<bool> out(static_cast<std::size_t>(last - first + 1));
  long long sinceLoud = 0, zeros = 0;
  for (long long i = first; i <= last; ++i) {
    sinceLoud = peak[i] < quiet ? sinceLoud + 1 : 0;
    if (sinceLoud >= kWindow)
      std::fill(out.begin() + (i - first - kWindow + 1), out.begin() + (i - first + 1), true);
    zeros = leftRight[2 * i] == 0.0f && leftRight[2 * i + 1] == 0.0f ? zeros + 1 : 0;
    if (zeros >= kExactZeros)
      std::fill(out.begin() + (i - first - zeros + 1), out.begin() + (i - first + 1), true);
  }
  for (long long i = 0; i < static_cast<long long>(out.size());) {
    if (!out[i]) {
      ++i;
      continue;
    }
    long long j = i;
    while (j < static_cast<long long>(out.size()) && out[j]) ++j;
    if (!gaps.empty() && i <= gaps.back().at + gaps.back().frames + kJoin)
      gaps.back().frames = j - gaps.back().at;
    else
      gaps.push_back({i, j - i});
    i = j;
  }
  return gaps;
}

std::string DescribeGaps(const std::vector<Gap>& gaps) {
  std::string out;
  double total = 0;
  for (const Gap& g : gaps) total += 1000.0 * g.frames / Monitor::kRate;
  char b[96];
  std::snprintf(b, sizeof b, "%zu (%.1f ms missing)", gaps.size(), total);
  out = b;
  for (std::size_t i = 0; i < gaps.size() && i < 8; ++i) {
    std::snprintf(b, sizeof b, "%s%.1f ms at %.2f s", i ? ", " : ": ",
                  1000.0 * gaps[i].frames / Monitor::kRate,
                  static_cast<double>(gaps[i].at) / Monitor::kRate);
    out += b;
  }
  if (gaps.size() > 8) out += ", ...";
  return out;
}

// A held chord on the monitor: the command sounds it for about SECONDS and ends by itself (and
// may print its own report); the dropouts heard in it, and the server's underruns meanwhile.
int Hold(int seconds, const std::string& command) {
  const char* row = getenv("TQ_BENCH_ROW") ? getenv("TQ_BENCH_ROW") : "hold";
  Monitor monitor;
  monitor.Record(true);
  for (int i = 0; i < 1000 && monitor.Chunks().size() < 250; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const ServerUnderruns log;
  std::fflush(stdout);
  const pid_t pid = Spawn(command);
  outside::AwaitOrStop(pid, std::chrono::seconds(seconds + 30));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const std::vector<float> samples = monitor.Samples();
  monitor.Record(false);
  long long span = 0;
  const std::vector<Gap> gaps = FindDropouts(samples, &span);
  const char* c = command.c_str();
  if (span == 0)
    std::printf("%s\t%s\tdropouts (monitor)\tnot measured: no steady chord heard\n", row, c);
  else
    std::printf("%s\t%s\tdropouts (monitor) in %.1f s\t%s\n", row, c,
                static_cast<double>(span) / Monitor::kRate, DescribeGaps(gaps).c_str());
  if (log.Known()) std::printf("%s\t%s\tunderruns (server log)\t%d\n", row, c, log.Count());
  return 0;
}

// The dropout finder against a made recording: a chord like the held one (three tones with
// their overtones, a slow tremolo, a little noise) with gaps put in at known places, some of
// exact zeros and one a sudden fall to -40 dB; and the same recording without them.
int DropoutCheck() {
  constexpr int kRate = Monitor::kRate;
  constexpr long long kMs = kRate / 1000;
  const long long n = 20LL * kRate;
  std::mt19937 random(3);
  std::normal_distribution<float> noise(0, 1e-5f);
  std::vector<float> clean(2 * n);
  for (long long i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    double v = 0;
    for (double f : {523.25, 659.26, 783.99})
      for (int h = 1; h <= 4; ++h) v += std::sin(2 * M_PI * f * h * t + h) / (h * h);
    const double envelope = std::min(1.0, t / 0.05) * std::min(1.0, (20.0 - t) / 0.2);
    v *= 0.08 * envelope * (1 + 0.2 * std::sin(2 * M_PI * 5 * t));
    clean[2 * i] = static_cast<float>(v) + noise(random);
    clean[2 * i + 1] = static_cast<float>(0.9 * v) + noise(random);
  }
  struct Put {
    double atS, ms;
    bool zeros;
  };
  const Put put[] = {{2.0, 0.5, true}, {4.5, 1, true},   {7.25, 3, true},
                     {10.0, 10, true}, {13.3, 50, true}, {16.1, 8, false}};
  std::vector<float> gapped = clean;
  for (const Put& p : put) {
    const long long at = static_cast<long long>(p.atS * kRate);
    for (long long i = at; i < at + static_cast<long long>(p.ms * kMs); ++i)
      for (int c = 0; c < 2; ++c) gapped[2 * i + c] = p.zeros ? 0.0f : gapped[2 * i + c] * 0.01f;
  }
  long long span = 0;
  const std::vector<Gap> found = FindDropouts(gapped, &span);
  // The search starts 300 ms after the chord is first heard: frames of the take from there.
  long long first = 0;
  {
    float loudest = 0;
    for (float v : clean) loudest = std::max(loudest, std::fabs(v));
    while (std::max(std::fabs(clean[2 * first]), std::fabs(clean[2 * first + 1])) < 0.05f * loudest)
      ++first;
    first += 300 * kMs;
  }
  int right = 0;
  std::string wrong;
  for (const Put& p : put) {
    const double at = p.atS * kRate - static_cast<double>(first);
    const bool hit = std::any_of(found.begin(), found.end(), [&](const Gap& g) {
      return std::fabs(static_cast<double>(g.at) - at) <= kMs &&
             std::fabs(static_cast<double>(g.frames) - p.ms * kMs) <= kMs;
    });
    if (hit) {
      ++right;
    } else {
      char b[64];
      std::snprintf(b, sizeof b, " missed %.1f ms at %.2f s;", p.ms, p.atS);
      wrong += b;
    }
  }
  const std::size_t cleanFound = FindDropouts(clean).size();
  std::printf(
      "dropout-check\tmade chord, %zu gaps put in (0.5-50 ms, one a fall to -40 dB)\t-\t"
      "%d found at their place and length (within 1 ms), %zu found in all;%s "
      "%zu found without gaps\n",
      std::size(put), right, found.size(), wrong.c_str(), cleanFound);
  return right == static_cast<int>(std::size(put)) && found.size() == std::size(put) &&
                 cleanFound == 0
             ? 0
             : 1;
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
  if (what == "games" && argc >= 5)
    return Games(std::atoi(argv[2]), argv[3], std::vector<std::string>(argv + 4, argv + argc));
  if (what == "hold" && argc == 4) return Hold(std::atoi(argv[2]), argv[3]);
  if (what == "dropout-check" && argc == 2) return DropoutCheck();
  if (what == "anim" && argc == 6)
    return Anim(std::atoi(argv[2]), std::atoi(argv[3]), argv[4], argv[5]);
  if (what == "cadence" && argc == 5) return Cadence(std::atoi(argv[2]), argv[3], argv[4]);
  if (what == "cadence-check" && argc == 5)
    return CadenceCheck(std::atoi(argv[2]), argv[3], argv[4]);
  std::fprintf(stderr,
               "usage: measure paint RUNS A B [C ...] | keys ROUNDS A ROUTE KEY B ROUTE KEY | "
               "idle SECONDS SAMPLES A | busy SECONDS A | games SECONDS REF A [...] | "
               "hold SECONDS A | dropout-check | anim SECONDS RUNS A B | "
               "cadence SECONDS LABEL A | cadence-check SECONDS LABEL A\n");
  return 2;
}
