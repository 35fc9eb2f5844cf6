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

inline constexpr const char* kHeavy = "Arial Black";  // the heavy sans face of the labels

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
