#include "platform/audio/Engine.h"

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

#include "platform/audio/AlsaOutput.h"
#include "platform/audio/MediaFile.h"
#include "platform/audio/PulseOutput.h"
#include "platform/audio/SoundLibraries.h"

namespace platform::audio {
namespace {

constexpr int kPeriodSize = 128;  // frames
constexpr int kPeriods = 3;       // 384 frames at 48 kHz: 8 ms
// The sound server is asked for the same; a note while what is queued is only silence drops
// that silence instead of waiting behind it (as a note after a rest does).
constexpr int kFileChannels = 16;  // a MIDI file's channel c plays on 16 + c
// Every instrument that is preloaded stays selected on a silent channel of its own, so that
// its samples stay in memory while players switch between instruments.
constexpr int kPreloadChannels = 144;  // 128 instruments and 16 drum kits
constexpr int kPreloadBase = 32;
constexpr int kSynthChannels = kPreloadBase + kPreloadChannels;
constexpr int kDrumChannel = 9;
constexpr float kClipGain = 0.5f;
constexpr float kAudible = 1e-3f;  // -60 dBFS
constexpr float kQuiet = 1e-4f;    // -80 dBFS: what counts as silence for pausing the output
constexpr int kIdleFrames = Engine::kSampleRate / 2;  // silence for this long pauses the output

std::atomic<bool> gOffline{false};

using SteadyClock = std::chrono::steady_clock;

std::int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(SteadyClock::now().time_since_epoch())
      .count();
}

void DiscardLog(int, const char*, void*) {}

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

// What the rendering thread plays: one media from its start (none: silence).
struct Playback {
  std::shared_ptr<Media> media;
  // A MIDI file waits for the instruments it names to be preloaded (none: nothing to wait for).
  std::shared_ptr<std::atomic<bool>> programsReady;
  std::size_t clipPos = 0;
  std::uint32_t seqPos = 0;  // frames since the sequence started
  std::size_t next = 0;      // the sequence's next event
  bool seqEnded = false;
};

struct Engine::Impl {
  explicit Impl(const Options& o) : options(o) {}

  const Options options;
  std::mutex m;
  std::condition_variable settledCv;
  bool ready = false;    // notes go to the synth (or nowhere, when silent)
  bool silent = false;   // no SoundFont
  bool settled = false;  // load and output set-up have ended
  EngineReport report;
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  // The sound server's stream, or an ALSA device when no server answers.
  std::unique_ptr<Output> device;
  std::atomic<Output*> output{nullptr};  // device, once it is open
  std::string outputKind;                // the first output's Name(): a reopen asks the same
  bool reopening = false;                // under m
  std::thread reopener;
  std::array<int, kNoteChannels> users{};
  std::array<int, 16> programs{};
  // How many players on a channel hold a note, and its velocity (struck again after the load
  // or after the output came back).
  std::array<std::array<std::uint16_t, 128>, 16> holders{};
  std::array<std::array<std::uint8_t, 128>, 16> heldVelocity{};
  std::thread loader;  // loads the SoundFont, then preloads instruments

  // Preloading: requests from any thread, served by the loader thread.
  struct PreloadRequest {
    int key = -1;  // a program 0..127, or 128 + a drum kit's program
    std::shared_ptr<Media> media;
    std::shared_ptr<std::atomic<bool>> ready;
  };
  std::mutex preloadMutex;
  std::condition_variable preloadCv;
  std::vector<PreloadRequest> preloadQueue;
  bool preloadBusy = false;
  bool preloadStop = false;
  std::array<bool, 256> preloaded{};  // the loader thread's
  int preloadChannels = 0;            // the loader thread's
  double lastPreloadMs = 0, longestPreloadMs = 0;

  // Pausing the output while nothing sounds.
  std::atomic<int> heldNotes{0};
  std::atomic<std::uint32_t> epoch{0};    // counts notes and media asked for
  int silentFrames = 0;                   // the rendering thread's
  std::atomic<int> inaudibleFrames{0};    // rendered since the last audible block; written by it
  std::atomic<std::uint32_t> renders{0};  // blocks rendered for the output
  std::uint32_t rendersBeforeNote = 0;    // under m: when the last note was given to the synth

