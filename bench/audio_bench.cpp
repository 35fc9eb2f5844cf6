// Sound engine benchmark, inside the process: SoundFont load, configured and granted output
// latency, note-on to the first audible sample the synth renders, and instrument changes
// (loading an instrument's samples). It only measures; scripts/bench measures from outside.
#include <QApplication>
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

  std::vector<double> latencies, changes;
  platform::audio::EngineReport sounding = r;
  if (r.soundFont) {
    platform::NotePlayer player;
    engine.WaitPreloaded(10000);
    std::mt19937 random(7);
    for (int i = 0; i < 12; ++i) {
      WaitFor([&] { return engine.LastPeak() < 5e-4f; }, 5000);
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));  // any phase
      const int note = 60 + i;
      engine.ArmProbe();
      player.PlayNote(note, 100);
      if (WaitFor([&] { return engine.ProbeResult().has_value(); }, 1000))
        latencies.push_back(*engine.ProbeResult());
      if (i == 5) sounding = engine.Report();  // what the server granted while sounding
      player.PlayNote(note, 0);
    }
    // Instrument changes: strings, organ, flute, guitar, brass, choir.
    for (int instrument : {49, 20, 74, 25, 62, 53}) {
      player.SetInstrument(instrument);
      engine.WaitPreloaded(10000);
      changes.push_back(engine.Report().lastInstrumentLoadMs);
    }
  }
  pacing = false;
  pacer.join();

  // What the engine asks for and is given, and what it takes to render: none of these is
  // heard; the keys rows measure what is.
  std::printf("engine\tSoundFont load ms\t%.1f (%s)\n", r.loadMs,
              r.soundFont ? r.soundFontPath.c_str() : "none found");
  std::printf("engine\tconfigured buffer ms\t%.1f (%d frames x %d periods at %d Hz, %s)\n",
              r.latencyMs, r.periodSize, r.periods, r.sampleRate,
              r.driver.empty() ? "no device: rendered by a paced thread" : r.driver.c_str());
  if (!r.driver.empty())  // the server's or the ALSA device's grant
    std::printf(
        "engine\tgranted buffer ms, while sounding\t%.2f queued (%.2f a period), "
        "%.2f in the device\n",
        sounding.grantedBufferMs, sounding.grantedPeriodMs, sounding.grantedSinkMs);
  if (!r.driver.empty()) {
    std::printf("engine\trequested buffer ms, while sounding\t%.1f (grows after underruns)\n",
                sounding.requestedBufferMs);
    std::printf("engine\trendering thread priority\t%s\n", sounding.priority.c_str());
  }
  if (!latencies.empty()) {
    std::sort(latencies.begin(), latencies.end());
    std::printf(
        "engine\trender time ms, note-on to its first rendered sample\t%.2f (min %.2f, "
        "max %.2f, n %zu)\n",
        latencies[latencies.size() / 2], latencies.front(), latencies.back(), latencies.size());
  } else {
    std::printf("engine\trender time ms, note-on to its first rendered sample\tnot measured\n");
  }
  if (!changes.empty()) {
    std::sort(changes.begin(), changes.end());
    std::printf("engine\tinstrument change ms, its samples loaded\t%.2f (max %.2f, n %zu)\n",
                changes[changes.size() / 2], changes.back(), changes.size());
  }
  return 0;
}
