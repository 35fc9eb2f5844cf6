#pragma once
// Private pieces shared by the platform's UI sources.

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QSvgRenderer>
#include <QWidget>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>

#include "platform/ui/Control.h"
#include "platform/ui/Picture.h"
#include "platform/ui/detail/Toolkit.h"

class QEventLoop;
class QThreadPool;

namespace platform {

class Window;

// Whether a timer's action is running: a window's Refresh then only asks for a repaint.
bool InTimerTick();

struct PictureData {
  std::string name;
  bool unknown = false;  // no asset or family has the name
  bool hasText = false;  // drawn with fonts
  // The SVG is read when first needed, mostly by the worker that rasterises it ahead.
  QByteArray svg;
  mutable bool parsed = false;
  mutable bool missing = false;
  mutable int width = 0, height = 0;
  mutable std::unique_ptr<QSvgRenderer> renderer;
  // Rasterised once per size and device pixel ratio (in 1/100), kept with the picture: by a
  // worker thread ahead of the first paint (images), or by the paint itself (pixmaps).
  using Key = std::tuple<int, int, int>;
  mutable std::mutex mutex;  // all the mutable parts
  mutable std::map<Key, QImage> images;
  mutable std::map<Key, QPixmap> raster;

  // The renderer (nullptr for a placeholder), read on first use; mutex held.
  QSvgRenderer* Renderer() const;
};

// Starts rasterising a picture at a size on a worker thread, so that its first paint finds
// it done.
void PrepareRaster(const Picture& pic, QSize size);

// Draws a picture into a rectangle (a placeholder for a missing one).
void PaintPicture(QPainter& p, const Picture& pic, const QRect& r);

QFont MakeFont(const TextStyle& style);

// The threads that draw ahead of the paint: pictures; labels' texts; pictures with texts (on
// a thread of their own, so that their fonts are loaded once). Their threads live as long as
// the program, keeping what they loaded. StartWorkers starts them from another thread (at
// start-up, before the application object exists); WarmTextWorker reads the font list on a
// text thread once it does.
QThreadPool& PictureWorkers();
QThreadPool& TextWorker();
QThreadPool& PictureTextWorker();
void StartWorkers();
void WarmTextWorker();

// Where no session bus runs, sets an address no bus answers at, so that none is started.
void StartNoSessionBus();
// Connects to the session bus on a thread of its own, ahead of the first window's showing.
void ConnectSessionBusAhead();

QString Q(const std::string& s);
std::string S(const QString& s);
QColor QC(Color c);

// The top-level widget of a window.
class TopLevel : public QWidget {
 public:
  TopLevel(Window* owner, Qt::WindowFlags flags) : QWidget(nullptr, flags), owner_(owner) {}
  Window* owner_;
  bool allowClose_ = false;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void changeEvent(QEvent* e) override;
};

Window* WindowOf(QWidget* w);

// Mouse button events in a window's content go through the window (from the application's
// event filter); true when the event is dealt with.
bool RouteMouse(QObject* receiver, QEvent* e);

// Windows closed and waiting to be deleted once no handler of theirs runs.
void ScheduleGraveyard();
void FlushGraveyard();

// Held around every call into program code on behalf of a window (events, callbacks, timer
// actions, ShowModal): a closed window is deleted only when no such call of its runs.
class Dispatch {
 public:
  explicit Dispatch(Window* w);
  ~Dispatch();
  Dispatch(const Dispatch&) = delete;
  Dispatch& operator=(const Dispatch&) = delete;
  // Whether the window still exists.
  bool Alive() const { return alive_ && *alive_; }

 private:
  Window* w_;
  std::shared_ptr<bool> alive_;
};

// Calls a program callback (a copy, so the callback may replace or delete its owner) while
// its window counts as dispatching.
template <class F, class... A>
auto Call(Window* w, const F& f, A... args) {
  Dispatch d(w);
  F copy = f;
  return copy(args...);
}

}  // namespace platform
