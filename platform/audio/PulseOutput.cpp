#include "platform/audio/PulseOutput.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "platform/audio/AdaptiveQueue.h"
#include "platform/audio/Priority.h"

namespace platform::audio {
namespace {

constexpr std::uint32_t kFrameBytes = 2 * sizeof(float);
// A loaded machine may take longer than the configured queue to come back to us: after an
// underrun the queue grows, up to this many times the configured, and comes back down after
// this long played without one.
constexpr int kQueueGrowth = 4;
constexpr int kQuietSeconds = 10;

}  // namespace

struct PulseOutput::Impl {
  pa_threaded_mainloop* loop = nullptr;
  pa_context* context = nullptr;
  pa_stream* stream = nullptr;
  RenderFn render = nullptr;
  void* data = nullptr;
  int periodFrames = 0;
  std::atomic<bool> flushed{false};
  pa_buffer_attr attr{};     // what is asked for while sounding
  pa_buffer_attr resting{};  // while paused: a corked stream's latency still sets the device's
  std::atomic<bool> paused{true};
  std::atomic<long> underruns{0};
  std::atomic<bool> lost{false};  // the server went away (killed, restarted)
  AdaptiveQueue queue{0, 0, 0};   // under the connection's lock
  std::atomic<int> queueFrames{0};
  std::atomic<std::int64_t> thread{0};  // the connection's thread, which renders
  std::int64_t opener = 0;              // the thread that opened it
  std::string priority;                 // set once in Open
  // The device's latency is asked for some writes after a resume, once the device has taken
  // the latency asked for: asked on every cork and flush, it would reach the server ahead of
  // a note's first samples. Under the connection's lock.
  static constexpr int kWritesBeforeTiming = 8;
  int writesUntilTiming = 0;
  std::vector<float> left, right;  // the rendering thread's
  // Requests left unfilled while paused are not asked again: resuming fills them from the
  // connection's thread.
  pa_defer_event* refill = nullptr;
  bool fillAfterFlush = false;  // under the connection's lock

  static void OnContext(pa_context* c, void* self) {
    auto* d = static_cast<Impl*>(self);
    // The first call comes from the connect, on the opening thread; the rest from the
    // connection's.
    if (d->thread.load() == 0 && ThisThreadId() != d->opener) d->thread = ThisThreadId();
    const pa_context_state_t st = pa_context_get_state(c);
    if (st == PA_CONTEXT_FAILED || st == PA_CONTEXT_TERMINATED) d->lost = true;
    pa_threaded_mainloop_signal(d->loop, 0);
  }
  static void OnStream(pa_stream* s, void* self) {
    auto* d = static_cast<Impl*>(self);
    const pa_stream_state_t st = pa_stream_get_state(s);
    if (st == PA_STREAM_FAILED || st == PA_STREAM_TERMINATED) d->lost = true;
    pa_threaded_mainloop_signal(d->loop, 0);
  }
  // The server ran dry while we play (the silence a flush leaves until the queue is full
  // again is not one).
  static void OnUnderflow(pa_stream* s, void* self) {
    auto* d = static_cast<Impl*>(self);
    if (d->paused.load(std::memory_order_relaxed)) return;
    if (d->flushed.exchange(false)) return;
    ++d->underruns;
    if (d->queue.Underrun()) d->AskQueue(s);
  }
  static void OnWrite(pa_stream* s, size_t bytes, void* self) {
    static_cast<Impl*>(self)->Write(s, bytes);
  }

  // After a flush the server asks for a full queue, but only once it has seen the flush:
  // the queue is written at once instead, behind the flush, so the first samples reach the
  // server with it, not a round trip later (its request then finds the queue full).
  static void OnRefill(pa_mainloop_api* api, pa_defer_event* e, void* self) {
    api->defer_enable(e, 0);
    auto* d = static_cast<Impl*>(self);
    size_t bytes = pa_stream_writable_size(d->stream);
    if (bytes == static_cast<size_t>(-1)) return;
    if (d->fillAfterFlush) bytes = std::max<size_t>(bytes, d->attr.tlength);
    d->fillAfterFlush = false;
    d->Write(d->stream, bytes);
  }

