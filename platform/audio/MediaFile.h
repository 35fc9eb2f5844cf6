#pragma once
// Melody files: which files may be opened, and decoding audio files (internal).

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::audio {

// Decoded audio, stereo at the output rate, filled by a background thread as it decodes.
class Clip {
 public:
  static constexpr int kMaxSeconds = 120;  // longer files are cut here

  explicit Clip(int sampleRate);
  ~Clip();

  // Adds frames [pos, pos + frames) that are decoded so far into left and right; returns
  // how many frames it added.
  std::size_t MixInto(std::size_t pos, std::size_t frames, float* left, float* right,
                      float gain) const;
  // Decoding has finished and pos is at the end.
  bool Ended(std::size_t pos) const;
  void Cancel() { cancel_ = true; }

  // For the decoder.
  bool Cancelled() const { return cancel_; }
  std::size_t Capacity() const { return chunks_.size() * kChunkFrames; }
  float* FrameAt(std::size_t frame);  // allocates the chunk when needed
  void Publish(std::size_t frames) { ready_.store(frames, std::memory_order_release); }
  void Finish() { done_.store(true, std::memory_order_release); }

 private:
  static constexpr std::size_t kChunkFrames = 16384;
  std::vector<std::unique_ptr<float[]>> chunks_;
  std::atomic<std::size_t> ready_{0};
  std::atomic<bool> done_{false};
  std::atomic<bool> cancel_{false};
};

// A MIDI file's channel messages at the output frame each falls on. FluidSynth's file player
// records them on a background thread, driven by a silent synth of its own, so the rendering
// thread only sends them on; it stays a bounded time ahead of the playing position.
class Sequence {
 public:
  struct Event {
    std::uint32_t frame;
    std::uint8_t status;  // message type | file channel
    std::uint8_t a, b;    // the data bytes (pitch bend: low, high 7 bits)
  };
  static constexpr int kAheadSeconds = 30;

  explicit Sequence(std::size_t capacity);
  ~Sequence();

  std::size_t Ready() const { return ready_.load(std::memory_order_acquire); }
  const Event& At(std::size_t i) const { return chunks_[i / kChunkEvents][i % kChunkEvents]; }
  // Recording has finished: Ready() is all there is.
  bool Done() const { return done_.load(std::memory_order_acquire); }
  void Cancel() { cancel_ = true; }
  // From the rendering thread: how far playback got.
  void Reached(std::uint32_t frame);

  // For the recorder.
  bool Cancelled() const { return cancel_; }
  std::uint32_t Horizon() const { return reached_.load(std::memory_order_relaxed); }
  bool Add(const Event& e);  // false when full
  void Publish() { ready_.store(count_, std::memory_order_release); }
  void Finish() { done_.store(true, std::memory_order_release); }

 private:
  static constexpr std::size_t kChunkEvents = 4096;
  std::vector<std::unique_ptr<Event[]>> chunks_;
  std::size_t count_ = 0;  // recorder only
  std::atomic<std::size_t> ready_{0};
  std::atomic<std::uint32_t> reached_{0};
  std::atomic<bool> done_{false};
  std::atomic<bool> cancel_{false};
};

struct Media {
  enum class Kind { Midi, Sampled } kind;
  std::shared_ptr<Sequence> sequence;  // MIDI: set once recording starts
  std::shared_ptr<Clip> clip;          // audio: set once decoding starts
};

// Checks the file at path and reads it: a MIDI file whole, an audio file's header. When
// sampleRate > 0 it also starts recording or decoding it at that rate on a background
// thread. nullptr when the file cannot be played.
std::shared_ptr<Media> OpenMedia(const std::string& path, int sampleRate);

// Whether bytes hold a well-formed Standard MIDI file header and at least one track.
bool IsMidiFile(const std::vector<std::uint8_t>& bytes);

}  // namespace platform::audio
