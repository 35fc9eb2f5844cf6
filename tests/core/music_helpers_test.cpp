// Random whole numbers, the background colour components and the picture-button hit test.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "core/FileRules.h"
#include "core/modLookups.h"
#include "core/modVars.h"
#include "platform/base/Random.h"

namespace {

TEST(MusicRandInt, DrawsFromTheProgramWideRandomNumber) {
  for (std::uint64_t seed : {1u, 7u, 12345u}) {
    platform::SeedRnd(seed);
    std::array<double, 20> r{};
    for (auto& x : r) x = platform::Rnd();
    platform::SeedRnd(seed);
    modVars::XX.Seed(99);  // the shared generator plays no part
    for (double x : r) EXPECT_EQ(modLookups::RandInt(5, 16), 5 + static_cast<int>(x * 12));
  }
}

// Stored Doubles read as Integers: scores from a damaged file must not be undefined.
TEST(MusicWholeNumber, DropsTheFractionAndStaysInsideTheIntegerRange) {
  const double inf = std::numeric_limits<double>::infinity();
  // Finite values beyond the range stop at its nearest end, while NaN and both infinities become
  // 0. The lowest int is written as a subtraction because 2147483648 does not fit an int literal.
  const struct {
    double in;
    int out;
  } cases[] = {{0, 0},
               {41.9, 41},
               {-41.9, -41},
               {1e300, 2147483647},
               {-1e300, -2147483647 - 1},
               {std::nan(""), 0},
               {inf, 0},
               {-inf, 0}};
  for (const auto& c : cases) EXPECT_EQ(FileRules::WholeInt(c.in), c.out) << c.in;
}

TEST(MusicRandInt, RangeAndEndpoints) {
  platform::SeedRnd(2024);
  std::array<int, 13> seen{};
  for (int i = 0; i < 12000; ++i) {
    int v = modLookups::RandInt(0, 11);
    // These must be fatal: the value is used as an index into seen just below.
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 11);
    ++seen[v];
  }
  for (int v = 0; v <= 11; ++v) {
    EXPECT_GT(seen[v], 800) << v;  // about 1000 each
    EXPECT_LT(seen[v], 1200) << v;
  }
  for (int i = 0; i < 100; ++i) EXPECT_EQ(modLookups::RandInt(3, 3), 3);
}

TEST(MusicRandInt, ExtremeDrawsStayInRange) {
  // The largest number below 1 rounds lo + r * n up to hi + 1 for larger lo.
  const double justBelowOne = 1.0 - 1.0 / 9007199254740992.0;
  // With 100 to 111, 100 + r * 12 rounds to 112 for the largest r, so the result has to be held at
  // 111. With -5 to -1, 0.99 gives -5 + 4.95 = -0.05, which must round down to -1, since cutting
  // the fraction would give 0.
  struct Case {
    double r;
    int lo, hi, want;
  } cases[] = {{justBelowOne, 100, 111, 111},
               {0.0, 100, 111, 100},
               {justBelowOne, -5, -1, -1},
               {0.99, -5, -1, -1},
               {0.0, -5, -1, -5},
               {justBelowOne, 0, 11, 11}};
  for (const Case& c : cases) {
    platform::SetRndSourceForTests([&] { return c.r; });
    EXPECT_EQ(modLookups::RandInt(c.lo, c.hi), c.want) << c.r << " " << c.lo;
  }
  // The replaced source is shared by the program and refers to a local of this test, so it must be
  // cleared before the test returns.
  platform::SetRndSourceForTests({});
}

TEST(MusicBaqColor, Components) {
  EXPECT_EQ(modLookups::BaqColor(1), 87);
  EXPECT_EQ(modLookups::BaqColor(2), 151);
  EXPECT_EQ(modLookups::BaqColor(3), 184);
  EXPECT_EQ(modLookups::BaqColor(0), 0);
  EXPECT_EQ(modLookups::BaqColor(4), 0);
  EXPECT_EQ(modLookups::BaqColor(7), 0);
  EXPECT_EQ(modLookups::BaqColor(-1), 0);
}

TEST(MusicCheckMouseUp, BoundsOfA58By58Canvas) {
  struct {
    int x, y;
    bool inside;
  } rows[] = {{0, 10, false},  {10, 0, false},  {1, 1, true},    {57, 57, true}, {58, 10, false},
              {10, 58, false}, {-1, 10, false}, {10, -5, false}, {29, 29, true}};
  for (const auto& r : rows)
    EXPECT_EQ(modLookups::CheckMouseUp(58, 58, r.x, r.y), r.inside) << r.x << "," << r.y;
}

// The height comes before the width, but x before y. At 20 high and 100 wide, (90, 10) is inside
// and (10, 90) is not; a swapped pair passes unnoticed on a square canvas.
TEST(MusicCheckMouseUp, HeightBoundsYAndWidthBoundsX) {
  EXPECT_TRUE(modLookups::CheckMouseUp(20, 100, 90, 10));
  EXPECT_FALSE(modLookups::CheckMouseUp(20, 100, 10, 90));
  EXPECT_FALSE(modLookups::CheckMouseUp(20, 100, 100, 10));
  EXPECT_FALSE(modLookups::CheckMouseUp(20, 100, 10, 20));
}

}  // namespace
