#include "platform/audio/Engine.h"

#include <dlfcn.h>
#include <fluidsynth.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include "platform/audio/MediaFile.h"

namespace platform::audio {
namespace {

constexpr int kPeriodSize = 128;  // frames
constexpr int kPeriods = 3;       // 384 frames at 48 kHz: 8 ms
constexpr int kSynthChannels = 32;
constexpr int kFileChannels = 16;  // a MIDI file's channel c plays on 16 + c
constexpr int kDrumChannel = 9;
constexpr float kClipGain = 0.5f;
constexpr float kAudible = 1e-3f;  // -60 dBFS
constexpr const char* kSoundFontFolder = "/usr/share/sounds/sf2";

std::atomic<bool> gOffline{false};

using SteadyClock = std::chrono::steady_clock;

std::int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(SteadyClock::now().time_since_epoch())
      .count();
}

void DiscardLog(int, const char*, void*) {}

// libasound prints its own errors on stderr unless given a handler; it is reached through
// FluidSynth, so it is looked up at run time.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}
void SilenceAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (void* f = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
    reinterpret_cast<SetHandler>(f)(&QuietAlsa);
}

bool IsReadableFile(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), R_OK) == 0;
}

int ChannelOfIndex(int index) {
  return index < kDrumChannel ? index : index + 1;
}
int IndexOfChannel(int channel) {
  return channel < kDrumChannel ? channel : channel - 1;
}

}  // namespace

std::string FindSoundFont(const std::string& folder) {
  for (const char* name : {"default-GM.sf2", "FluidR3_GM.sf2", "TimGM6mb.sf2"}) {
    std::string path = folder + "/" + name;
    if (IsReadableFile(path)) return path;
  }
  return "";
}

struct Engine::Impl {
  std::mutex m;
  std::condition_variable settledCv;
  bool ready = false;    // notes go to the synth (or nowhere, when silent)
  bool silent = false;   // no SoundFont
  bool settled = false;  // load and output set-up have ended
  EngineReport report;
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  fluid_audio_driver_t* driver = nullptr;
  std::array<int, kNoteChannels> users{};
  std::array<int, 16> programs{};
  std::array<std::array<std::uint8_t, 128>, 16> held{};  // notes asked for during the load

  // Media handed from the callers' thread to the rendering thread.
  std::mutex mediaMutex;
  bool mediaPending = false;
  std::shared_ptr<Media> pendingMedia;
  int mediaOwner = -1;
  // Touched by the rendering thread only.
  fluid_player_t* midiPlayer = nullptr;
  std::shared_ptr<Media> playing;
  std::size_t clipPos = 0;

  std::atomic<bool> probeArmed{false};
  std::atomic<std::int64_t> probeStartNs{0};
  std::atomic<double> probeMs{-1};
  std::atomic<float> lastPeak{0};

  void Load();
  void Process(int frames, float* left, float* right);
  void ApplyMedia();
  void StopMidiFile();

  static int DriverCallback(void* data, int len, int nfx, float* fx[], int nout, float* out[]) {
    if (nout < 2) return FLUID_FAILED;
    static_cast<Impl*>(data)->Process(len, out[0], out[1]);
    return FLUID_OK;
  }
  static int FileEvent(void* data, fluid_midi_event_t* event);
};

