#pragma once
// Small signal tools and files the audio tests write themselves.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tqtest::audio {

// Waits for a state reached on another thread; false after ms (a generous deadline).
bool WaitUntil(const std::function<bool()>& done, int ms = 10000);

// Pitch by normalised autocorrelation, in Hz; 0 when there is no clear period.
double PitchHz(const std::vector<float>& x, int sampleRate);
double NoteHz(int note);
double Cents(double hz, double reference);
float Peak(const std::vector<float>& x, std::size_t from = 0, std::size_t to = SIZE_MAX);
// Magnitude spectrum (Hann window, power-of-two FFT) and cosine similarity of two.
std::vector<double> Spectrum(const std::vector<float>& x);
double Similarity(const std::vector<double>& a, const std::vector<double>& b);

// A format-0 MIDI file: program change, then one note of `ticks` (480 per beat, 120 bpm).
std::vector<std::uint8_t> OneNoteMidi(int program, int note, int ticks);
// 16-bit mono PCM WAV of a sine.
std::vector<std::uint8_t> SineWav(double hz, double seconds, int sampleRate, double amplitude);
void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace tqtest::audio
