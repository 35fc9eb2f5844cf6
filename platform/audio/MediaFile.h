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

struct Media {
  enum class Kind { Midi, Sampled } kind;
  std::vector<std::uint8_t> midi;  // the whole Standard MIDI file
  std::shared_ptr<Clip> clip;      // set once decoding starts
};

// Checks the file at path and reads it: a MIDI file whole, an audio file's header (and, when
// sampleRate > 0, starts decoding it at that rate). nullptr when the file cannot be played.
std::shared_ptr<Media> OpenMedia(const std::string& path, int sampleRate);

// Whether bytes hold a well-formed Standard MIDI file header and at least one track.
bool IsMidiFile(const std::vector<std::uint8_t>& bytes);

}  // namespace platform::audio
