/*
 * Builds text labels styled from a TextLook; Overlay makes the same label and then lets the mouse
 * through.
 */
#include "core/Look.h"

#include "platform/ui/Texts.h"

namespace Look {

platform::StaticText* Label(platform::Parent parent, int left, int top, int width, int height,
                            const std::string& text, const TextLook& look) {
  // Nothing here deletes the control or keeps its pointer. The style is set as a whole from the
  // look's fields, alignment separately.
  auto* t = new platform::StaticText(parent, left, top, width, height, text);
  platform::TextStyle s;
  s.font = look.font;
  s.size = look.size;
  s.bold = look.bold;
  s.italic = look.italic;
  s.color = look.color;
  t->SetStyle(s);
  t->SetAlignment(look.align);
  return t;
}

platform::StaticText* Overlay(platform::Parent parent, int left, int top, int width, int height,
                              const std::string& text, const TextLook& look) {
  auto* t = Label(parent, left, top, width, height, text, look);
  t->SetMouseTransparent(true);
  return t;
}

}  // namespace Look
