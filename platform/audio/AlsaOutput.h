#pragma once
// An ALSA playback device, for when no sound server answers: a writer thread of its own
// renders a period and writes it, and while paused the device is stopped and the thread
// sleeps, so an idle program neither renders nor keeps the device awake (internal).

#include <memory>
#include <string>

#include "platform/audio/Output.h"

namespace platform::audio {

class AlsaOutput : public Output {
 public:
  // Opens the device (paused until the first Resume); nullptr when it cannot be opened at
  // this rate in stereo. ALSA's own error printing is silenced first.
  static std::unique_ptr<AlsaOutput> Open(const std::string& device, int sampleRate,
                                          int periodFrames, int periods, RenderFn render,
                                          void* data);
  ~AlsaOutput() override;
  AlsaOutput(const AlsaOutput&) = delete;
  AlsaOutput& operator=(const AlsaOutput&) = delete;

  void PauseFromRender() override;
  void ResumeFromRender() override;
  // The device starts again from empty, with the frames rendered from now on.
  void Resume() override;
  bool Paused() const override;
  bool Lost() const override;
  Granted GrantedLatency() override;
  long Underruns() const override;
  const char* Name() const override { return "alsa"; }
  std::string Priority() const override;

  struct Impl;

 private:
  AlsaOutput();
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::audio
