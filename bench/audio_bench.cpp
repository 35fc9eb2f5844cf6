// Sound benchmark: SoundFont load time, configured output latency, note-on to first audible
// sample in the synth, and program start to the first painted window. It only measures.
#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/Engine.h"
#include "platform/audio/NotePlayer.h"

using platform::audio::Engine;
using SteadyClock = std::chrono::steady_clock;

namespace {

const SteadyClock::time_point kStart = SteadyClock::now();  // before main runs

double SinceStartMs() {
  return std::chrono::duration<double, std::milli>(SteadyClock::now() - kStart).count();
}

class FirstPaint : public QWidget {
 public:
  double paintedMs = -1;
  bool loadingAtPaint = false;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), QColor(87, 151, 184));
    if (paintedMs >= 0) return;
    paintedMs = SinceStartMs();
    loadingAtPaint = !Engine::Get().Report().ready;
  }
};

template <class Pred>
bool WaitFor(Pred done, int timeoutMs) {
  const auto until = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
  while (!done()) {
    if (SteadyClock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  platform::StartAudio();

  FirstPaint window;
  window.setWindowTitle("Tonquill sound benchmark");
  window.resize(480, 320);
  window.show();
  while (window.paintedMs < 0 && SinceStartMs() < 20000)
    QApplication::processEvents(QEventLoop::AllEvents, 5);

  Engine& engine = Engine::Get();
  engine.WaitReady(60000);
  const platform::audio::EngineReport r = engine.Report();

  // Without a device, a thread renders one period per period, as a driver would.
  std::atomic<bool> pacing = !engine.HasDevice();
  std::thread pacer([&] {
    std::vector<float> l(static_cast<std::size_t>(r.periodSize)), rr(l.size());
    const auto period = std::chrono::nanoseconds(1'000'000'000LL * r.periodSize / r.sampleRate);
    auto next = SteadyClock::now();
    while (pacing) {
      engine.Render(r.periodSize, l.data(), rr.data());
      next += period;
      std::this_thread::sleep_until(next);
    }
  });

  std::vector<double> latencies;
  if (r.soundFont) {
    platform::NotePlayer player;
    std::mt19937 random(7);
    for (int i = 0; i < 12; ++i) {
      WaitFor([&] { return engine.LastPeak() < 5e-4f; }, 5000);
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));  // any phase
      const int note = 60 + i;
      engine.ArmProbe();
      player.PlayNote(note, 100);
      if (WaitFor([&] { return engine.ProbeResult().has_value(); }, 1000))
        latencies.push_back(*engine.ProbeResult());
      player.PlayNote(note, 0);
    }
  }
  pacing = false;
  pacer.join();

  std::printf("Tonquill sound benchmark\n");
  std::printf("SoundFont load:         %.1f ms (%s)\n", r.loadMs,
              r.soundFont ? r.soundFontPath.c_str() : "none found");
  std::printf("Output latency:         %.1f ms configured (%d frames x %d periods at %d Hz), %s\n",
              r.latencyMs, r.periodSize, r.periods, r.sampleRate,
              r.driver.empty() ? "no device: rendered by a paced thread" : r.driver.c_str());
  if (!latencies.empty()) {
    std::sort(latencies.begin(), latencies.end());
    std::printf("Note-on to first sample: median %.2f ms, min %.2f, max %.2f (%zu notes)\n",
                latencies[latencies.size() / 2], latencies.front(), latencies.back(),
                latencies.size());
  } else {
    std::printf("Note-on to first sample: not measured\n");
  }
  std::printf("Start to first paint:   %.1f ms (SoundFont %s at that time)\n", window.paintedMs,
              window.loadingAtPaint ? "still loading" : "already loaded");
  return 0;
}
