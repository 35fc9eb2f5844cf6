// platform::Array: std::array indexed by int, nested arrays by two ints, and an index out of
// range caught wherever the checks are on (debug and sanitizer builds).
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>

#include "platform/base/Array.h"

namespace {

// The defaulted comparison compiles only if Array itself can be compared with ==.
struct Holder {
  platform::Array<int, 3> counts{};
  platform::Array<std::string, 2> names;
  bool operator==(const Holder&) const = default;
};

}  // namespace

TEST(ArrayTest, ReadsAndWritesLikeStdArrayWithIntIndices) {
  platform::Array<int, 4> a{3, 1, 4, 1};
  const platform::Array<int, 4>& c = a;
  int last = 3;
  // a is now {3, 1, 4, 5}, which is where the sums of 13 come from; c refers to it and sees the
  // change.
  a[last] = 5;
  EXPECT_EQ(c[0], 3);
  EXPECT_EQ(c[last], 5);
  // An unsigned index must work beside the int one without an ambiguous call.
  EXPECT_EQ(a[std::size_t{2}], 4);
  EXPECT_EQ(a.size(), 4u);
  EXPECT_EQ(a.data(), &a[0]);
  EXPECT_EQ(std::accumulate(a.begin(), a.end(), 0), 13);
  int sum = 0;
  for (int x : c) sum += x;
  EXPECT_EQ(sum, 13);

  platform::Array<int, 4> b{};
  EXPECT_EQ(b[2], 0);
  b = a;
  EXPECT_EQ(a, b);
  b[1] = 2;
  EXPECT_NE(a, b);
  // {3, 1, 4, 5} against {3, 2, 4, 5}: the second element decides.
  EXPECT_LT(a, b);
  b.fill(7);
  EXPECT_TRUE(std::all_of(b.begin(), b.end(), [](int x) { return x == 7; }));

  static constexpr platform::Array<const char*, 2> kWords = {"one", "two"};
  // Indexing has to stay usable in constant expressions, bounds check included.
  static_assert(kWords[1][0] == 't');
  EXPECT_STREQ(kWords[1], "two");

  Holder h, g;
  h.names[1] = "x";
  EXPECT_NE(h, g);
  g.names[1] = "x";
  EXPECT_EQ(h, g);
}

TEST(ArrayTest, NestedArraysIndexByTwoInts) {
  platform::Array<platform::Array<int, 4>, 25> t{};
  for (int i = 0; i < 25; ++i)
    for (int j = 0; j < 4; ++j) t[i][j] = 10 * i + j;
  EXPECT_EQ(t[24][3], 243);
  EXPECT_EQ(t[7][0], 70);
  // Rows in braces take one brace more around them than with std::array.
  static constexpr platform::Array<platform::Array<int, 2>, 3> kRows = {{{{1, 2}, {3, 4}, {5, 6}}}};
  static_assert(kRows[1][0] == 3 && kRows[2][1] == 6);
  int sum = 0;
  // Taking a row apart with structured bindings must work as it does with std::array. The rows
  // give 12, 34 and 56.
  for (const auto& [x, y] : kRows) sum += 10 * x + y;
  EXPECT_EQ(sum, 12 + 34 + 56);
}

TEST(ArrayDeathTest, AnIndexOutOfRangeIsCaughtWhereChecksAreOn) {
  if (!platform::kArrayBoundsChecked) GTEST_SKIP() << "bounds checks are off in this build";
  // In this style the child process runs the test program afresh up to the death statement,
  // instead of going on from a bare fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  platform::Array<int, 12> a{};
  platform::Array<platform::Array<int, 4>, 25> t{};
  int i = 12, minus = -1, j = 4;
  std::size_t far = 12;
  EXPECT_DEATH(a[i] = 1, "index 12 out of range \\(size 12\\)");
  // The message shows -1, so the index has to be checked and printed before it turns into a huge
  // unsigned number.
  EXPECT_DEATH(a[minus] = 1, "index -1 out of range");
  EXPECT_DEATH(a[far] = 1, "index 12 out of range");
  // Element 4 of the first row would fall where the second row starts, still inside t, so only the
  // inner array's own check can catch it.
  EXPECT_DEATH(t[0][j] = 1, "index 4 out of range \\(size 4\\)");
  EXPECT_DEATH(t[25][0] = 1, "index 25 out of range \\(size 25\\)");
  // The last valid index passes the check, and the writes above happened in child processes, so a
  // is unchanged here.
  EXPECT_EQ(a[11], 0);
}
