/*
 * Turns a path into playable media: MIDI files become a timed list of channel messages, and what
 * libsndfile can read becomes stereo samples at the output rate. OpenMedia checks the file, then
 * hands the slow work to a detached thread running Record or Decode, so it returns before the
 * content is complete. That thread fills a Sequence or Clip in chunks and publishes its progress,
 * while the playing side reads what has been published. Work ends with Finish, also when
 * cancelled, and the shared pointer each thread holds keeps its target alive until then.
 */
#include "platform/audio/MediaFile.h"

#include <fcntl.h>
#include <fluidsynth.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include "platform/audio/SoundLibraries.h"

namespace platform::audio {
namespace {

constexpr off_t kMaxMidiBytes = 4 << 20;

std::uint32_t Be32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         p[3];
}
int Be16(const std::uint8_t* p) {
  return (p[0] << 8) | p[1];
}

// libsndfile reads through our descriptor, so the file opened is the one that was checked.
struct FdSource {
  // Owned: the destructor closes it, so the struct has to outlive the SNDFILE that reads through
  // it.
  int fd = -1;
  sf_count_t length = 0;
  sf_count_t pos = 0;
  ~FdSource() {
    if (fd >= 0) close(fd);
  }
};

sf_count_t SourceLength(void* user) {
  return static_cast<FdSource*>(user)->length;
}
// A target before the start is refused and leaves the position as it was; one past the end is
// accepted, and reads there return 0.
sf_count_t SourceSeek(sf_count_t offset, int whence, void* user) {
  auto* s = static_cast<FdSource*>(user);
  sf_count_t to = whence == SEEK_SET   ? offset
                  : whence == SEEK_CUR ? s->pos + offset
                                       : s->length + offset;
  if (to < 0) return -1;
  s->pos = to;
  return to;
}
sf_count_t SourceRead(void* ptr, sf_count_t count, void* user) {
  auto* s = static_cast<FdSource*>(user);
  sf_count_t got = 0;
  // pread may return fewer bytes than asked, so it repeats until count is met. End of file and a
  // read error both stop the loop, and the caller sees only a short count.
  while (got < count) {
    ssize_t n =
        pread(s->fd, static_cast<char*>(ptr) + got, static_cast<size_t>(count - got), s->pos);
    if (n <= 0) break;
    got += n;
    s->pos += n;
  }
  return got;
}
sf_count_t SourceWrite(const void*, sf_count_t, void*) {
  return 0;
}
sf_count_t SourceTell(void* user) {
  return static_cast<FdSource*>(user)->pos;
}

// Decodes to stereo at the clip's rate (linear interpolation), publishing as it goes.
void Decode(SNDFILE* sf, std::unique_ptr<FdSource> source, SF_INFO info, std::shared_ptr<Clip> clip,
            int outRate) {
  constexpr sf_count_t kBlock = 4096;
  const int channels = info.channels;
  // Input frames per output frame: a 24000 Hz file at 48000 gives 0.5, so output frame 3 sits at
  // 1.5, halfway between input frames 1 and 2.
  const double step = static_cast<double>(info.samplerate) / outRate;
  std::vector<float> in(static_cast<std::size_t>(kBlock * channels));
  std::vector<float> window;  // stereo input frames from input frame `base` on
  std::int64_t base = 0;
  std::size_t out = 0;
  const std::size_t cap = clip->Capacity();
  bool eof = false;
  while (!eof && out < cap && !clip->Cancelled()) {
    const sf_count_t n = sf_readf_float(sf, in.data(), kBlock);
    for (sf_count_t i = 0; i < n; ++i) {
      const float l = in[static_cast<std::size_t>(i * channels)];
      window.push_back(l);
      window.push_back(channels > 1 ? in[static_cast<std::size_t>(i * channels + 1)] : l);
    }
    // A short block means the end or a failed read; both finish the clip with what was decoded so
    // far.
    if (n < kBlock) {
      eof = true;
      window.push_back(0.0f);  // the last frame fades into the one after the end
      window.push_back(0.0f);
    }
    const std::int64_t frames = static_cast<std::int64_t>(window.size() / 2);
    while (out < cap) {
      const double p = static_cast<double>(out) * step;
      const auto i0 = static_cast<std::int64_t>(std::floor(p));
      // Interpolation needs frames i0 and i0 + 1. With a step of 0.5 and a first block of 4096
      // frames, output stops after 8190 frames, because position 4095 needs input frame 4096 from
      // the next block.
      if (i0 + 1 - base >= frames) break;
      const float t = static_cast<float>(p - static_cast<double>(i0));
      const float* a = &window[static_cast<std::size_t>((i0 - base) * 2)];
      float* f = clip->FrameAt(out);
      f[0] = a[0] + (a[2] - a[0]) * t;
      f[1] = a[1] + (a[3] - a[1]) * t;
      ++out;
    }
    // Keep from the frame the next output needs.
    const auto keep = static_cast<std::int64_t>(std::floor(static_cast<double>(out) * step));
    // In that example 4095 frames go and one stays for the next block. With a large step the next
    // position can lie beyond the window (step 10: frame 4100 of 4096), so the drop is limited to
    // what is there and later blocks catch up.
    const std::int64_t drop = std::clamp<std::int64_t>(keep - base, 0, frames);
    window.erase(window.begin(), window.begin() + drop * 2);
    base += drop;
    clip->Publish(out);
  }
  // Closed before source is destroyed at return, since sf reads through it.
  sf_close(sf);
  clip->Finish();
}

struct Recording {
  Sequence* sequence;
  std::uint32_t frame = 0;  // start of the block being rendered
};

// Player callback, run while Record renders a block. It stores the message instead of passing it
// to the synth, so no note is ever started there.
int Capture(void* data, fluid_midi_event_t* event) {
  auto* r = static_cast<Recording*>(data);
  const int type = fluid_midi_event_get_type(event);
  if (type < 0x80 || type > 0xE0) return FLUID_OK;  // system messages, resets among them
  Sequence::Event e{
      r->frame, static_cast<std::uint8_t>(type | (fluid_midi_event_get_channel(event) & 15)), 0, 0};
  int a = 0, b = 0;
  switch (type) {
    case 0x80:
    case 0x90:
      a = fluid_midi_event_get_key(event);
      b = fluid_midi_event_get_velocity(event);
      break;
    case 0xA0:
      a = fluid_midi_event_get_key(event);
      b = fluid_midi_event_get_value(event);
      break;
    case 0xB0:
      a = fluid_midi_event_get_control(event);
      b = fluid_midi_event_get_value(event);
      break;
    case 0xE0:
      // The 14-bit bend is split into low and high 7 bits, as in the MIDI message: the centre,
      // 8192, becomes 0 and 64.
      a = fluid_midi_event_get_pitch(event) & 0x7F;
      b = (fluid_midi_event_get_pitch(event) >> 7) & 0x7F;
      break;
    default:  // program change, channel pressure
      a = fluid_midi_event_get_program(event);
      break;
  }
  e.a = static_cast<std::uint8_t>(a & 0x7F);
  e.b = static_cast<std::uint8_t>(b & 0x7F);
  r->sequence->Add(e);
  return FLUID_OK;
}

// Runs FluidSynth's file player against a synth that only keeps its time (no SoundFont,
// no effects), one block at a time, so every message lands on the frame it would play at.
void Record(std::vector<std::uint8_t> bytes, std::shared_ptr<Sequence> sequence, int rate) {
  constexpr int kBlock = 64;
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", rate);
  fluid_settings_setint(settings, "synth.threadsafe-api", 0);
  fluid_settings_setint(settings, "synth.reverb.active", 0);
  fluid_settings_setint(settings, "synth.chorus.active", 0);
  fluid_settings_setint(settings, "synth.polyphony", 1);
  fluid_settings_setint(settings, "synth.lock-memory", 0);
  fluid_settings_setint(settings, "player.reset-synth", 0);
  fluid_synth_t* synth = new_fluid_synth(settings);
  fluid_player_t* player = synth ? new_fluid_player(synth) : nullptr;
  Recording recording{sequence.get()};
  if (player) {
    fluid_player_set_playback_callback(player, &Capture, &recording);
    if (fluid_player_add_mem(player, bytes.data(), bytes.size()) == FLUID_OK &&
        fluid_player_play(player) == FLUID_OK) {
      std::vector<float> l(kBlock), r(kBlock);
      float* out[2] = {l.data(), r.data()};
      const std::uint32_t ahead = static_cast<std::uint32_t>(Sequence::kAheadSeconds) * rate;
      // The frame limit stops the count before 32 bits wrap round; at 48000 Hz that is about 23
      // hours, which also bounds a file that never ends.
      while (!sequence->Cancelled() && fluid_player_get_status(player) == FLUID_PLAYER_PLAYING &&
             recording.frame < 0xF0000000u) {
        // Recording stays a limited time ahead of playback. The short sleep lets the loop notice
        // both progress and cancellation.
        if (recording.frame > sequence->Horizon() + ahead) {
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
          continue;
        }
        // The audio is thrown away; rendering is what moves the player's clock and triggers
        // Capture. The frame count advances afterwards, so messages carry the start of their
        // block.
        fluid_synth_process(synth, kBlock, 0, nullptr, 2, out);
        recording.frame += kBlock;
        sequence->Publish();
      }
    }
    // The player uses the synth and the synth uses the settings, so they are deleted in that
    // order.
    delete_fluid_player(player);
  }
  if (synth) delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  // Reached on failure too, so a reader sees an empty finished sequence rather than one that stays
  // pending.
  sequence->Publish();
  sequence->Finish();
}

}  // namespace

