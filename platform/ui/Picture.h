#pragma once
// Pictures by name: assets/<name>.svg compiled in, or made by a registered family template.
// Fetched on first use and kept for the life of the program; compared by identity.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct PictureData;

class Picture {
 public:
  Picture() = default;  // no picture
  // The picture of that name; the same name gives the same picture. A name that is neither an
  // asset nor a family member gives a placeholder (distinct per name, Missing() true).
  static Picture Named(const std::string& name);

  bool IsNull() const { return !data_; }
  explicit operator bool() const { return static_cast<bool>(data_); }
  const std::string& Name() const;
  bool Missing() const;
  int Width() const;  // the SVG's own size (viewBox)
  int Height() const;

  friend bool operator==(const Picture& a, const Picture& b) { return a.data_ == b.data_; }

  const PictureData* Data() const { return data_.get(); }

 private:
  explicit Picture(std::shared_ptr<const PictureData> d) : data_(std::move(d)) {}
  std::shared_ptr<const PictureData> data_;
  friend struct PictureCache;
};

// A family of pictures that differ by a label, a colour or a state, drawn by one template.
struct PictureFamily {
  std::string family;                                  // e.g. "chord tiles"
  std::vector<std::string> names;                      // every name it makes
  std::function<std::string(const std::string&)> svg;  // the SVG text for one of the names
};
void RegisterPictureFamily(PictureFamily family);
const std::vector<PictureFamily>& PictureFamilies();

// Every asset name compiled in (without ".svg"), sorted.
std::vector<std::string> AssetPictureNames();

// Renders a picture at a size to a PNG file (the contact sheet and tests use it).
bool RenderPictureToPng(const Picture& picture, int width, int height, const std::string& path);

}  // namespace platform
