// Work registered to finish before the application object goes is waited for at every end,
// not only the first (a program may shut down and a test program end after it).
#include <gtest/gtest.h>

#include "platform/base/AppEnd.h"

TEST(AppEndTest, EveryEndWaitsForWhatWasRegistered) {
  static int waits = 0;
  platform::AtApplicationEnd([] { ++waits; });
  platform::FinishBeforeApplicationEnds();
  platform::FinishBeforeApplicationEnds();
  EXPECT_EQ(waits, 2);
}
