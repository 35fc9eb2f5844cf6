// Canvases: a backdrop picture drawn at the canvas size.
#include "platform/ui/Canvas.h"

#include <QPainter>
#include <QWidget>

#include "platform/ui/detail/Internal.h"

namespace platform {

namespace {
class CanvasWidget : public QWidget {
 public:
  // Keeps a pointer to the canvas's own backdrop_, so a paint shows whatever picture is there at
  // that moment. The Canvas constructor passes the address before backdrop_ is constructed; it may
  // be stored here but not read.
  explicit CanvasWidget(const Picture* pic) : pic_(pic) {}
  const Picture* pic_;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (pic_->IsNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    PaintPicture(p, *pic_, rect());
  }
};
}  // namespace

Canvas::Canvas(Parent parent, int left, int top, int width, int height, Picture backdrop)
    : Control(parent, new CanvasWidget(&backdrop_), left, top, width, height),
      backdrop_(std::move(backdrop)) {
  PrepareRaster(backdrop_, impl_->widget->size());
}

void Canvas::SetBackdrop(const Picture& p) {
  if (p == backdrop_) return;
  backdrop_ = p;
  PrepareRaster(backdrop_, impl_->widget->size());
  impl_->widget->update();
}

Canvas* Canvas::Clone() const {
  // The constructor shows the new widget, so CopyBaseFrom has to follow it for a hidden canvas to
  // give a hidden clone.
  Canvas* c = new Canvas(Where(), Left(), Top(), Width(), Height(), backdrop_);
  c->CopyBaseFrom(*this);
  return c;
}

}  // namespace platform
