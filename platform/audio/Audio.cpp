#include "platform/audio/Audio.h"

#include "platform/audio/AudioSink.h"
#include "platform/audio/Engine.h"

namespace platform {

void StartAudio() {
  if (!CurrentAudioSink()) audio::Engine::Get();
}

}  // namespace platform
