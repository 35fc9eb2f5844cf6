// The output's adaptive queue, and the rendering thread's priority request through its seam.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AdaptiveQueue.h"
#include "platform/audio/Priority.h"

using platform::audio::AdaptiveQueue;
using platform::audio::PrioritySeam;
using platform::audio::RaisePriority;

namespace {

// A step: frames played (> 0) or an underrun (0), and the queue's length after it and
// whether that step changed it.
struct Step {
  int played;
  int frames;
  bool changed;
};

struct QueueCase {
  const char* name;
  // All three are in frames: the starting length, which is also the floor, the ceiling, and how
  // much must play without an underrun before the queue shrinks.
  int base, max, quiet;
  std::vector<Step> steps;
};

}  // namespace

// Growth doubles and is cut at the ceiling, shrinking halves and is cut at the start: with 384 and
// 1000 the length goes 384, 768, 1000, 500, 384. After growing to 768, an underrun with only 767
// frames played counts as the same one and changes nothing. An underrun also restarts the quiet
// count: 4000 frames, an underrun and 4000 more do not shrink the queue, but a further 800 reach
// 4800 and do.
TEST(SoundQueue, GrowsAfterUnderrunsAndComesBackAfterAQuietSpellWithinItsBounds) {
  const std::vector<QueueCase> cases = {
      {"an underrun doubles it, up to the ceiling and no further",
       384,
       1536,
       4800,
       {{0, 768, true}, {768, 768, false}, {0, 1536, true}, {1536, 1536, false}, {0, 1536, false}}},
      {"an underrun before the grown queue was played through is the same one",
       384,
       1536,
       4800,
       {{0, 768, true},
        {0, 768, false},
        {767, 768, false},
        {0, 768, false},
        {768, 768, false},
        {0, 1536, true}}},
      {"a quiet spell halves it, never below the start",
       384,
       1536,
       4800,
       {{0, 768, true},
        {768, 768, false},
        {0, 1536, true},
        {4799, 1536, false},
        {1, 768, true},
        {4800, 384, true},
        {48000, 384, false}}},
      {"an underrun starts the quiet spell again, even at the ceiling",
       384,
       768,
       4800,
       {{0, 768, true}, {4000, 768, false}, {0, 768, false}, {4000, 768, false}, {800, 384, true}}},
      {"a ceiling that is no doubling is kept, and so is the start on the way down",
       384,
       1000,
       4800,
       {{0, 768, true}, {768, 768, false}, {0, 1000, true}, {4800, 500, true}, {4800, 384, true}}},
      {"on a quiet machine it stays as asked", 384, 1536, 4800, {{48000, 384, false}}},
  };
  for (const QueueCase& c : cases) {
    SCOPED_TRACE(c.name);
    AdaptiveQueue q(c.base, c.max, c.quiet);
    EXPECT_EQ(q.Frames(), c.base);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      const Step& s = c.steps[i];
      // Both calls return whether the length changed, so an underrun at the ceiling returns false.
      const bool changed = s.played > 0 ? q.Played(s.played) : q.Underrun();
      EXPECT_EQ(changed, s.changed) << "step " << i;
      EXPECT_EQ(q.Frames(), s.frames) << "step " << i;
    }
  }
}

namespace {

// What the system grants, and every request it was asked, in order.
struct FakeSystem {
  std::vector<int> realtimeUpTo = {};  // direct realtime granted at these priorities
  // The highest realtime priority the system allows this process; 0 means none, and then no second
  // direct request is expected.
  int limit = 0;
  bool rtkitRealtime = false;
  bool nice = false;
  bool rtkitNice = false;
  std::vector<std::string> asked = {};

  // The returned callbacks hold a pointer to this object and append to its list, so it must
  // outlive the seam and stay where it is.
  PrioritySeam Seam() {
    auto note = [this](const char* what, std::int64_t tid, int level) {
      asked.push_back(std::string(what) + " " + std::to_string(tid) + " " + std::to_string(level));
    };
    return {
        [this, note](std::int64_t tid, int p) {
          note("realtime", tid, p);
          // Only an exact match is granted: with {5}, a request at 10 is refused and one at 5
          // succeeds.
          for (int granted : realtimeUpTo)
            if (granted == p) return true;
          return false;
        },
        [this, note](std::int64_t tid, int p) {
          note("rtkit-realtime", tid, p);
          return rtkitRealtime;
        },
        [this, note](std::int64_t tid, int n) {
          note("nice", tid, n);
          return nice;
        },
        [this, note](std::int64_t tid, int n) {
          note("rtkit-nice", tid, n);
          return rtkitNice;
        },
        [this] { return limit; },
    };
  }
};

struct PriorityCase {
  const char* name;
  FakeSystem system;
  std::string granted;
  std::vector<std::string> asked;
};

}  // namespace

// The expected order is direct realtime at 10, direct realtime at the limit if that is above 0 and
// below 10, RealtimeKit at 10, nice -11, then nice -11 through RealtimeKit. The first grant ends
// the search, so the request list shows both the order and the stopping point. With a limit of 5
// the second request is at 5; with 50 it is skipped, since 10 was already refused.
TEST(SoundPriority, EachRefusalFallsBackToTheNextAndTheReportSaysWhatWasGranted) {
  const std::vector<PriorityCase> cases = {
      {"realtime granted at once", {.realtimeUpTo = {10}}, "realtime", {"realtime 42 10"}},
      {"refused at ours, granted within the limit we were given",
       {.realtimeUpTo = {5}, .limit = 5},
       "realtime",
       {"realtime 42 10", "realtime 42 5"}},
      {"a limit of none is not asked for",
       {.rtkitRealtime = true},
       "realtime (RealtimeKit)",
       {"realtime 42 10", "rtkit-realtime 42 10"}},
      {"a limit above ours is not asked again",
       {.limit = 50, .rtkitRealtime = true},
       "realtime (RealtimeKit)",
       {"realtime 42 10", "rtkit-realtime 42 10"}},
      {"no realtime anywhere: a raised nice level",
       {.nice = true},
       "raised",
       {"realtime 42 10", "rtkit-realtime 42 10", "nice 42 -11"}},
      {"the nice level through RealtimeKit",
       {.rtkitNice = true},
       "raised (RealtimeKit)",
       {"realtime 42 10", "rtkit-realtime 42 10", "nice 42 -11", "rtkit-nice 42 -11"}},
      {"everything refused",
       {},
       "normal",
       {"realtime 42 10", "rtkit-realtime 42 10", "nice 42 -11", "rtkit-nice 42 -11"}},
  };
  // Copied on purpose: the table is const, while making the seam and recording requests need a
  // FakeSystem that can change. The copy lives through both checks, so the callbacks' pointer
  // stays valid.
  for (PriorityCase c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RaisePriority(42, c.system.Seam()), c.granted);
    EXPECT_EQ(c.system.asked, c.asked);
  }
}