  // Media is handed to the rendering thread through `incoming`; what it stops playing goes
  // back through `retired` to the reaper thread, which frees it.
  std::mutex mediaMutex;  // callers' side only
  int mediaOwner = -1;
  std::atomic<Playback*> incoming{nullptr};
  static constexpr std::size_t kRetired = 64;
  std::array<Playback*, kRetired> retired{};
  std::atomic<std::size_t> retiredHead{0};  // written by the rendering thread
  std::atomic<std::size_t> retiredTail{0};  // written by the reaper
  Playback* current = nullptr;              // the rendering thread's
  std::thread reaper;
  std::mutex reaperMutex;
  std::condition_variable reaperCv;
  bool stopping = false;
  bool handedOver = false;  // media was handed to the renderer: the reaper watches a while

  std::atomic<bool> probeArmed{false};
  std::atomic<std::int64_t> probeStartNs{0};
  std::atomic<double> probeMs{-1};
  std::atomic<float> lastPeak{0};

  void Load();
  std::unique_ptr<Output> OpenOutput(const std::string& kind);
  void Reopen();
  void RestrikeHeld();
  void PreloadLoop();
  void PreloadNow(int key);
  void PreloadMedia(const PreloadRequest& r);
  bool MediaActive() const;
  void Wake(bool note = false);
  static bool QueueIsSilence(void* data);
  static void OutputRender(void* data, int frames, float* left, float* right);
  void Process(int frames, float* left, float* right);
  void TakeMedia();
  void Dispatch(const Sequence::Event& e);
  void ResetFileChannels();
  void Reap();
  void ReaperLoop();
  void WakeReaper();
};

void Engine::Impl::Load() {
  if (!SoundLibrariesLoaded()) {
    std::fputs("Tonquill: the sound libraries could not be loaded; sound is off.\n", stderr);
    std::lock_guard lock(m);
    ready = silent = settled = report.ready = true;
    report.libraries = false;
    settledCv.notify_all();
    return;
  }
  for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
    fluid_set_log_function(level, &DiscardLog, nullptr);
  settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
  fluid_settings_setint(settings, "synth.midi-channels", kSynthChannels);
  fluid_settings_setint(settings, "synth.lock-memory", 0);
  // Samples load with the instruments that use them, not the whole SoundFont at once.
  fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
  synth = new_fluid_synth(settings);
  fluid_synth_set_channel_type(synth, kFileChannels + kDrumChannel, CHANNEL_TYPE_DRUM);

  const std::string path = FindSoundFont(options.soundFontFolder);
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
    if (!silent) {
      for (int i = 0; i < kNoteChannels; ++i) {
        const int ch = ChannelOfIndex(i);
        fluid_synth_program_change(synth, ch, programs[ch]);
        for (int note = 0; note < 128; ++note)
          if (holders[ch][note] > 0) fluid_synth_noteon(synth, ch, note, heldVelocity[ch][note]);
      }
    }
  }
  if (silent) std::fputs("Tonquill: no General-MIDI SoundFont found; sound is off.\n", stderr);

  // Audio files need no SoundFont, so the output opens either way.
  std::unique_ptr<Output> opened;
  if (!options.offline) {
    opened = OpenOutput("");
    if (!opened) std::fputs("Tonquill: no audio device could be opened; sound is off.\n", stderr);
  }
  std::lock_guard lock(m);
  device = std::move(opened);
  output = device.get();
  if (device) outputKind = device->Name();
  report.offline = options.offline;
  if (device && (heldNotes > 0 || incoming.load())) device->Resume();  // asked for during the load
  report.driver = device ? device->Name() : "";
  report.periodSize = kPeriodSize;
  report.periods = kPeriods;
  report.latencyMs = 1000.0 * kPeriodSize * kPeriods / kSampleRate;
  report.ready = true;
  settled = true;
  settledCv.notify_all();
}

// The sound server first, then ALSA; kind names the one to ask for ("" any).
std::unique_ptr<Output> Engine::Impl::OpenOutput(const std::string& kind) {
  if (options.openOutput) return options.openOutput(&Impl::OutputRender, this);
  std::unique_ptr<Output> o;
  if (options.soundServer && (kind.empty() || kind == "pulseaudio"))
    o = PulseOutput::Open(kSampleRate, kPeriodSize, kPeriods, &Impl::OutputRender, this);
  // Never ALSA in place of a server that went away: it would hold the device the server
  // needs when it comes back.
  if (!o && (kind.empty() || kind == "alsa"))
    o = AlsaOutput::Open(options.alsaDevice, kSampleRate, kPeriodSize, kPeriods,
                         &Impl::OutputRender, this);
  return o;
}

