/*
 * Opens one melody file at a time and plays it through the engine under this player's id; while an
 * audio sink is set, actions are reported there instead.
 */
#include "platform/audio/MediaPlayer.h"

#include "platform/audio/AudioSink.h"
#include "platform/audio/Engine.h"
#include "platform/audio/MediaFile.h"

namespace platform {
namespace {
int gNextMediaId = 1;
}

MediaPlayer::MediaPlayer() : id_(gNextMediaId++) {}

MediaPlayer::~MediaPlayer() {
  release();
}

void MediaPlayer::release() {
  if (engaged_) audio::Engine::Get().StopMedia(id_);
  // The flags ask a background thread still recording or decoding to quit; they are reached
  // through media_, so it is dropped last.
  if (media_ && media_->clip) media_->clip->Cancel();
  if (media_ && media_->sequence) media_->sequence->Cancel();
  media_.reset();
}

bool MediaPlayer::Open(const std::string& path) {
  release();
  path_ = path;
  if (AudioSink* sink = CurrentAudioSink()) {
    // Rate 0 only checks the file: clip and sequence stay unset.
    media_ = audio::OpenMedia(path, 0);
    sink->Media(id_, MediaAction::Open, path, media_ != nullptr);
  } else {
    media_ = audio::OpenMedia(path, audio::Engine::kSampleRate);
  }
  return media_ != nullptr;
}

void MediaPlayer::Play() {
  if (!media_) return;
  if (AudioSink* sink = CurrentAudioSink()) {
    sink->Media(id_, MediaAction::Play, path_, true);
    return;
  }
  if (!media_->clip && !media_->sequence) return;  // opened for a sink
  // Never cleared, so later calls to release and Stop still reach the engine.
  engaged_ = true;
  audio::Engine::Get().PlayMedia(media_, id_);
}

bool MediaPlayer::Play(const std::string& path) {
  if (!Open(path)) return false;
  Play();
  return true;
}

// The media is kept, so Play can follow without another Open.
void MediaPlayer::Stop() {
  if (AudioSink* sink = CurrentAudioSink()) sink->Media(id_, MediaAction::Stop, path_, false);
  if (engaged_) audio::Engine::Get().StopMedia(id_);
}

}  // namespace platform