Sequence::Sequence(std::size_t capacity) : chunks_((capacity + kChunkEvents - 1) / kChunkEvents) {}

Sequence::~Sequence() = default;

// Returns false once full. The chunk table keeps its size and chunks are allocated on first use,
// so stored events never move while another thread reads them.
bool Sequence::Add(const Event& e) {
  if (count_ >= chunks_.size() * kChunkEvents) return false;
  auto& chunk = chunks_[count_ / kChunkEvents];
  if (!chunk) chunk = std::make_unique<Event[]>(kChunkEvents);
  chunk[count_ % kChunkEvents] = e;
  ++count_;
  return true;
}

// Moves forward only. The check and the store are separate steps, so calls must come from one
// thread at a time.
void Sequence::Reached(std::uint32_t frame) {
  if (frame > reached_.load(std::memory_order_relaxed))
    reached_.store(frame, std::memory_order_relaxed);
}

Clip::Clip(int sampleRate)
    : chunks_((static_cast<std::size_t>(kMaxSeconds) * sampleRate + kChunkFrames - 1) /
              kChunkFrames) {}

Clip::~Clip() = default;

// For the writer: gives the left and right slot of a frame, allocating its chunk on first use. The
// frame must be below Capacity, and the pointer must not be run on past the chunk's end.
float* Clip::FrameAt(std::size_t frame) {
  auto& chunk = chunks_[frame / kChunkFrames];
  if (!chunk) chunk = std::make_unique<float[]>(kChunkFrames * 2);
  return &chunk[(frame % kChunkFrames) * 2];
}

