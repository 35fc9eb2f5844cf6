#pragma once
// Starting the sound early: the SoundFont loads on a background thread, so the first window
// need not wait for it. Players start it themselves when needed.

namespace platform {

// Idempotent; does nothing while an AudioSink is installed.
void StartAudio();

}  // namespace platform