void Engine::Impl::Load() {
  settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
  fluid_settings_setint(settings, "synth.midi-channels", kSynthChannels);
  fluid_settings_setint(settings, "synth.lock-memory", 0);
  fluid_settings_setint(settings, "player.reset-synth", 0);  // a file must not reset our channels
  fluid_settings_setint(settings, "audio.period-size", kPeriodSize);
  fluid_settings_setint(settings, "audio.periods", kPeriods);
  fluid_settings_setint(settings, "audio.pulseaudio.adjust-latency", 0);
  synth = new_fluid_synth(settings);
  fluid_synth_set_channel_type(synth, kFileChannels + kDrumChannel, CHANNEL_TYPE_DRUM);

  const std::string path = FindSoundFont(kSoundFontFolder);
  const auto start = SteadyClock::now();
  const int id = path.empty() ? FLUID_FAILED : fluid_synth_sfload(synth, path.c_str(), 1);
  const double loadMs =
      std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();

  {
    std::lock_guard lock(m);
    ready = true;
    silent = id == FLUID_FAILED;
    report.soundFont = !silent;
    report.soundFontPath = path;
    report.loadMs = loadMs;
    report.sampleRate = kSampleRate;
    report.periodSize = kPeriodSize;
    report.periods = kPeriods;
    report.latencyMs = 1000.0 * kPeriodSize * kPeriods / kSampleRate;
    if (!silent) {
      for (int i = 0; i < kNoteChannels; ++i) {
        const int ch = ChannelOfIndex(i);
        fluid_synth_program_change(synth, ch, programs[ch]);
        for (int note = 0; note < 128; ++note)
          if (held[ch][note]) fluid_synth_noteon(synth, ch, note, held[ch][note]);
        held[ch].fill(0);
      }
    }
  }
  if (silent) std::fputs("Tonquill: no General-MIDI SoundFont found; sound is off.\n", stderr);

  fluid_audio_driver_t* opened = nullptr;
  std::string name;
  if (!silent && !gOffline) {
    for (const char* d : {"pulseaudio", "alsa"}) {
      fluid_settings_setstr(settings, "audio.driver", d);
      opened = new_fluid_audio_driver2(settings, &Impl::DriverCallback, this);
      if (opened) {
        name = d;
        break;
      }
    }
    if (!opened) std::fputs("Tonquill: no audio device could be opened; sound is off.\n", stderr);
  }
  std::lock_guard lock(m);
  driver = opened;
  report.driver = name;
  report.ready = true;
  settled = true;
  settledCv.notify_all();
}

int Engine::Impl::FileEvent(void* data, fluid_midi_event_t* event) {
  fluid_synth_t* s = static_cast<Impl*>(data)->synth;
  const int ch = kFileChannels + fluid_midi_event_get_channel(event) % 16;
  switch (fluid_midi_event_get_type(event)) {
    case 0x80:
      fluid_synth_noteoff(s, ch, fluid_midi_event_get_key(event));
      break;
    case 0x90:
      fluid_synth_noteon(s, ch, fluid_midi_event_get_key(event),
                         fluid_midi_event_get_velocity(event));
      break;
    case 0xA0:
      fluid_synth_key_pressure(s, ch, fluid_midi_event_get_key(event),
                               fluid_midi_event_get_value(event));
      break;
    case 0xB0:
      fluid_synth_cc(s, ch, fluid_midi_event_get_control(event), fluid_midi_event_get_value(event));
      break;
    case 0xC0:
      fluid_synth_program_change(s, ch, fluid_midi_event_get_program(event));
      break;
    case 0xD0:
      fluid_synth_channel_pressure(s, ch, fluid_midi_event_get_program(event));
      break;
    case 0xE0:
      fluid_synth_pitch_bend(s, ch, fluid_midi_event_get_pitch(event));
      break;
    default:  // system messages, resets among them, stay out
      break;
  }
  return FLUID_OK;
}

void Engine::Impl::StopMidiFile() {
  if (!midiPlayer) return;
  delete_fluid_player(midiPlayer);
  midiPlayer = nullptr;
  for (int c = 0; c < 16; ++c) {
    const int ch = kFileChannels + c;
    fluid_synth_all_sounds_off(synth, ch);
    fluid_synth_cc(synth, ch, 121, 0);  // reset all controllers
    if (c != kDrumChannel) fluid_synth_bank_select(synth, ch, 0);
    fluid_synth_program_change(synth, ch, 0);
  }
}

void Engine::Impl::ApplyMedia() {
  std::shared_ptr<Media> next;
  {
    std::lock_guard lock(mediaMutex);
    if (!mediaPending) return;
    mediaPending = false;
    next = std::move(pendingMedia);
  }
  StopMidiFile();
  playing = std::move(next);
  clipPos = 0;
  if (playing && playing->kind == Media::Kind::Midi) {
    midiPlayer = new_fluid_player(synth);
    if (!midiPlayer) return;
    fluid_player_set_playback_callback(midiPlayer, &Impl::FileEvent, this);
    if (fluid_player_add_mem(midiPlayer, playing->midi.data(), playing->midi.size()) != FLUID_OK ||
        fluid_player_play(midiPlayer) != FLUID_OK)
      StopMidiFile();
  }
}

