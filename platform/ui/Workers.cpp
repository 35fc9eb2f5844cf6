// The threads that draw pictures and texts ahead of their paint.
#include <QFontDatabase>
#include <QThreadPool>

#include <algorithm>
#include <latch>
#include <memory>
#include <thread>

#include "platform/base/AppEnd.h"
#include "platform/ui/detail/Internal.h"

namespace platform {

namespace {

QThreadPool* MakePool(int threads) {
  auto* pool = new QThreadPool;  // lives as long as the program
  pool->setMaxThreadCount(threads);
  pool->setExpiryTimeout(-1);  // idle threads wait without waking; their fonts stay loaded
  AtApplicationEnd([pool] { pool->waitForDone(); });
  return pool;
}

// Starts every thread of a pool: each takes one job that waits until all have one.
void StartThreads(QThreadPool& pool) {
  const int n = pool.maxThreadCount();
  auto gate = std::make_shared<std::latch>(n);
  for (int i = 0; i < n; ++i) pool.start([gate] { gate->arrive_and_wait(); });
}

}  // namespace

QThreadPool& PictureWorkers() {
  static QThreadPool* pool = MakePool(std::clamp(QThread::idealThreadCount(), 1, 4));
  return *pool;
}

QThreadPool& TextWorker() {
  static QThreadPool* pool = MakePool(2);
  return *pool;
}

QThreadPool& PictureTextWorker() {
  static QThreadPool* pool = MakePool(1);
  return *pool;
}

void StartWorkers() {
  QThreadPool& pictures = PictureWorkers();
  QThreadPool& text = TextWorker();
  QThreadPool& pictureText = PictureTextWorker();
  // Making threads takes the caller a while each: another thread does it, while the
  // application connects to the display.
  std::thread([&pictures, &text, &pictureText] {
    StartThreads(pictures);
    StartThreads(text);
    StartThreads(pictureText);
  }).detach();
}

void WarmTextWorker() {
  // The font list is read once for the whole program, on first use of any font: read it now,
  // while the first window is being made, instead of when its first text or picture asks.
  TextWorker().start([] { QFontDatabase::families(); });
}

}  // namespace platform
