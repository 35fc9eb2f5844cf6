#pragma once
// Random numbers: a generator object, the program-wide random number 0 <= r < 1, and a shuffle.
// Both can be seeded, so tests run the same way every time.

#include <cstdint>
#include <functional>
#include <iterator>
#include <random>
#include <utility>

namespace platform {

class Random {
 public:
  Random();  // seeded from the system's entropy
  explicit Random(std::uint64_t seed);
  void Seed(std::uint64_t seed);
  double Number();              // 0 <= r < 1
  int InRange(int lo, int hi);  // lo..hi inclusive, uniform; lo when hi < lo
  // Two generators are equal when they give the same numbers from here on.
  friend bool operator==(const Random&, const Random&) = default;

 private:
  std::mt19937_64 engine_;
};

// The program-wide random number, 0 <= r < 1 (not the same stream as any Random object).
double Rnd();
void SeedRnd(std::uint64_t seed);
// Tests can script the numbers Rnd() gives; an empty function restores the generator.
void SetRndSourceForTests(std::function<double()> source);
// The generator behind Rnd(), for code that wants an object.
Random& GlobalRandom();

// Uniform shuffle (Fisher-Yates) of a random-access range.
template <class It>
void Shuffle(It first, It last, Random& rng) {
  auto n = static_cast<int>(std::distance(first, last));
  for (int i = n - 1; i > 0; --i) {
    int j = rng.InRange(0, i);
    using std::swap;
    swap(first[i], first[j]);
  }
}
template <class It>
void Shuffle(It first, It last) {
  Shuffle(first, last, GlobalRandom());
}

}  // namespace platform
