#pragma once
// FluidSynth, libsndfile, libpulse and libasound are loaded when sound first starts, on the
// loader thread, not by the program's start: with their forty-odd libraries they would add
// milliseconds before the first window (internal).

namespace platform::audio {

// Loads them on first use; false when one could not be loaded (the program is then silent).
bool SoundLibrariesLoaded();

}  // namespace platform::audio
