#include "platform/audio/AlsaOutput.h"

#include <alsa/asoundlib.h>
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/Priority.h"
#include "platform/audio/SoundLibraries.h"

namespace platform::audio {
namespace {

void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

// libasound prints its own errors on stderr (a missing device, a failed plugin) unless it is
// given a handler.
void SilenceAlsa() {
  static std::once_flag once;
  std::call_once(once, [] { snd_lib_error_set_handler(&QuietAlsa); });
}

struct HwParamsFree {
  void operator()(snd_pcm_hw_params_t* p) const { snd_pcm_hw_params_free(p); }
};
struct SwParamsFree {
  void operator()(snd_pcm_sw_params_t* p) const { snd_pcm_sw_params_free(p); }
};

}  // namespace

struct AlsaOutput::Impl {
  snd_pcm_t* pcm = nullptr;
  RenderFn render = nullptr;
  void* data = nullptr;
  int rate = 0;
  int period = 0;      // granted, frames
  int buffer = 0;      // granted, frames
  bool floats = true;  // else 16-bit, for a device that takes no floats

  std::mutex m;
  std::condition_variable cv;
  std::atomic<bool> paused{true};
  std::atomic<long> underruns{0};
  std::atomic<bool> lost{false};
  bool stop = false;     // under m
  std::string priority;  // under m
  std::thread writer;

  // The writer thread's.
  std::vector<float> left, right, samples;
  std::vector<std::int16_t> shorts;