// Under m. Nothing was rendered while the output was gone: notes that ended meanwhile would
// sound all at once, and held ones from where they stood, so the held ones start afresh.
void Engine::Impl::RestrikeHeld() {
  if (!ready || silent) return;
  for (int i = 0; i < kNoteChannels; ++i) {
    const int ch = ChannelOfIndex(i);
    fluid_synth_all_sounds_off(synth, ch);
    for (int note = 0; note < 128; ++note)
      if (holders[ch][note] > 0) fluid_synth_noteon(synth, ch, note, heldVelocity[ch][note]);
  }
}

// The reopening thread: the lost output is closed first (its thread ends), so only one ever
// renders; then one like it is opened.
void Engine::Impl::Reopen() {
  std::unique_ptr<Output> old;
  std::string kind;
  {
    std::lock_guard lock(m);
    old = std::move(device);
    output = nullptr;
    kind = outputKind;
  }
  old.reset();
  std::unique_ptr<Output> fresh = OpenOutput(kind);
  std::lock_guard lock(m);
  device = std::move(fresh);
  output = device.get();
  if (device) {
    if (outputKind.empty()) outputKind = device->Name();
    report.driver = device->Name();
    device->Resume();  // the note that asked, and those since; silence pauses it again
  }
  reopening = false;
}

void Engine::Impl::PreloadLoop() {
  for (;;) {
    PreloadRequest r;
    {
      std::unique_lock lock(preloadMutex);
      preloadBusy = false;
      preloadCv.notify_all();
      preloadCv.wait(lock, [this] { return preloadStop || !preloadQueue.empty(); });
      if (preloadStop) return;
      r = std::move(preloadQueue.front());
      preloadQueue.erase(preloadQueue.begin());
      preloadBusy = true;
    }
    if (r.media)
      PreloadMedia(r);
    else
      PreloadNow(r.key);
  }
}

// Selecting an instrument on a channel of its own loads its samples (under the synth's lock,
// so the rendering thread waits that long: the measure of an instrument change).
void Engine::Impl::PreloadNow(int key) {
  if (silent || key < 0 || key >= static_cast<int>(preloaded.size()) || preloaded[key]) return;
  if (preloadChannels >= kPreloadChannels) return;
  preloaded[key] = true;
  const int ch = kPreloadBase + preloadChannels++;
  const auto start = SteadyClock::now();
  if (key >= 128) fluid_synth_set_channel_type(synth, ch, CHANNEL_TYPE_DRUM);
  fluid_synth_program_change(synth, ch, key % 128);
  const double ms = std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
  std::lock_guard lock(m);
  lastPreloadMs = ms;
  longestPreloadMs = std::max(longestPreloadMs, ms);
}

// A MIDI file's instruments, from what its recorder has reached within a short wait (most
// files name them at their start); the file starts once they are in memory.
void Engine::Impl::PreloadMedia(const PreloadRequest& r) {
  Sequence* seq = r.media->sequence.get();
  const auto until = SteadyClock::now() + std::chrono::milliseconds(300);
  while (seq && !seq->Done() && !seq->Cancelled() && SteadyClock::now() < until &&
         (seq->Ready() == 0 ||
          seq->At(seq->Ready() - 1).frame < static_cast<std::uint32_t>(kSampleRate)))
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  const std::size_t n = seq ? seq->Ready() : 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Sequence::Event& e = seq->At(i);
    if ((e.status & 0xF0) != 0xC0) continue;
    PreloadNow(((e.status & 15) == kDrumChannel ? 128 : 0) + e.a);
  }
  r.ready->store(true, std::memory_order_release);
}

void Engine::Impl::Dispatch(const Sequence::Event& e) {
  const int ch = kFileChannels + (e.status & 15);
  switch (e.status & 0xF0) {
    case 0x80:
      fluid_synth_noteoff(synth, ch, e.a);
      break;
    case 0x90:
      fluid_synth_noteon(synth, ch, e.a, e.b);
      break;
    case 0xA0:
      fluid_synth_key_pressure(synth, ch, e.a, e.b);
      break;
    case 0xB0:
      fluid_synth_cc(synth, ch, e.a, e.b);
      break;
    case 0xC0:
      fluid_synth_program_change(synth, ch, e.a);
      break;
    case 0xD0:
      fluid_synth_channel_pressure(synth, ch, e.a);
      break;
    case 0xE0:
      fluid_synth_pitch_bend(synth, ch, e.a | (e.b << 7));
      break;
    default:
      break;
  }
}

