#pragma once
// The program's one look: its colours, its heavy typeface, and the styled labels every window
// makes the same way.

#include <string>

#include "platform/base/Color.h"
#include "platform/ui/Control.h"

namespace platform {
class StaticText;
}

namespace Look {

inline constexpr const char* kHeavy = platform::kHeavyFont;  // the face of the labels

inline constexpr platform::Color kInk{0x1E3C4B};         // outlines and dark captions
inline constexpr platform::Color kIvory{0xFFF8E6};       // light captions and picture faces
inline constexpr platform::Color kBackground{0x5797B8};  // RGB(87, 151, 184), behind the scenes

// A label's typeface, size in pixels, colour and alignment.
struct TextLook {
  const char* font = kHeavy;
  int size = 12;
  platform::Color color{0, 0, 0};
  platform::Align align = platform::Align::Left;
  bool bold = false, italic = false;

  // The same look at another size.
  constexpr TextLook Sized(int pixels) const {
    TextLook t = *this;
    t.size = pixels;
    return t;
  }
};

platform::StaticText* Label(platform::Parent parent, int left, int top, int width, int height,
                            const std::string& text, const TextLook& look);
// A label over pictures: clicks pass through it to what lies beneath.
platform::StaticText* Overlay(platform::Parent parent, int left, int top, int width, int height,
                              const std::string& text, const TextLook& look);

}  // namespace Look
