#pragma once
// Drawn shapes: rectangles, rounded rectangles, ovals, lines and separators.

#include "platform/ui/Control.h"

namespace platform {

// Shapes: fill colour, border colour and width (0: none).
class Shape : public Control {
 public:
  Color FillColor() const { return fill_; }
  void SetFillColor(Color c);
  void SetFilled(bool on);  // false: only the border is drawn
  Color BorderColor() const { return border_; }
  void SetBorderColor(Color c);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int w);

 protected:
  using Control::Control;
  void CopyShapeFrom(const Shape& o);
  Color fill_{255, 255, 255}, border_{0, 0, 0};
  int borderWidth_ = 1;
  bool filled_ = true;
  friend class ShapeWidget;
};

class RectangleShape : public Shape {
 public:
  RectangleShape(Parent parent, int left, int top, int width, int height);
  // A two-colour bevel drawn as the border: top and left edges, bottom and right edges.
  void SetBevel(Color topLeft, Color bottomRight);
  void ClearBevel();
  RectangleShape* Clone() const;

 private:
  bool bevel_ = false;
  Color topLeft_, bottomRight_;
  friend class ShapeWidget;
};

class RoundRectangle : public Shape {
 public:
  RoundRectangle(Parent parent, int left, int top, int width, int height, int ovalWidth = 16,
                 int ovalHeight = 16);
  void SetCorner(int ovalWidth, int ovalHeight);
  RoundRectangle* Clone() const;

 private:
  int ovalW_, ovalH_;
  friend class ShapeWidget;
};

class Oval : public Shape {
 public:
  Oval(Parent parent, int left, int top, int width, int height);
  Oval* Clone() const;
};

// A straight line between two window points.
class Line : public Control {
 public:
  Line(Parent parent, int x1, int y1, int x2, int y2, int width = 1, Color color = {0, 0, 0});
  // The points where the line is now: they go along when it or the control it lies in moves.
  int X1() const { return x1_ + Left() - placedLeft_; }
  int Y1() const { return y1_ + Top() - placedTop_; }
  int X2() const { return x2_ + Left() - placedLeft_; }
  int Y2() const { return y2_ + Top() - placedTop_; }
  void SetPoints(int x1, int y1, int x2, int y2);
  int LineWidth() const { return lineWidth_; }
  void SetLineWidth(int w);
  Color LineColor() const { return color_; }
  void SetLineColor(Color c);

 private:
  void Place();
  int x1_, y1_, x2_, y2_, lineWidth_;  // window points when last placed
  int placedLeft_ = 0, placedTop_ = 0;
  Color color_;
  friend class LineWidget;
};

// An etched separator line (horizontal when wider than high).
class Separator : public Control {
 public:
  Separator(Parent parent, int left, int top, int width, int height);
};

}  // namespace platform