// Adds to the buffers instead of overwriting them and returns the frames mixed. With 1000 ready,
// position 900 and 256 wanted, it mixes 100. A short count can mean the decoder is behind; Ended
// tells that from the end.
std::size_t Clip::MixInto(std::size_t pos, std::size_t frames, float* left, float* right,
                          float gain) const {
  const std::size_t ready = ready_.load(std::memory_order_acquire);
  if (pos >= ready) return 0;
  const std::size_t n = std::min(frames, ready - pos);
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t f = pos + k;
    const float* s = &chunks_[f / kChunkFrames][(f % kChunkFrames) * 2];
    left[k] += gain * s[0];
    right[k] += gain * s[1];
  }
  return n;
}

bool Clip::Ended(std::size_t pos) const {
  // done_ is read first: the other way round, an old ready count could be paired with a fresh done
  // flag and cut off the last frames.
  return done_.load(std::memory_order_acquire) && pos >= ready_.load(std::memory_order_acquire);
}

bool IsMidiFile(const std::vector<std::uint8_t>& b) {
  if (b.size() < 14 || std::memcmp(b.data(), "MThd", 4) != 0) return false;
  const std::uint32_t headerLength = Be32(&b[4]);
  const int format = Be16(&b[8]);
  const int tracks = Be16(&b[10]);
  const int division = Be16(&b[12]);
  if (headerLength < 6 || format > 1 || tracks < 1 || division == 0) return false;
  std::size_t pos = 8 + std::size_t{headerLength};
  int complete = 0;
  while (pos + 8 <= b.size()) {
    const std::size_t length = Be32(&b[pos + 4]);
    // Compared by subtraction, which the loop condition keeps from going below zero, so a huge
    // length cannot overflow. A cut-off chunk ends the walk, but the file still passes if enough
    // complete tracks came before it.
    if (length > b.size() - pos - 8) break;
    if (std::memcmp(&b[pos], "MTrk", 4) == 0) ++complete;
    pos += 8 + length;
  }
  return complete >= tracks;
}

