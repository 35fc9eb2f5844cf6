/*
 * Measures rendered sound and builds small MIDI and WAV files for the audio tests. PitchHz finds a
 * note's frequency, which Cents can compare with the one NoteHz expects; Spectrum feeds Similarity
 * to compare timbre. The file builders return whole files as bytes, ready for WriteFile. No
 * function keeps state between calls.
 */
#include "tests/platform/audio/AudioFixtures.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <fstream>
#include <numbers>
#include <thread>

namespace tqtest::audio {

// Polls about once a millisecond, with a last look after the deadline. The condition is called
// again after it first holds, so it must bear repeating.
bool WaitUntil(const std::function<bool()>& done, int ms) {
  for (int i = 0; i < ms && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return done();
}

double PitchHz(const std::vector<float>& x, int sampleRate) {
  // Periods for 2000 Hz down to 40 Hz: lags 24 to 1200 at 48 kHz. Sounds outside that range are
  // not searched for.
  const int minLag = sampleRate / 2000, maxLag = sampleRate / 40;
  // Leaves room for x[i + lag] at the longest lag, maxLag + 1, which is computed so that maxLag
  // has a right-hand neighbour.
  const int n = static_cast<int>(x.size()) - maxLag - 1;
  if (n <= 0) return 0;
  std::vector<double> r(static_cast<std::size_t>(maxLag + 2), 0.0);
  double best = 0;
  for (int lag = minLag; lag <= maxLag + 1; ++lag) {
    double xy = 0, xx = 0, yy = 0;
    for (int i = 0; i < n; ++i) {
      xy += double{x[i]} * x[i + lag];
      xx += double{x[i]} * x[i];
      yy += double{x[i + lag]} * x[i + lag];
    }
    // Dividing by the energy of both stretches keeps a fading note's score comparable across lags;
    // silence scores 0.
    r[lag] = xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0;
    best = std::max(best, r[lag]);
  }
  if (best < 0.5) return 0;
  // The first peak close to the best one is the period (later ones are its multiples).
  for (int lag = minLag + 1; lag <= maxLag; ++lag) {
    // At 48 kHz, 440 Hz has a period of 109.09 samples, so lag 1200, exactly eleven periods, can
    // outscore lag 109. Accepting 0.9 of the best still picks the first.
    if (r[lag] >= 0.9 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) {
      const double a = r[lag - 1], b = r[lag], c = r[lag + 1];
      const double d = a - 2 * b + c;
      // Top of the parabola through the three scores: 0.90, 1.00 and 0.94 give 0.125, a little
      // towards the higher neighbour.
      const double shift = d != 0 ? 0.5 * (a - c) / d : 0;
      return sampleRate / (lag + shift);
    }
  }
  return 0;
}

double NoteHz(int note) {
  return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}
// Positive when hz is above the reference, 1200 to the octave. A PitchHz result of 0 comes out as
// minus infinity.
double Cents(double hz, double reference) {
  return 1200.0 * std::log2(hz / reference);
}

float Peak(const std::vector<float>& x, std::size_t from, std::size_t to) {
  float p = 0;
  for (std::size_t i = from; i < std::min(to, x.size()); ++i) p = std::max(p, std::fabs(x[i]));
  return p;
}

std::vector<double> Spectrum(const std::vector<float>& x) {
  // Uses the largest power of two that fits and ignores the rest: 1000 samples give n = 512.
  std::size_t n = 1;
  while (n * 2 <= x.size()) n *= 2;
  std::vector<std::complex<double>> a(n);
  for (std::size_t i = 0; i < n; ++i)
    a[i] = x[i] * 0.5 * (1 - std::cos(2 * std::numbers::pi * i / (n - 1)));
  // j follows i with its bits reversed; for n = 8, i = 1, 2, 3 gives j = 4, 2, 6. Testing i < j
  // swaps each pair once.
  for (std::size_t i = 1, j = 0; i < n; ++i) {  // bit reversal
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const auto w = std::polar(1.0, -2 * std::numbers::pi / len);
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> wk = 1;
      for (std::size_t k = 0; k < len / 2; ++k, wk *= w) {
        const auto u = a[i + k], v = a[i + k + len / 2] * wk;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
  // Real input makes the upper half a mirror image, so half the bins suffice.
  std::vector<double> mag(n / 2);
  for (std::size_t i = 0; i < n / 2; ++i) mag[i] = std::abs(a[i]);
  return mag;
}

// Overall loudness cancels out: {1, 2} against {2, 4} gives 10 / sqrt(5 * 20) = 1.
double Similarity(const std::vector<double>& a, const std::vector<double>& b) {
  double ab = 0, aa = 0, bb = 0;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    ab += a[i] * b[i];
    aa += a[i] * a[i];
    bb += b[i] * b[i];
  }
  return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

namespace {
// MIDI wants the high byte first, WAV the low one.
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v, bool big) {
  for (int i = 0; i < 4; ++i)
    b.push_back(static_cast<std::uint8_t>(v >> (big ? 24 - 8 * i : 8 * i)));
}
void Put16(std::vector<std::uint8_t>& b, std::uint16_t v, bool big) {
  b.push_back(static_cast<std::uint8_t>(big ? v >> 8 : v));
  b.push_back(static_cast<std::uint8_t>(big ? v : v >> 8));
}
}  // namespace

std::vector<std::uint8_t> OneNoteMidi(int program, int note, int ticks) {
  std::vector<std::uint8_t> track = {0x00, 0xC0, static_cast<std::uint8_t>(program),
                                     0x00, 0x90, static_cast<std::uint8_t>(note),
                                     100};
  std::vector<std::uint8_t> delta;  // variable-length quantity
  // Seven bits a byte, with the top bit set on all but the last: 480 becomes 0x83 0x60.
  for (int v = ticks;; v >>= 7) {
    delta.insert(delta.begin(), static_cast<std::uint8_t>((v & 0x7F) | (delta.empty() ? 0 : 0x80)));
    if (v < 0x80) break;
  }
  track.insert(track.end(), delta.begin(), delta.end());
  track.insert(track.end(), {0x80, static_cast<std::uint8_t>(note), 0, 0x00, 0xFF, 0x2F, 0x00});
  std::vector<std::uint8_t> b = {'M', 'T', 'h', 'd'};
  Put32(b, 6, true);
  Put16(b, 0, true);
  Put16(b, 1, true);
  Put16(b, 480, true);
  b.insert(b.end(), {'M', 'T', 'r', 'k'});
  Put32(b, static_cast<std::uint32_t>(track.size()), true);
  b.insert(b.end(), track.begin(), track.end());
  return b;
}

std::vector<std::uint8_t> SineWav(double hz, double seconds, int sampleRate, double amplitude) {
  const auto frames = static_cast<std::uint32_t>(seconds * sampleRate);
  std::vector<std::uint8_t> b = {'R', 'I', 'F', 'F'};
  // Counts what follows this field: 36 bytes of headers plus two per frame.
  Put32(b, 36 + frames * 2, false);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(b, 16, false);
  Put16(b, 1, false);  // PCM
  Put16(b, 1, false);  // mono
  Put32(b, static_cast<std::uint32_t>(sampleRate), false);
  Put32(b, static_cast<std::uint32_t>(sampleRate * 2), false);
  Put16(b, 2, false);
  Put16(b, 16, false);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  Put32(b, frames * 2, false);
  for (std::uint32_t i = 0; i < frames; ++i) {
    const double v = amplitude * std::sin(2 * std::numbers::pi * hz * i / sampleRate);
    // Amplitude must not exceed 1, or the sample no longer fits in 16 bits.
    Put16(b, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767))), false);
  }
  return b;
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

}  // namespace tqtest::audio
