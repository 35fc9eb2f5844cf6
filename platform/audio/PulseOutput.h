#pragma once
// The sound server's output stream (PulseAudio, or PipeWire through its PulseAudio service):
// asks for the latency the engine configures, reports what the server grants, and is corked
// while nothing sounds, so an idle program wakes neither itself nor the server (internal).

#include <functional>
#include <memory>

namespace platform::audio {

class PulseOutput {
 public:
  // Fills frames of left and right; runs on the server connection's own thread.
  using RenderFn = void (*)(void* data, int frames, float* left, float* right);

  // Connects and starts the stream (corked); nullptr when no server answers.
  static std::unique_ptr<PulseOutput> Open(int sampleRate, int periodFrames, int periods,
                                           RenderFn render, void* data);
  ~PulseOutput();
  PulseOutput(const PulseOutput&) = delete;
  PulseOutput& operator=(const PulseOutput&) = delete;

  // From the rendering callback only: stop asking for frames once this call returns.
  void PauseFromRender();
  // From any thread but the rendering one: plays again, after dropping the silence that was
  // queued when it paused, so what is rendered next is heard next.
  void Resume();
  bool Paused() const;

  struct Granted {
    double bufferMs = 0;  // what the server keeps queued of ours
    double sinkMs = 0;    // the device's own latency
  };
  Granted GrantedLatency();

  struct Impl;

 private:
  PulseOutput();
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::audio