  // While paused, what the server asks for is silence, queued and dropped at the resume: a
  // request left unanswered would be answered then, with as much as the resting latency.
  void Write(pa_stream* s, size_t bytes) {
    constexpr size_t kFrame = 2 * sizeof(float);
    while (bytes >= kFrame) {
      void* buffer = nullptr;
      size_t n = bytes;
      if (pa_stream_begin_write(s, &buffer, &n) < 0 || !buffer || n < kFrame) return;
      const bool rest = paused.load(std::memory_order_relaxed);
      const int frames = rest ? static_cast<int>(n / kFrame)
                              : std::min<int>(static_cast<int>(n / kFrame), periodFrames);
      auto* out = static_cast<float*>(buffer);
      if (rest) {
        std::fill(out, out + 2 * frames, 0.0f);
      } else {
        render(data, frames, left.data(), right.data());
        for (int i = 0; i < frames; ++i) {
          out[2 * i] = left[static_cast<std::size_t>(i)];
          out[2 * i + 1] = right[static_cast<std::size_t>(i)];
        }
      }
      const size_t written = static_cast<size_t>(frames) * kFrame;
      pa_stream_write(s, buffer, written, nullptr, 0, PA_SEEK_RELATIVE);
      bytes -= std::min(bytes, written);
      if (!rest && queue.Played(frames)) AskQueue(s);
    }
    if (writesUntilTiming > 0 && !paused.load(std::memory_order_relaxed) &&
        --writesUntilTiming == 0)
      Unref(pa_stream_update_timing_info(s, nullptr, nullptr));
  }

  // Under the connection's lock: the sounding stream asks for the queue's new length now, a
  // resting one at its resume.
  void AskQueue(pa_stream* s) {
    queueFrames = queue.Frames();
    attr.tlength = static_cast<std::uint32_t>(queue.Frames()) * kFrameBytes;
    if (!paused.load(std::memory_order_relaxed))
      Unref(pa_stream_set_buffer_attr(s, &attr, nullptr, nullptr));
  }

  void Unref(pa_operation* op) {
    if (op) pa_operation_unref(op);
  }
};

PulseOutput::PulseOutput() : impl_(std::make_unique<Impl>()) {}

std::unique_ptr<PulseOutput> PulseOutput::Open(int sampleRate, int periodFrames, int periods,
                                               RenderFn render, void* data) {
  std::unique_ptr<PulseOutput> out(new PulseOutput);
  Impl& d = *out->impl_;
  d.render = render;
  d.data = data;
  d.opener = ThisThreadId();
  d.periodFrames = periodFrames;
  d.queue = AdaptiveQueue(periodFrames * periods, periodFrames * periods * kQueueGrowth,
                          sampleRate * kQuietSeconds);
  d.queueFrames = d.queue.Frames();
  d.left.resize(static_cast<std::size_t>(periodFrames));
  d.right.resize(static_cast<std::size_t>(periodFrames));
  d.loop = pa_threaded_mainloop_new();
  if (!d.loop) return nullptr;
  pa_threaded_mainloop_set_name(d.loop, "tonquill-sound");
  d.context = pa_context_new(pa_threaded_mainloop_get_api(d.loop), "Tonquill");
  if (!d.context) return nullptr;
  pa_context_set_state_callback(d.context, &Impl::OnContext, &d);
  // No autospawn: a program that finds no server stays silent rather than starting one.
  if (pa_context_connect(d.context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return nullptr;
  if (pa_threaded_mainloop_start(d.loop) < 0) return nullptr;

  pa_threaded_mainloop_lock(d.loop);
  bool ok = false;
  for (;;) {
    const pa_context_state_t st = pa_context_get_state(d.context);
    if (st == PA_CONTEXT_READY) {
      ok = true;
      break;
    }
    if (!PA_CONTEXT_IS_GOOD(st)) break;
    pa_threaded_mainloop_wait(d.loop);
  }
  if (ok) {
    const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(sampleRate), 2};
    pa_proplist* props = pa_proplist_new();
    pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "game");
    d.stream = pa_stream_new_with_proplist(d.context, "Notes", &format, nullptr, props);
    pa_proplist_free(props);
    ok = d.stream != nullptr;
  }
  if (ok) {
    const std::uint32_t frameBytes = kFrameBytes;
    pa_buffer_attr& attr = d.attr;
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = static_cast<std::uint32_t>(periodFrames * periods) * frameBytes;
    attr.prebuf = static_cast<std::uint32_t>(-1);
    attr.minreq = static_cast<std::uint32_t>(periodFrames) * frameBytes;
    attr.fragsize = static_cast<std::uint32_t>(-1);
    d.resting = attr;
    d.resting.tlength = static_cast<std::uint32_t>(sampleRate) * frameBytes;  // a second
    d.resting.minreq = d.resting.tlength / 4;
    pa_stream_set_state_callback(d.stream, &Impl::OnStream, &d);
    pa_stream_set_write_callback(d.stream, &Impl::OnWrite, &d);
    pa_stream_set_underflow_callback(d.stream, &Impl::OnUnderflow, &d);
    // The latency asked for is the whole way to the speaker; corked until the first note.
    const auto flags =
        static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_START_CORKED);
    ok = pa_stream_connect_playback(d.stream, nullptr, &d.resting, flags, nullptr, nullptr) >= 0;
    for (; ok;) {
      const pa_stream_state_t st = pa_stream_get_state(d.stream);
      if (st == PA_STREAM_READY) break;
      if (!PA_STREAM_IS_GOOD(st))
        ok = false;
      else
        pa_threaded_mainloop_wait(d.loop);
    }
  }
  if (ok) {
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(d.loop);
    d.refill = api->defer_new(api, &Impl::OnRefill, &d);
    api->defer_enable(d.refill, 0);
  }
  pa_threaded_mainloop_unlock(d.loop);
  if (!ok) return nullptr;
  // Nothing plays before the first Resume, so asking (maybe over the bus) delays no note.
  d.priority = d.thread.load() ? RaisePriority(d.thread.load(), PrioritySeam::System()) : "normal";
  return out;
}

