/*
 * Supplies random numbers from a 64-bit Mersenne Twister, both through Random objects and through
 * Rnd(), which reads a scripted source if one is set and the shared generator otherwise.
 */
#include "platform/base/Random.h"

#include <functional>

namespace platform {

Random::Random() {
  std::random_device rd;
  std::seed_seq seq{rd(), rd(), rd(), rd()};
  engine_.seed(seq);
}

Random::Random(std::uint64_t seed) : engine_(seed) {}

void Random::Seed(std::uint64_t seed) {
  engine_.seed(seed);
}

double Random::Number() {
  // 53 random bits give a double in [0, 1) that never rounds up to 1.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

int Random::InRange(int lo, int hi) {
  // Returns without drawing, so the generator does not advance; the distribution below requires lo
  // <= hi.
  if (hi <= lo) return lo;
  std::uniform_int_distribution<int> d(lo, hi);
  return d(engine_);
}

Random& GlobalRandom() {
  static Random r;
  return r;
}

namespace {
std::function<double()>& rndSource() {
  static std::function<double()> s;
  return s;
}
}  // namespace

double Rnd() {
  // While a source is set, the shared generator stands still and SeedRnd has no visible effect on
  // Rnd().
  if (rndSource()) return rndSource()();
  return GlobalRandom().Number();
}

void SetRndSourceForTests(std::function<double()> source) {
  rndSource() = std::move(source);
}

void SeedRnd(std::uint64_t seed) {
  GlobalRandom().Seed(seed);
}

}  // namespace platform
