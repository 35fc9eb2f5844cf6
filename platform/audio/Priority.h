#pragma once
// The rendering thread's priority: a thread that renders a few milliseconds ahead of the
// speaker must not wait behind every busy program. Realtime where the system lets us, else
// through RealtimeKit where the desktop offers it, else a raised nice level; a refusal is
// silent and only shows in what is reported (internal).

#include <cstdint>
#include <functional>
#include <string>

namespace platform::audio {

struct PrioritySeam {
  // Each says whether it was granted, for the thread tid.
  std::function<bool(std::int64_t tid, int priority)> realtime;  // round-robin, direct
  std::function<bool(std::int64_t tid, int priority)> rtkitRealtime;
  std::function<bool(std::int64_t tid, int nice)> nice;  // direct
  std::function<bool(std::int64_t tid, int nice)> rtkitNice;
  // The highest realtime priority the system lets us take ourselves, 0 for none asked for.
  std::function<int()> realtimeLimit;

  static PrioritySeam System();
};

constexpr int kRealtimePriority = 10;  // above the sound servers' own default (5)
constexpr int kRaisedNice = -11;       // as sound servers raise their own threads

// What the thread was granted, as the engine reports it: "realtime", "realtime
// (RealtimeKit)", "raised", "raised (RealtimeKit)" or "normal".
std::string RaisePriority(std::int64_t tid, const PrioritySeam& seam);
// The calling thread's id, for RaisePriority.
std::int64_t ThisThreadId();

}  // namespace platform::audio
