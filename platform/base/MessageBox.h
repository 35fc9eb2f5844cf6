#pragma once
// Message boxes: MsgBox(text, flags, title) in the classic flag style, with a seam for tests.

#include <functional>
#include <string>
#include <vector>

namespace platform {

namespace mb {
// Buttons (flags & 7).
constexpr int OKOnly = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4,
              RetryCancel = 5;
// Icons (flags & 0x70).
constexpr int Stop = 16, Question = 32, Caution = 48, Note = 64;
// Default button (flags & 0x300): the first, second or third.
constexpr int Default1 = 0, Default2 = 256, Default3 = 512;
// Answers.
constexpr int OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7;
}  // namespace mb

enum class MsgIcon { None, Stop, Question, Caution, Note };

// The program's name as the player sees it: the title of windows and boxes given none (the
// window system would show the executable's name instead).
constexpr const char* kProgramName = "Tonquill";

// What a message box asks, as a test responder sees it.
struct MsgBoxRequest {
  std::string text;  // line ends already "\n"
  std::string title;
  MsgIcon icon = MsgIcon::None;
  std::vector<int> buttons;  // the answers offered, in order (mb::OK, mb::Cancel ...)
  int defaultButton = mb::OK;
  int escapeButton = mb::OK;  // the answer of Escape: Cancel, else No, else Ignore, else OK
  int flags = 0;
};

// Shows a modal message box and returns the answer (mb::OK ...). Character 13 in text is a line
// end.
int MsgBox(const std::string& text, int flags = 0, const std::string& title = {});

// Tests answer message boxes themselves; an empty function restores the real boxes.
using MessageResponder = std::function<int(const MsgBoxRequest&)>;
void SetMessageResponder(MessageResponder responder);

// The request MsgBox would show (exposed for tests of the mapping).
MsgBoxRequest MakeMsgBoxRequest(const std::string& text, int flags, const std::string& title);

}  // namespace platform