void Engine::Impl::ResetFileChannels() {
  for (int c = 0; c < 16; ++c) {
    const int ch = kFileChannels + c;
    fluid_synth_all_sounds_off(synth, ch);
    fluid_synth_cc(synth, ch, 121, 0);  // reset all controllers
    if (c != kDrumChannel) fluid_synth_bank_select(synth, ch, 0);
    fluid_synth_program_change(synth, ch, 0);
  }
}

// Rendering thread: takes what was handed over, unless the reaper's queue is full (then
// the next block tries again). Never frees anything.
void Engine::Impl::TakeMedia() {
  if (!incoming.load(std::memory_order_relaxed)) return;
  const std::size_t head = retiredHead.load(std::memory_order_relaxed);
  if (current && head - retiredTail.load(std::memory_order_acquire) >= kRetired) return;
  Playback* next = incoming.exchange(nullptr, std::memory_order_acq_rel);
  if (!next) return;
  if (current) {
    if (current->media && current->media->sequence) ResetFileChannels();
    retired[head % kRetired] = current;
    retiredHead.store(head + 1, std::memory_order_release);
  }
  current = next;
}

void Engine::Impl::Reap() {
  std::size_t tail = retiredTail.load(std::memory_order_relaxed);
  while (tail != retiredHead.load(std::memory_order_acquire)) {
    delete retired[tail % kRetired];
    retiredTail.store(++tail, std::memory_order_release);
  }
}

// Asleep until media is handed over, then frees what the renderer retires, every 20 ms
// until the renderer has taken the media (at most two seconds: a paused output takes none).
void Engine::Impl::ReaperLoop() {
  std::unique_lock lock(reaperMutex);
  while (!stopping) {
    reaperCv.wait(lock, [this] { return stopping || handedOver; });
    handedOver = false;
    int taken = 0;
    for (int i = 0; i < 100 && taken < 2 && !stopping; ++i) {
      reaperCv.wait_for(lock, std::chrono::milliseconds(20), [this] { return stopping; });
      Reap();
      taken = incoming.load(std::memory_order_acquire) ? 0 : taken + 1;
    }
  }
}

void Engine::Impl::WakeReaper() {
  {
    std::lock_guard lock(reaperMutex);
    handedOver = true;
  }
  reaperCv.notify_all();
}

bool Engine::Impl::MediaActive() const {
  if (incoming.load(std::memory_order_relaxed)) return true;
  const Playback* p = current;
  if (!p || !p->media) return false;
  if (p->media->sequence && !p->seqEnded) return true;
  return p->media->clip && !p->media->clip->Ended(p->clipPos);
}

// Under m. Something new is asked for: the output plays again if it was paused, and is
// opened again if it went away; a note on a playing output need not wait behind silence.
void Engine::Impl::Wake(bool note) {
  epoch.fetch_add(1);  // ordered before Resume looks whether the output is paused
  Output* o = output.load(std::memory_order_acquire);
  if (o && !o->Lost()) {
    if (note && !o->Paused()) o->DropQueuedSilence(&Impl::QueueIsSilence, this);
    o->Resume();
    return;
  }
  if (!settled || options.offline || reopening) return;
  RestrikeHeld();
  reopening = true;
  if (reopener.joinable()) reopener.join();  // the last attempt, already over
  reopener = std::thread([this] { Reopen(); });
}

// Asked with rendering held: nothing rendered since the note reached the synth, and all that
// is queued (at most the length asked for, which may have grown) rendered below the audible
// line.
bool Engine::Impl::QueueIsSilence(void* data) {
  auto* d = static_cast<Impl*>(data);
  const Output* o = d->output.load(std::memory_order_acquire);
  const int queued = std::max(kPeriodSize * kPeriods, o ? o->QueueFrames() : 0);
  return d->renders.load() == d->rendersBeforeNote && d->inaudibleFrames.load() >= queued;
}

