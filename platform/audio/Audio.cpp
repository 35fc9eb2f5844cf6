/*
 * Starts the sound and reports its state, through the installed AudioSink or else the shared
 * Engine.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/AudioSink.h"
#include "platform/audio/Engine.h"

namespace platform {

void StartAudio() {
  if (!CurrentAudioSink()) audio::Engine::Get();
}

SoundProblem CurrentSoundProblem() {
  if (AudioSink* sink = CurrentAudioSink()) return sink->Problem();
  const audio::EngineReport r = audio::Engine::Get().Report();
  if (!r.ready) return SoundProblem::Pending;
  // Earliest cause first: without the libraries, loading ends before a SoundFont or device is
  // tried.
  if (!r.libraries) return SoundProblem::NoLibraries;
  if (!r.soundFont) return SoundProblem::NoSoundFont;
  if (r.driver.empty() && !r.offline) return SoundProblem::NoDevice;
  return SoundProblem::None;
}

}  // namespace platform
