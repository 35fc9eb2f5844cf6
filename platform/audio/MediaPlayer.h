#pragma once
// A media player control for melody files: Standard MIDI files play through the synthesizer
// on channels of their own; audio files (WAV, AIFF, FLAC, Ogg, MP3) are decoded and mixed
// into the same output. It never starts by itself and never loops.

#include <memory>
#include <string>

namespace platform {

namespace audio {
struct Media;
}

class MediaPlayer {
 public:
  MediaPlayer();
  ~MediaPlayer();  // stops what it plays
  MediaPlayer(const MediaPlayer&) = delete;
  MediaPlayer& operator=(const MediaPlayer&) = delete;

  // Stops whatever played and takes the file at an absolute path. Returns whether the file
  // can be played; when it cannot, the player holds nothing. Only regular, readable files
  // are opened (never a folder, device or pipe).
  bool Open(const std::string& path);
  // Plays the file held from its start; nothing when it holds none.
  void Play();
  // Open and Play in one; returns what Open returned.
  bool Play(const std::string& path);
  void Stop();

  bool HasMedia() const { return media_ != nullptr; }
  int Id() const { return id_; }

 private:
  void release();

  int id_;
  bool engaged_ = false;  // has handed media to the engine
  std::string path_;
  std::shared_ptr<audio::Media> media_;
};

}  // namespace platform
