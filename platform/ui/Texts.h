#pragma once
// Static texts and one-line entry fields.

#include <functional>
#include <string>

#include "platform/ui/Control.h"

namespace platform {

class StaticText : public Control {
 public:
  StaticText(Parent parent, int left, int top, int width, int height, const std::string& text = {});
  std::string Text() const { return text_; }
  void SetText(const std::string& text);
  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& s);
  void SetFont(const std::string& font, int size, bool bold = false, bool italic = false);
  void SetTextSize(int size);
  void SetBold(bool on);
  void SetItalic(bool on);
  void SetTextColor(Color c);
  Align Alignment() const { return align_; }
  void SetAlignment(Align a);
  void SetMultiline(bool on);  // wraps at the width; "\r" and "\n" break lines
  void SetBackColor(Color c);  // switches the background on
  void SetTransparent(bool on);
  StaticText* Clone() const;

 private:
  void Apply(bool ahead = true);
  std::string text_;
  TextStyle style_;
  Align align_ = Align::Left;
  bool multiline_ = false, transparent_ = true;
  Color back_{255, 255, 255};
};

// One-line entry field.
class TextField : public Control {
 public:
  TextField(Parent parent, int left, int top, int width, int height, const std::string& text = {});
  std::string Text() const;
  void SetText(const std::string& text);  // raises TextChange when the text changes
  int MaxLength() const { return maxLength_; }
  // Limits what the player types (0: no limit); text set by the program may be longer.
  void SetMaxLength(int n);
  void SetBorder(bool on);  // the frame around the field (on by default)
  void SetStyle(const TextStyle& s);
  void SetFont(const std::string& font, int size, bool bold = false, bool italic = false);
  void SetAlignment(Align a);
  void SetTextColor(Color c);
  void SetBackColor(Color c);
  void SetReadOnly(bool on);
  void SetFocus();
  bool HasFocus() const;
  void SelectAll();
  int SelStart() const;
  int SelLength() const;

  // The typed character; return true to keep it from the field.
  std::function<bool(const std::string& key)> KeyDown;
  std::function<void()> TextChange;
  std::function<void()> GotFocus;
  std::function<void()> LostFocus;

 protected:
  bool PassesUnhandledPress() const override { return false; }

 private:
  int maxLength_ = 0;
  TextStyle style_;
};

}  // namespace platform
