#pragma once
// How much of ours the output keeps queued: what the engine asks for on a quiet machine, twice
// as much after each underrun up to a ceiling, and half again after a quiet spell of that many
// frames played without one, never below the start. Counted in frames played, so a resting
// output neither grows nor shrinks it (internal).

namespace platform::audio {

class AdaptiveQueue {
 public:
  AdaptiveQueue(int baseFrames, int maxFrames, int quietFrames)
      : base_(baseFrames),
        max_(maxFrames),
        quiet_(quietFrames),
        frames_(baseFrames),
        sinceChange_(maxFrames) {}

  int Frames() const { return frames_; }
  int BaseFrames() const { return base_; }

  // The device ran dry while playing; true when the queue grew. An underrun before the last
  // growth had a queue's length played was caused before it took effect, so it is not
  // counted again.
  bool Underrun() {
    played_ = 0;
    if (frames_ >= max_ || sinceChange_ < frames_) return false;
    frames_ = frames_ * 2 > max_ ? max_ : frames_ * 2;
    sinceChange_ = 0;
    return true;
  }

  // Frames played; true when a quiet spell brought the queue down.
  bool Played(int frames) {
    sinceChange_ = sinceChange_ + frames > max_ ? max_ : sinceChange_ + frames;
    if (frames_ <= base_) return false;
    played_ += frames;
    if (played_ < quiet_) return false;
    played_ = 0;
    frames_ = frames_ / 2 < base_ ? base_ : frames_ / 2;
    sinceChange_ = 0;
    return true;
  }

 private:
  int base_, max_, quiet_;
  int frames_;
  int played_ = 0;   // since the last underrun or step down
  int sinceChange_;  // since the last change, capped at the ceiling
};

}  // namespace platform::audio
