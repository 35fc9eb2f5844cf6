#pragma once
// Where the engine's mix goes: the sound server's stream or an ALSA device. Each asks for
// frames on a thread of its own and rests while the engine says nothing sounds (internal).

#include <string>

namespace platform::audio {

class Output {
 public:
  // Fills frames of left and right; runs on the output's own thread.
  using RenderFn = void (*)(void* data, int frames, float* left, float* right);

  virtual ~Output() = default;

  // From the rendering callback only: stop asking for frames once this call returns.
  virtual void PauseFromRender() = 0;
  // From the rendering callback only, after PauseFromRender in the same call: something was
  // asked for meanwhile, whose Resume may have come before the pause, so play on.
  virtual void ResumeFromRender() = 0;
  // From any thread but the rendering one: plays again; what is rendered next is heard next.
  virtual void Resume() = 0;
  virtual bool Paused() const = 0;
  // From any thread but the rendering one, on a playing output: when silent(data), asked with
  // rendering held, says that all that is queued is silence, drops it, so that what is
  // rendered next is heard next. Outputs that cannot drop what they queued do nothing.
  virtual void DropQueuedSilence(bool (*silent)(void* data), void* data) {}
  // The sound server or the device went away: this output plays no more.
  virtual bool Lost() const = 0;

  struct Granted {
    double bufferMs = 0;  // what is kept queued of ours
    double periodMs = 0;  // how much is asked for at a time
    double sinkMs = 0;    // the device's own latency beyond that, where it is known
  };
  virtual Granted GrantedLatency() = 0;
  // Times the device ran out of frames while playing.
  virtual long Underruns() const = 0;
  virtual const char* Name() const = 0;  // as the engine reports it
  // What the rendering thread was granted (see Priority.h); "" where it is not asked.
  virtual std::string Priority() const { return ""; }
  // The most that may be queued of ours, in frames, where it can exceed what the engine
  // configured (0: it cannot).
  virtual int QueueFrames() const { return 0; }
};

}  // namespace platform::audio