PulseOutput::~PulseOutput() {
  Impl& d = *impl_;
  if (d.loop) pa_threaded_mainloop_stop(d.loop);
  if (d.refill) pa_threaded_mainloop_get_api(d.loop)->defer_free(d.refill);
  if (d.stream) {
    pa_stream_disconnect(d.stream);
    pa_stream_unref(d.stream);
  }
  if (d.context) {
    pa_context_disconnect(d.context);
    pa_context_unref(d.context);
  }
  if (d.loop) pa_threaded_mainloop_free(d.loop);
}

void PulseOutput::PauseFromRender() {
  Impl& d = *impl_;
  if (d.paused.exchange(true)) return;
  d.Unref(pa_stream_cork(d.stream, 1, nullptr, nullptr));
  d.Unref(pa_stream_set_buffer_attr(d.stream, &d.resting, nullptr, nullptr));
}

// Still inside the write callback, so nothing was queued at the resting latency: no flush.
void PulseOutput::ResumeFromRender() {
  Impl& d = *impl_;
  if (!d.paused.exchange(false)) return;
  d.Unref(pa_stream_set_buffer_attr(d.stream, &d.attr, nullptr, nullptr));
  d.Unref(pa_stream_cork(d.stream, 0, nullptr, nullptr));
  d.writesUntilTiming = Impl::kWritesBeforeTiming;
}

void PulseOutput::Resume() {
  Impl& d = *impl_;
  if (!d.paused.load()) return;
  pa_threaded_mainloop_lock(d.loop);
  if (d.paused.exchange(false)) {
    d.Unref(pa_stream_set_buffer_attr(d.stream, &d.attr, nullptr, nullptr));
    d.Unref(pa_stream_flush(d.stream, nullptr, nullptr));
    d.Unref(pa_stream_cork(d.stream, 0, nullptr, nullptr));
    d.writesUntilTiming = Impl::kWritesBeforeTiming;
    d.fillAfterFlush = true;
    pa_threaded_mainloop_get_api(d.loop)->defer_enable(d.refill, 1);
  }
  pa_threaded_mainloop_unlock(d.loop);
}

// With the connection's lock held no request is being answered, so the test and the flush
// see the same queue; the refill renders from now.
void PulseOutput::DropQueuedSilence(bool (*silent)(void* data), void* data) {
  Impl& d = *impl_;
  if (d.paused.load()) return;
  pa_threaded_mainloop_lock(d.loop);
  if (!d.paused.load() && !d.lost.load() && silent(data)) {
    d.flushed = true;
    d.Unref(pa_stream_flush(d.stream, nullptr, nullptr));
    d.fillAfterFlush = true;
    pa_threaded_mainloop_get_api(d.loop)->defer_enable(d.refill, 1);
  }
  pa_threaded_mainloop_unlock(d.loop);
}

bool PulseOutput::Paused() const {
  return impl_->paused.load();
}

bool PulseOutput::Lost() const {
  return impl_->lost.load();
}

std::string PulseOutput::Priority() const {
  return impl_->priority;
}

int PulseOutput::QueueFrames() const {
  return impl_->queueFrames.load();
}

long PulseOutput::Underruns() const {
  return impl_->underruns.load();
}

Output::Granted PulseOutput::GrantedLatency() {
  Impl& d = *impl_;
  Granted g;
  pa_threaded_mainloop_lock(d.loop);
  const pa_sample_spec* format = pa_stream_get_sample_spec(d.stream);
  if (const pa_buffer_attr* a = pa_stream_get_buffer_attr(d.stream); a && format) {
    g.bufferMs = pa_bytes_to_usec(a->tlength, format) / 1000.0;
    g.periodMs = pa_bytes_to_usec(a->minreq, format) / 1000.0;
  }
  if (const pa_timing_info* t = pa_stream_get_timing_info(d.stream))
    g.sinkMs = t->sink_usec / 1000.0;
  pa_threaded_mainloop_unlock(d.loop);
  return g;
}

}  // namespace platform::audio
