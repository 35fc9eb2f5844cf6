#pragma once
// Starting the sound early: the SoundFont loads on a background thread, so the first window
// need not wait for it. Players start it themselves when needed.

namespace platform {

// Idempotent; does nothing while an AudioSink is installed.
void StartAudio();

// What keeps the program silent, once the sound is set up (Pending until then).
enum class SoundProblem { Pending, None, NoLibraries, NoSoundFont, NoDevice };
// The installed AudioSink's answer while there is one.
SoundProblem CurrentSoundProblem();

}  // namespace platform
