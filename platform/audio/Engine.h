#pragma once
// The one synthesizer behind every note and media player, and its output (internal).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/Output.h"

namespace platform::audio {

struct Media;

// The first of default-GM.sf2, FluidR3_GM.sf2 and TimGM6mb.sf2 in folder; "" when none.
std::string FindSoundFont(const std::string& folder);

struct EngineReport {
  bool ready = false;      // the SoundFont load has ended (well or not)
  bool libraries = true;   // the sound libraries could be loaded
  bool offline = false;    // asked never to open a device
  bool soundFont = false;  // a SoundFont is loaded
  std::string soundFontPath;
  double loadMs = 0;   // time the SoundFont took to load
  std::string driver;  // "pulseaudio", "alsa", "" for none
  int sampleRate = 0;
  int periodSize = 0;
  int periods = 0;
  double latencyMs = 0;  // configured output latency
  // What the output granted: our queue, how much it asks for at a time, and the device's own
  // latency beyond that (reported by the sound server only).
  double grantedBufferMs = 0;
  double grantedPeriodMs = 0;
  double grantedSinkMs = 0;
  // What the output's rendering thread was granted: "realtime", "realtime (RealtimeKit)",
  // "raised", "raised (RealtimeKit)", "normal"; "" without an output.
  std::string priority;
  // What the output asks for now: more than configured after underruns, for a while.
  double requestedBufferMs = 0;
  bool paused = false;  // the output rests while nothing sounds
  long underruns = 0;   // times the output ran dry while sounding
  // Instrument changes: loading an instrument's samples, the last and the longest.
  double lastInstrumentLoadMs = 0;
  double longestInstrumentLoadMs = 0;
};

class Engine {
 public:
  static constexpr int kNoteChannels = 15;  // 0..15 without the drum channel 9
  static constexpr int kSampleRate = 48000;

  struct Options {
    std::string soundFontFolder = "/usr/share/sounds/sf2";
    bool offline = false;  // never open an output device; sound is taken with Render
    // The ALSA device used when no sound server answers, or when none is asked (tests).
    std::string alsaDevice = "default";
    bool soundServer = true;
    // Opens the output in place of the sound server or ALSA (tests); nullptr: none answers.
    std::function<std::unique_ptr<Output>(Output::RenderFn render, void* data)> openOutput =
        nullptr;
  };

  // Created on first use, which starts loading the SoundFont on a background thread.
  static Engine& Get();
  // Before the first Get: the program's engine is offline.
  static void SetOffline();
  // An engine of its own, beside the program's (tests).
  static std::unique_ptr<Engine> Create(const Options& options);
  ~Engine();

  // Waits until the SoundFont load has ended; false on timeout.
  bool WaitReady(int timeoutMs);
  EngineReport Report();

  // Loads an instrument's samples (program 0..127) on the loader thread, ahead of its notes,
  // and keeps them for the life of the engine.
  void Preload(int program);
  // Waits until every preload asked for so far is done; false on timeout.
  bool WaitPreloaded(int timeoutMs);

  int AcquireChannel();
  void ReleaseChannel(int channel);
  // For one of the players on a channel; restrike: that player already holds the note.
  // Asked for during the load, a note sounds once the load is done (when still held).
  void NoteOn(int channel, int program, int note, int velocity, bool restrike);
  // Ends a note a player started; the synth ends it once no other player on the channel
  // holds the same note.
  void NoteOff(int channel, int note);

  // Media plays on its own channels (MIDI) or is mixed in (audio); replaces what played.
  void PlayMedia(std::shared_ptr<Media> media, int owner);
  // Stops the media when owner started it (any media when owner is -1).
  void StopMedia(int owner);

  // A note asked for while the output is gone (its server killed or restarted) or was never
  // there opens it again, on a thread of its own; that note and those after it sound on it.

  // Without an output device: renders frames of the mix (left, right). Silence until ready.
  void Render(int frames, float* left, float* right);
  bool HasDevice();

  // Latency probe: arms at the call; the first audible sample rendered after it gives the
  // time from the call to that sample's place in the output, in ms.
  void ArmProbe();
  std::optional<double> ProbeResult();
  float LastPeak();  // peak of the last rendered block

  struct Impl;

 private:
  explicit Engine(const Options& options);
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::audio
