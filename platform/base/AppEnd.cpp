/*
 * Keeps a list of functions under a mutex and runs a copy of it outside the lock, so a finisher
 * may register another, which waits for the next run.
 */
#include "platform/base/AppEnd.h"

#include <mutex>
#include <vector>

namespace platform {

namespace {
std::mutex g_mutex;
std::vector<std::function<void()>>& Finishers() {
  static std::vector<std::function<void()>> f;
  return f;
}
}  // namespace

void AtApplicationEnd(std::function<void()> finish) {
  std::lock_guard lock(g_mutex);
  Finishers().push_back(std::move(finish));
}

void FinishBeforeApplicationEnds() {
  std::vector<std::function<void()>> finishers;
  {
    std::lock_guard lock(g_mutex);
    finishers = Finishers();
  }
  for (auto& f : finishers) f();
}

}  // namespace platform