void Engine::Impl::Process(int frames, float* left, float* right) {
  const std::int64_t startNs = NowNs();
  ApplyMedia();  // MIDI file players are made and ended on this thread only
  float* fx[4] = {left, right, left, right};
  float* out[2] = {left, right};
  fluid_synth_process(synth, frames, 4, fx, 2, out);
  if (playing && playing->clip) {
    clipPos += playing->clip->MixInto(clipPos, frames, left, right, kClipGain);
    if (playing->clip->Ended(clipPos)) playing.reset();
  }
  float peak = 0;
  int first = -1;
  for (int i = 0; i < frames; ++i) {
    const float a = std::max(std::fabs(left[i]), std::fabs(right[i]));
    if (first < 0 && a >= kAudible) first = i;
    peak = std::max(peak, a);
  }
  lastPeak = peak;
  if (first >= 0 && probeArmed.exchange(false)) {
    const double at = static_cast<double>(startNs - probeStartNs) + first * 1e9 / kSampleRate;
    probeMs = std::max(0.0, at / 1e6);
  }
}

void Engine::SetOffline() {
  gOffline = true;
}

Engine& Engine::Get() {
  static Engine* engine = new Engine();  // lives as long as the program
  return *engine;
}

Engine::Engine() : impl_(std::make_unique<Impl>()) {
  for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
    fluid_set_log_function(level, &DiscardLog, nullptr);
  SilenceAlsa();
  std::thread([impl = impl_.get()] { impl->Load(); }).detach();
}

bool Engine::WaitReady(int timeoutMs) {
  std::unique_lock lock(impl_->m);
  return impl_->settledCv.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                   [this] { return impl_->settled; });
}

EngineReport Engine::Report() {
  std::lock_guard lock(impl_->m);
  return impl_->report;
}

int Engine::AcquireChannel() {
  std::lock_guard lock(impl_->m);
  auto& users = impl_->users;
  const int i = static_cast<int>(std::min_element(users.begin(), users.end()) - users.begin());
  ++users[i];
  return ChannelOfIndex(i);
}

void Engine::ReleaseChannel(int channel) {
  std::lock_guard lock(impl_->m);
  int& n = impl_->users[IndexOfChannel(channel)];
  if (n > 0) --n;
}

void Engine::Note(int channel, int program, int note, int velocity) {
  if (note < 0 || note > 127 || channel < 0 || channel > 15 || channel == kDrumChannel) return;
  velocity = std::clamp(velocity, 0, 127);
  program = std::clamp(program, 0, 127);
  Impl& d = *impl_;
  std::lock_guard lock(d.m);
  if (!d.ready) {
    if (velocity > 0) d.programs[channel] = program;
    d.held[channel][note] = static_cast<std::uint8_t>(velocity);
    return;
  }
  if (d.silent) return;
  if (velocity == 0) {
    fluid_synth_noteoff(d.synth, channel, note);
    return;
  }
  if (d.programs[channel] != program) {
    fluid_synth_program_change(d.synth, channel, program);
    d.programs[channel] = program;
  }
  fluid_synth_noteon(d.synth, channel, note, velocity);
}

void Engine::PlayMedia(std::shared_ptr<Media> media, int owner) {
  std::lock_guard lock(impl_->mediaMutex);
  impl_->pendingMedia = std::move(media);
  impl_->mediaPending = true;
  impl_->mediaOwner = owner;
}

void Engine::StopMedia(int owner) {
  std::lock_guard lock(impl_->mediaMutex);
  if (owner != -1 && owner != impl_->mediaOwner) return;
  impl_->pendingMedia.reset();
  impl_->mediaPending = true;
  impl_->mediaOwner = -1;
}

void Engine::Render(int frames, float* left, float* right) {
  std::fill(left, left + frames, 0.0f);
  std::fill(right, right + frames, 0.0f);
  {
    std::lock_guard lock(impl_->m);
    if (!impl_->settled || impl_->silent || impl_->driver) return;
  }
  for (int done = 0; done < frames; done += kPeriodSize) {
    const int n = std::min(kPeriodSize, frames - done);
    impl_->Process(n, left + done, right + done);
  }
}

bool Engine::HasDevice() {
  std::lock_guard lock(impl_->m);
  return impl_->driver != nullptr;
}

void Engine::ArmProbe() {
  impl_->probeMs = -1;
  impl_->probeStartNs = NowNs();
  impl_->probeArmed = true;
}

std::optional<double> Engine::ProbeResult() {
  const double ms = impl_->probeMs;
  if (ms < 0) return std::nullopt;
  return ms;
}

float Engine::LastPeak() {
  return impl_->lastPeak;
}

}  // namespace platform::audio
