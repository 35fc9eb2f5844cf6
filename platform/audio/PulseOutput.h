#pragma once
// The sound server's output stream (PulseAudio, or PipeWire through its PulseAudio service):
// asks for the latency the engine configures, reports what the server grants, and is corked
// while nothing sounds, so an idle program wakes neither itself nor the server (internal).

#include <memory>

#include "platform/audio/Output.h"

namespace platform::audio {

// Renders on the server connection's own thread.
class PulseOutput : public Output {
 public:
  // Connects and starts the stream (corked); nullptr when no server answers.
  static std::unique_ptr<PulseOutput> Open(int sampleRate, int periodFrames, int periods,
                                           RenderFn render, void* data);
  ~PulseOutput() override;
  PulseOutput(const PulseOutput&) = delete;
  PulseOutput& operator=(const PulseOutput&) = delete;

  void PauseFromRender() override;
  void ResumeFromRender() override;
  // Drops the silence that was queued while it paused.
  void Resume() override;
  bool Paused() const override;
  void DropQueuedSilence(bool (*silent)(void* data), void* data) override;
  bool Lost() const override;
  Granted GrantedLatency() override;
  long Underruns() const override;
  const char* Name() const override { return "pulseaudio"; }
  std::string Priority() const override;
  int QueueFrames() const override;

  struct Impl;

 private:
  PulseOutput();
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::audio
