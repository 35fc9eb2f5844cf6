// Shapes and lines, painted by the platform.
#include "platform/ui/Shapes.h"

#include <QFrame>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "platform/ui/detail/Internal.h"

namespace platform {

// Paints rectangles, rounded rectangles, ovals and lines with QPainter, and sets up an etched
// separator on a QFrame. A control keeps the colours, sizes and points, while its widget holds a
// pointer back to it and reads them at each paint, so a setter stores its value and asks for an
// update. That pointer is filled in after the base constructor has taken the widget, and must be
// there before the first paint. The clone methods build a new control from the current bounds,
// then copy the look field by field.
enum class ShapeKind { Rect, Round, Oval };

class ShapeWidget : public QWidget {
 public:
  ShapeWidget(ShapeKind k) : kind_(k) {}
  ShapeKind kind_;
  Shape* s_ = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const int bw = s_->borderWidth_;
    QRectF r = QRectF(rect());
    if (kind_ != ShapeKind::Rect) p.setRenderHint(QPainter::Antialiasing);
    // Null for other kinds, so a bevel can apply to rectangles alone. The downcasts here rely on
    // each constructor passing the kind that matches its own class.
    auto* rs = kind_ == ShapeKind::Rect ? static_cast<RectangleShape*>(s_) : nullptr;
    if (rs && rs->bevel_) {
      if (s_->filled_) p.fillRect(rect(), QC(s_->fill_));
      // Draws nested one-pixel rings from the outside in, at least one even when the border width
      // is 0. In a 10 by 6 widget, ring 0 runs to x 9 and y 5, ring 1 from 1 to x 8 and y 4. The
      // bottom and right edges come second and so own the two corners they share with the others.
      for (int i = 0; i < std::max(bw, 1); ++i) {
        const int w = width() - 1 - i, h = height() - 1 - i;
        p.setPen(QC(rs->topLeft_));
        p.drawLine(i, i, w, i);
        p.drawLine(i, i, i, h);
        p.setPen(QC(rs->bottomRight_));
        p.drawLine(i, h, w, h);
        p.drawLine(w, i, w, h);
      }
      return;
    }
    // A pen is centred on its path, so the path moves in by half the width to keep the border
    // inside the widget. With width 4 in 100 by 50, the path is 96 by 46 at (2, 2).
    QRectF inner = bw > 0 ? r.adjusted(bw / 2.0, bw / 2.0, -bw / 2.0, -bw / 2.0) : r;
    // Width 0 needs NoPen, since Qt draws a pen of width 0 as a one-pixel line.
    p.setPen(bw > 0 ? QPen(QC(s_->border_), bw) : Qt::NoPen);
    p.setBrush(s_->filled_ ? QBrush(QC(s_->fill_)) : Qt::NoBrush);
    switch (kind_) {
      case ShapeKind::Rect:
        p.drawRect(inner);
        break;
      case ShapeKind::Round: {
        auto* rr = static_cast<RoundRectangle*>(s_);
        // The stored sizes are full corner ovals and Qt wants radii: 16 becomes 8.
        p.drawRoundedRect(inner, rr->ovalW_ / 2.0, rr->ovalH_ / 2.0);
        break;
      }
      case ShapeKind::Oval:
        p.drawEllipse(inner);
        break;
    }
  }
};

static ShapeWidget* NewShape(ShapeKind k) {
  return new ShapeWidget(k);
}
// Needs the Shape base to be built, as it gets the widget through the control. The cast holds
// because the shape constructors pass in a widget from NewShape.
static void Bind(Shape* s) {
  static_cast<ShapeWidget*>(Toolkit::Widget(*s))->s_ = s;
}

// Also turns filling on, undoing an earlier SetFilled(false).
void Shape::SetFillColor(Color c) {
  fill_ = c;
  filled_ = true;
  impl_->widget->update();
}
void Shape::SetFilled(bool on) {
  filled_ = on;
  impl_->widget->update();
}
void Shape::SetBorderColor(Color c) {
  border_ = c;
  impl_->widget->update();
}
void Shape::SetBorderWidth(int w) {
  borderWidth_ = std::max(0, w);
  impl_->widget->update();
}
// Assigns the fields directly: going through SetFillColor would make an unfilled shape filled.
void Shape::CopyShapeFrom(const Shape& o) {
  fill_ = o.fill_;
  border_ = o.border_;
  borderWidth_ = o.borderWidth_;
  filled_ = o.filled_;
  CopyBaseFrom(o);
}

