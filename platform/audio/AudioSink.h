#pragma once
// The sound seam: with a sink installed, note and media players report to it instead of
// sounding, and nothing touches the synthesizer or the audio device.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"

namespace platform {

enum class MediaAction { Open, Play, Stop };

class AudioSink {
 public:
  virtual ~AudioSink() = default;
  // A note player's PlayNote (velocity 0 ends the note).
  virtual void Note(int player, int instrument, int note, int velocity) = 0;
  // A media player's Open (with whether the file is playable), Play or Stop.
  virtual void Media(int player, MediaAction action, const std::string& path, bool playable) {}
  // What the sound would be missing in its place.
  virtual SoundProblem Problem() const { return SoundProblem::None; }
};

// nullptr restores the real sound path.
void SetAudioSink(AudioSink* sink);
AudioSink* CurrentAudioSink();

struct NoteEvent {
  std::int64_t timeMs;  // platform::ClockMs() when it was asked for
  int player;
  int instrument;
  int note;
  int velocity;
  bool operator==(const NoteEvent&) const = default;
};

struct MediaEvent {
  std::int64_t timeMs;
  int player;
  MediaAction action;
  std::string path;
  bool playable;
};

// Records every note and media request; installs itself for its lifetime.
class RecordingSink : public AudioSink {
 public:
  RecordingSink();
  ~RecordingSink() override;
  RecordingSink(const RecordingSink&) = delete;
  RecordingSink& operator=(const RecordingSink&) = delete;

  void Note(int player, int instrument, int note, int velocity) override;
  void Media(int player, MediaAction action, const std::string& path, bool playable) override;
  SoundProblem Problem() const override { return problem_; }
  void SetProblem(SoundProblem p) { problem_ = p; }

  const std::vector<NoteEvent>& Notes() const { return notes_; }
  const std::vector<MediaEvent>& MediaEvents() const { return media_; }
  std::vector<NoteEvent> NotesOf(int player) const;
  // The notes of a player that were started and not yet ended.
  std::set<int> Sounding(int player) const;
  void Clear();

 private:
  AudioSink* previous_;
  std::vector<NoteEvent> notes_;
  std::vector<MediaEvent> media_;
  SoundProblem problem_ = SoundProblem::None;
};

}  // namespace platform