void Engine::Impl::OutputRender(void* data, int frames, float* left, float* right) {
  auto* d = static_cast<Impl*>(data);
  d->renders.fetch_add(1);
  const std::uint32_t before = d->epoch.load(std::memory_order_acquire);
  std::fill(left, left + frames, 0.0f);
  std::fill(right, right + frames, 0.0f);
  d->Process(frames, left, right);
  if (d->lastPeak >= kAudible)
    d->inaudibleFrames = 0;
  else
    d->inaudibleFrames += frames;
  if (d->lastPeak >= kQuiet || d->heldNotes.load(std::memory_order_acquire) > 0 || d->MediaActive())
    d->silentFrames = 0;
  else
    d->silentFrames += frames;
  // Nothing asked for meanwhile, so pausing cannot drop the start of anything. A note asked
  // for just after that look may have found the output still playing, so it looks again.
  Output* o = d->output.load(std::memory_order_acquire);
  if (o && d->silentFrames >= kIdleFrames && d->epoch.load() == before) {
    d->silentFrames = 0;
    o->PauseFromRender();
    if (d->epoch.load() != before) o->ResumeFromRender();
  }
}

void Engine::Impl::Process(int frames, float* left, float* right) {
  const std::int64_t startNs = NowNs();
  TakeMedia();
  Playback* p = current;
  Sequence* seq = p && p->media && !p->seqEnded ? p->media->sequence.get() : nullptr;
  const bool programsReady =
      !p || !p->programsReady || p->programsReady->load(std::memory_order_acquire);
  int done = 0;
  while (done < frames) {
    int n = frames - done;
    bool waiting = false;  // for the recorder's first messages or the file's instruments
    if (seq && !programsReady) {
      waiting = true;
    } else if (seq && !p->seqEnded) {
      const std::size_t readyCount = seq->Ready();
      while (p->next < readyCount && seq->At(p->next).frame <= p->seqPos)
        Dispatch(seq->At(p->next++));
      if (p->next < readyCount) {
        n = std::min<int>(n, static_cast<int>(seq->At(p->next).frame - p->seqPos));
      } else if (seq->Done() && p->next >= seq->Ready()) {
        p->seqEnded = true;
        for (int c = 0; c < 16; ++c) fluid_synth_all_notes_off(synth, kFileChannels + c);
      } else {
        waiting = true;
      }
    }
    float* fx[4] = {left + done, right + done, left + done, right + done};
    float* out[2] = {left + done, right + done};
    fluid_synth_process(synth, n, 4, fx, 2, out);
    done += n;
    if (seq && !waiting) p->seqPos += static_cast<std::uint32_t>(n);
  }
  if (seq) seq->Reached(p->seqPos);
  if (p && p->media && p->media->clip)
    p->clipPos += p->media->clip->MixInto(p->clipPos, frames, left, right, kClipGain);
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
  static Engine* engine = [] {
    auto* e = new Engine(Options{.offline = gOffline});  // lives as long as the program
    e->impl_->loader.detach();                           // preloads for as long as the program runs
    e->impl_->reaper.detach();
    return e;
  }();
  return *engine;
}

std::unique_ptr<Engine> Engine::Create(const Options& options) {
  return std::unique_ptr<Engine>(new Engine(options));
}

Engine::Engine(const Options& options) : impl_(std::make_unique<Impl>(options)) {
  impl_->reaper = std::thread([impl = impl_.get()] { impl->ReaperLoop(); });
  impl_->loader = std::thread([impl = impl_.get()] {
    impl->Load();
    impl->PreloadLoop();
  });
}

Engine::~Engine() {
  Impl& d = *impl_;
  if (d.reopener.joinable()) d.reopener.join();
  {
    std::lock_guard lock(d.preloadMutex);
    d.preloadStop = true;
  }
  d.preloadCv.notify_all();
  d.loader.join();
  d.output = nullptr;
  d.device.reset();
  {
    std::lock_guard lock(d.reaperMutex);
    d.stopping = true;
  }
  d.reaperCv.notify_all();
  d.reaper.join();
  d.Reap();
  delete d.incoming.exchange(nullptr);
  delete d.current;
  if (d.synth) delete_fluid_synth(d.synth);
  if (d.settings) delete_fluid_settings(d.settings);
}

bool Engine::WaitReady(int timeoutMs) {
  std::unique_lock lock(impl_->m);
  return impl_->settledCv.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                   [this] { return impl_->settled; });
}