// Returns nullptr for anything it cannot play. With a sampleRate of 0 or less it only checks the
// file and reports its kind, leaving sequence and clip unset.
std::shared_ptr<Media> OpenMedia(const std::string& path, int sampleRate) {
  if (!SoundLibrariesLoaded()) return nullptr;
  if (path.empty() || path[0] != '/' || path.find('\0') != std::string::npos) return nullptr;
  // Only a regular file is opened at all: a pipe or a device could block or act on open.
  struct stat st {};
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
  auto source = std::make_unique<FdSource>();
  source->fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (source->fd < 0) return nullptr;
  // Checked again on the descriptor, as the path may have come to name something else since stat;
  // O_NONBLOCK keeps open from waiting on a pipe in that case.
  if (fstat(source->fd, &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
  source->length = st.st_size;

  std::uint8_t head[4] = {};
  // pread leaves source->pos at 0, so the reads below start at the beginning.
  if (pread(source->fd, head, 4, 0) == 4 && std::memcmp(head, "MThd", 4) == 0) {
    if (st.st_size > kMaxMidiBytes) return nullptr;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size));
    if (SourceRead(bytes.data(), st.st_size, source.get()) != st.st_size) return nullptr;
    if (!IsMidiFile(bytes)) return nullptr;
    auto media = std::make_shared<Media>();
    media->kind = Media::Kind::Midi;
    if (sampleRate > 0) {
      // A channel message takes at least two bytes of the file.
      media->sequence = std::make_shared<Sequence>(bytes.size() / 2 + 16);
      std::thread(&Record, std::move(bytes), media->sequence, sampleRate).detach();
    }
    return media;
  }

  SF_VIRTUAL_IO io{&SourceLength, &SourceSeek, &SourceRead, &SourceWrite, &SourceTell};
  SF_INFO info{};
  SNDFILE* sf = sf_open_virtual(&io, SFM_READ, &info, source.get());
  if (!sf) return nullptr;
  if (info.frames <= 0 || info.channels < 1 || info.samplerate < 1000 || info.samplerate > 768000) {
    sf_close(sf);
    return nullptr;
  }
  auto media = std::make_shared<Media>();
  media->kind = Media::Kind::Sampled;
  if (sampleRate <= 0) {
    sf_close(sf);
    return media;
  }
  media->clip = std::make_shared<Clip>(sampleRate);
  // sf holds a raw pointer to the FdSource. Moving the unique_ptr leaves the object where it is,
  // so that pointer stays valid, and Decode now owns both.
  std::thread(&Decode, sf, std::move(source), info, media->clip, sampleRate).detach();
  return media;
}

}  // namespace platform::audio