  void Run();
  bool Write();
};

void AlsaOutput::Impl::Run() {
  std::string granted = RaisePriority(ThisThreadId(), PrioritySeam::System());
  {
    std::lock_guard lock(m);
    priority = std::move(granted);
  }
  for (;;) {
    std::unique_lock lock(m);
    if (stop) return;
    if (paused.load()) {
      // What is still queued is silence: not worth waiting for. The device calls are made
      // unlocked, so that a note's Resume never waits for them.
      lock.unlock();
      snd_pcm_drop(pcm);
      lock.lock();
      cv.wait(lock, [this] { return stop || !paused.load(); });
      if (stop) return;
      lock.unlock();
      snd_pcm_prepare(pcm);
    } else {
      lock.unlock();
    }
    render(data, period, left.data(), right.data());
    if (!Write()) {
      // The device is gone: rest until the output is closed.
      lost = true;
      snd_pcm_drop(pcm);
      lock.lock();
      cv.wait(lock, [this] { return stop; });
      return;
    }
  }
}

// One period, interleaved; an underrun is recovered and the rest written. False when the
// device cannot go on.
bool AlsaOutput::Impl::Write() {
  const char* at = nullptr;
  std::size_t frameBytes = 0;
  const auto n = static_cast<std::size_t>(period);
  if (floats) {
    for (std::size_t i = 0; i < n; ++i) {
      samples[2 * i] = left[i];
      samples[2 * i + 1] = right[i];
    }
    at = reinterpret_cast<const char*>(samples.data());
    frameBytes = 2 * sizeof(float);
  } else {
    auto toShort = [](float x) {
      return static_cast<std::int16_t>(std::lrint(std::clamp(x, -1.0f, 1.0f) * 32767.0f));
    };
    for (std::size_t i = 0; i < n; ++i) {
      shorts[2 * i] = toShort(left[i]);
      shorts[2 * i + 1] = toShort(right[i]);
    }
    at = reinterpret_cast<const char*>(shorts.data());
    frameBytes = 2 * sizeof(std::int16_t);
  }
  auto rest = static_cast<snd_pcm_uframes_t>(period);
  while (rest > 0) {
    const snd_pcm_sframes_t written = snd_pcm_writei(pcm, at, rest);
    if (written < 0) {
      if (written == -EPIPE) ++underruns;
      if (snd_pcm_recover(pcm, static_cast<int>(written), 1) < 0) return false;
      continue;
    }
    at += static_cast<std::size_t>(written) * frameBytes;
    rest -= static_cast<snd_pcm_uframes_t>(written);
  }
  return true;
}

AlsaOutput::AlsaOutput() : impl_(std::make_unique<Impl>()) {}

std::unique_ptr<AlsaOutput> AlsaOutput::Open(const std::string& device, int sampleRate,
                                             int periodFrames, int periods, RenderFn render,
                                             void* data) {
  if (!SoundLibrariesLoaded()) return nullptr;
  SilenceAlsa();
  std::unique_ptr<AlsaOutput> out(new AlsaOutput);
  Impl& d = *out->impl_;
  d.render = render;
  d.data = data;
  d.rate = sampleRate;
  if (snd_pcm_open(&d.pcm, device.c_str(), SND_PCM_STREAM_PLAYBACK, 0) < 0) {
    d.pcm = nullptr;
    return nullptr;
  }

  snd_pcm_hw_params_t* hwRaw = nullptr;
  if (snd_pcm_hw_params_malloc(&hwRaw) < 0) return nullptr;
  const std::unique_ptr<snd_pcm_hw_params_t, HwParamsFree> hw(hwRaw);
  if (snd_pcm_hw_params_any(d.pcm, hw.get()) < 0 ||
      snd_pcm_hw_params_set_access(d.pcm, hw.get(), SND_PCM_ACCESS_RW_INTERLEAVED) < 0 ||
      snd_pcm_hw_params_set_channels(d.pcm, hw.get(), 2) < 0)
    return nullptr;
  d.floats = snd_pcm_hw_params_set_format(d.pcm, hw.get(), SND_PCM_FORMAT_FLOAT) >= 0;
  if (!d.floats && snd_pcm_hw_params_set_format(d.pcm, hw.get(), SND_PCM_FORMAT_S16) < 0)
    return nullptr;
  // The synth renders at this rate only; the device converts when it must.
  snd_pcm_hw_params_set_rate_resample(d.pcm, hw.get(), 1);
  if (snd_pcm_hw_params_set_rate(d.pcm, hw.get(), static_cast<unsigned>(sampleRate), 0) < 0)
    return nullptr;
  // The same latency the sound server is asked for: periods of periodFrames.
  auto period = static_cast<snd_pcm_uframes_t>(periodFrames);
  int dir = 0;
  snd_pcm_hw_params_set_period_size_near(d.pcm, hw.get(), &period, &dir);
  auto buffer = static_cast<snd_pcm_uframes_t>(periodFrames) * static_cast<unsigned>(periods);
  snd_pcm_hw_params_set_buffer_size_near(d.pcm, hw.get(), &buffer);
  if (snd_pcm_hw_params(d.pcm, hw.get()) < 0) return nullptr;
  snd_pcm_hw_params_get_period_size(hw.get(), &period, &dir);
  snd_pcm_hw_params_get_buffer_size(hw.get(), &buffer);
  if (period == 0 || buffer < period) return nullptr;
  d.period = static_cast<int>(period);
  d.buffer = static_cast<int>(buffer);

  snd_pcm_sw_params_t* swRaw = nullptr;
  if (snd_pcm_sw_params_malloc(&swRaw) < 0) return nullptr;
  const std::unique_ptr<snd_pcm_sw_params_t, SwParamsFree> sw(swRaw);
  // Starts with the first period: a note after a rest is heard a period after it is rendered,
  // not once the whole buffer is full.
  if (snd_pcm_sw_params_current(d.pcm, sw.get()) < 0 ||
      snd_pcm_sw_params_set_start_threshold(d.pcm, sw.get(), period) < 0 ||
      snd_pcm_sw_params_set_avail_min(d.pcm, sw.get(), period) < 0 ||
      snd_pcm_sw_params(d.pcm, sw.get()) < 0)
    return nullptr;

  d.left.resize(period);
  d.right.resize(period);
  if (d.floats)
    d.samples.resize(2 * period);
  else
    d.shorts.resize(2 * period);
  d.writer = std::thread([&d] { d.Run(); });
  pthread_setname_np(d.writer.native_handle(), "tonquill-alsa");
  return out;
}

AlsaOutput::~AlsaOutput() {
  Impl& d = *impl_;
  if (d.writer.joinable()) {
    {
      std::lock_guard lock(d.m);
      d.stop = true;
    }
    d.cv.notify_all();
    d.writer.join();
  }
  if (d.pcm) snd_pcm_close(d.pcm);
}

void AlsaOutput::PauseFromRender() {
  Impl& d = *impl_;
  std::lock_guard lock(d.m);
  d.paused = true;
}

void AlsaOutput::ResumeFromRender() {
  Impl& d = *impl_;
  std::lock_guard lock(d.m);
  d.paused = false;
}

void AlsaOutput::Resume() {
  Impl& d = *impl_;
  {
    std::lock_guard lock(d.m);
    if (!d.paused.load()) return;
    d.paused = false;
  }
  d.cv.notify_all();
}

bool AlsaOutput::Paused() const {
  return impl_->paused.load();
}

bool AlsaOutput::Lost() const {
  return impl_->lost.load();
}

std::string AlsaOutput::Priority() const {
  std::lock_guard lock(impl_->m);
  return impl_->priority;
}

long AlsaOutput::Underruns() const {
  return impl_->underruns.load();
}

Output::Granted AlsaOutput::GrantedLatency() {
  const Impl& d = *impl_;
  Granted g;
  g.bufferMs = 1000.0 * d.buffer / d.rate;
  g.periodMs = 1000.0 * d.period / d.rate;
  return g;
}

}  // namespace platform::audio
