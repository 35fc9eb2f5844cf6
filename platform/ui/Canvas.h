#pragma once
// Canvases, the picture buttons and scene pieces, and the picture stores they take from.

#include <string>

#include "platform/ui/Control.h"
#include "platform/ui/Picture.h"

namespace platform {

// A picture button or scene piece: draws its backdrop picture at its own size.
class Canvas : public Control {
 public:
  Canvas(Parent parent, int left, int top, int width, int height, Picture backdrop = {});
  const Picture& Backdrop() const { return backdrop_; }
  void SetBackdrop(const Picture& p);
  void SetBackdrop(const std::string& name) { SetBackdrop(Picture::Named(name)); }
  // A copy of the canvas (not of its handlers), on top.
  Canvas* Clone() const;

 private:
  Picture backdrop_;
};

// A hidden holder of a picture that canvases take.
class PictureStore {
 public:
  PictureStore() = default;
  explicit PictureStore(const std::string& name) : image_(Picture::Named(name)) {}
  PictureStore(Window*, const std::string& name) : PictureStore(name) {}
  const Picture& Image() const { return image_; }
  void SetImage(const Picture& p) { image_ = p; }

 private:
  Picture image_;
};

}  // namespace platform