RectangleShape::RectangleShape(Parent parent, int left, int top, int width, int height)
    : Shape(parent, NewShape(ShapeKind::Rect), left, top, width, height) {
  Bind(this);
}
void RectangleShape::SetBevel(Color topLeft, Color bottomRight) {
  bevel_ = true;
  topLeft_ = topLeft;
  bottomRight_ = bottomRight;
  impl_->widget->update();
}
void RectangleShape::ClearBevel() {
  bevel_ = false;
  impl_->widget->update();
}
RectangleShape* RectangleShape::Clone() const {
  auto* r = new RectangleShape(Where(), Left(), Top(), Width(), Height());
  r->CopyShapeFrom(*this);
  r->bevel_ = bevel_;
  r->topLeft_ = topLeft_;
  r->bottomRight_ = bottomRight_;
  return r;
}

RoundRectangle::RoundRectangle(Parent parent, int left, int top, int width, int height, int ow,
                               int oh)
    : Shape(parent, NewShape(ShapeKind::Round), left, top, width, height), ovalW_(ow), ovalH_(oh) {
  Bind(this);
}
void RoundRectangle::SetCorner(int ow, int oh) {
  ovalW_ = ow;
  ovalH_ = oh;
  impl_->widget->update();
}
RoundRectangle* RoundRectangle::Clone() const {
  auto* r = new RoundRectangle(Where(), Left(), Top(), Width(), Height(), ovalW_, ovalH_);
  r->CopyShapeFrom(*this);
  return r;
}

Oval::Oval(Parent parent, int left, int top, int width, int height)
    : Shape(parent, NewShape(ShapeKind::Oval), left, top, width, height) {
  Bind(this);
}
Oval* Oval::Clone() const {
  auto* o = new Oval(Where(), Left(), Top(), Width(), Height());
  o->CopyShapeFrom(*this);
  return o;
}

// ---------------------------------------------------------------- Line, Separator

class LineWidget : public QWidget {
 public:
  Line* l_ = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // Must match the left and top worked out in Place, as it turns window points into widget
    // points. Both use the points as last placed, so the result stays right after the control has
    // moved.
    const int ox = std::min(l_->x1_, l_->x2_) - l_->lineWidth_ / 2;
    const int oy = std::min(l_->y1_, l_->y2_) - l_->lineWidth_ / 2;
    if (l_->x1_ == l_->x2_ || l_->y1_ == l_->y2_) {
      // Straight lines fill whole pixels.
      p.fillRect(rect(), QC(l_->color_));
      return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QC(l_->color_), l_->lineWidth_, Qt::SolidLine, Qt::FlatCap));
    // The half pixel aims at pixel centres: a line of width 1 from (10, 20) to (30, 40) runs from
    // (0.5, 0.5) to (20.5, 20.5) in a 21 by 21 widget.
    p.drawLine(QPointF(l_->x1_ - ox + 0.5, l_->y1_ - oy + 0.5),
               QPointF(l_->x2_ - ox + 0.5, l_->y2_ - oy + 0.5));
  }
};

Line::Line(Parent parent, int x1, int y1, int x2, int y2, int width, Color color)
    : Control(parent, new LineWidget, 0, 0, 1, 1),
      x1_(x1),
      y1_(y1),
      x2_(x2),
      y2_(y2),
      lineWidth_(std::max(1, width)),
      color_(color) {
  static_cast<LineWidget*>(impl_->widget)->l_ = this;
  SetMouseTransparent(true);
  Place();
}
// Sets the bounds around both points, widened by the line width, and records the left and top that
// X1() and the others measure later moves from. Points (10, 20) and (30, 20) with width 3 give
// left 9, top 19, width 23 and height 3.
void Line::Place() {
  const int lw = lineWidth_;
  const int l = std::min(x1_, x2_) - lw / 2, t = std::min(y1_, y2_) - lw / 2;
  const int w = std::abs(x2_ - x1_) + lw, h = std::abs(y2_ - y1_) + lw;
  SetBounds(l, t, w, h);
  placedLeft_ = l;
  placedTop_ = t;
  impl_->widget->update();
}
void Line::SetPoints(int x1, int y1, int x2, int y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  Place();
}
void Line::SetLineWidth(int w) {
  // Takes the points where the line is now. If it was placed with x1 at 10 and then moved right by
  // 5, X1() gives 15; placing it from the stored 10 would throw it back.
  const int x1 = X1(), y1 = Y1(), x2 = X2(), y2 = Y2();
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  lineWidth_ = std::max(1, w);
  Place();
}
void Line::SetLineColor(Color c) {
  color_ = c;
  impl_->widget->update();
}

Separator::Separator(Parent parent, int left, int top, int width, int height)
    : Control(parent, new QFrame, left, top, width, height) {
  auto* f = static_cast<QFrame*>(impl_->widget);
  // A square counts as horizontal. The direction is chosen from the sizes given here.
  f->setFrameShape(width >= height ? QFrame::HLine : QFrame::VLine);
  f->setFrameShadow(QFrame::Sunken);
  SetMouseTransparent(true);
}

}  // namespace platform