EngineReport Engine::Report() {
  std::lock_guard lock(impl_->m);
  EngineReport r = impl_->report;
  r.lastInstrumentLoadMs = impl_->lastPreloadMs;
  r.longestInstrumentLoadMs = impl_->longestPreloadMs;
  if (impl_->device) {
    const Output::Granted g = impl_->device->GrantedLatency();
    r.grantedBufferMs = g.bufferMs;
    r.grantedPeriodMs = g.periodMs;
    r.grantedSinkMs = g.sinkMs;
    r.priority = impl_->device->Priority();
    const int queue = std::max(impl_->device->QueueFrames(), kPeriodSize * kPeriods);
    r.requestedBufferMs = 1000.0 * queue / kSampleRate;
    r.paused = impl_->device->Paused();
    r.underruns = impl_->device->Underruns();
  }
  return r;
}

void Engine::Preload(int program) {
  Impl& d = *impl_;
  std::lock_guard lock(d.preloadMutex);
  d.preloadQueue.push_back({std::clamp(program, 0, 127), nullptr, nullptr});
  d.preloadCv.notify_all();
}

bool Engine::WaitPreloaded(int timeoutMs) {
  if (!WaitReady(timeoutMs)) return false;
  Impl& d = *impl_;
  std::unique_lock lock(d.preloadMutex);
  return d.preloadCv.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&d] { return d.preloadQueue.empty() && !d.preloadBusy; });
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

void Engine::NoteOn(int channel, int program, int note, int velocity, bool restrike) {
  if (note < 0 || note > 127 || channel < 0 || channel > 15 || channel == kDrumChannel) return;
  velocity = std::clamp(velocity, 1, 127);
  program = std::clamp(program, 0, 127);
  Impl& d = *impl_;
  std::lock_guard lock(d.m);
  std::uint16_t& n = d.holders[channel][note];
  if (!restrike || n == 0) {
    ++n;
    ++d.heldNotes;
  }
  d.heldVelocity[channel][note] = static_cast<std::uint8_t>(velocity);
  if (!d.ready) {
    d.programs[channel] = program;
    return;
  }
  if (d.silent) return;
  if (d.programs[channel] != program) {
    fluid_synth_program_change(d.synth, channel, program);
    d.programs[channel] = program;
  }
  d.rendersBeforeNote = d.renders.load();
  fluid_synth_noteon(d.synth, channel, note, velocity);
  d.Wake(true);
}

void Engine::NoteOff(int channel, int note) {
  if (note < 0 || note > 127 || channel < 0 || channel > 15 || channel == kDrumChannel) return;
  Impl& d = *impl_;
  std::lock_guard lock(d.m);
  std::uint16_t& n = d.holders[channel][note];
  if (n > 0) --d.heldNotes;
  if (n > 0 && --n > 0) return;  // another player on the channel still holds it
  if (d.ready && !d.silent) fluid_synth_noteoff(d.synth, channel, note);
}

void Engine::PlayMedia(std::shared_ptr<Media> media, int owner) {
  auto* next = new Playback{media, nullptr};
  if (media && media->sequence) {
    next->programsReady = std::make_shared<std::atomic<bool>>(false);
    std::lock_guard lock(impl_->preloadMutex);
    impl_->preloadQueue.push_back({-1, media, next->programsReady});
    impl_->preloadCv.notify_all();
  }
  {
    std::lock_guard lock(impl_->mediaMutex);
    impl_->mediaOwner = owner;
  }
  delete impl_->incoming.exchange(next, std::memory_order_acq_rel);  // never reached the renderer
  impl_->WakeReaper();
  std::lock_guard lock(impl_->m);
  impl_->Wake();
}

void Engine::StopMedia(int owner) {
  {
    std::lock_guard lock(impl_->mediaMutex);
    if (owner != -1 && owner != impl_->mediaOwner) return;
    impl_->mediaOwner = -1;
  }
  delete impl_->incoming.exchange(new Playback{}, std::memory_order_acq_rel);
  impl_->WakeReaper();
}

void Engine::Render(int frames, float* left, float* right) {
  std::fill(left, left + frames, 0.0f);
  std::fill(right, right + frames, 0.0f);
  {
    std::lock_guard lock(impl_->m);
    if (!impl_->settled || impl_->device) return;
  }
  for (int done = 0; done < frames; done += kPeriodSize) {
    const int n = std::min(kPeriodSize, frames - done);
    impl_->Process(n, left + done, right + done);
  }
}

bool Engine::HasDevice() {
  std::lock_guard lock(impl_->m);
  return impl_->device != nullptr;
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
