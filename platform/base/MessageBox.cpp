/*
 * Decodes a flag word into a description of a message box and gets an answer for it.
 * MakeMsgBoxRequest does the decoding without touching the toolkit; MsgBox then hands the request
 * to the responder if one is set, or else builds a QMessageBox from it and runs it modally. The
 * responder is shared by the whole program and stays in force until it is replaced.
 */
#include "platform/base/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include <algorithm>

namespace platform {
namespace {

MessageResponder& responder() {
  static MessageResponder r;
  return r;
}

// The order of the answers matters: it is the order in which buttons are added, and the
// default-button flag is an index into it. The values 6 and 7, which have no name, get a lone OK.
std::vector<int> buttonsFor(int flags) {
  switch (flags & 7) {
    case mb::OKCancel:
      return {mb::OK, mb::Cancel};
    case mb::AbortRetryIgnore:
      return {mb::Abort, mb::Retry, mb::Ignore};
    case mb::YesNoCancel:
      return {mb::Yes, mb::No, mb::Cancel};
    case mb::YesNo:
      return {mb::Yes, mb::No};
    case mb::RetryCancel:
      return {mb::Retry, mb::Cancel};
    default:
      return {mb::OK};
  }
}

QMessageBox::StandardButton standardFor(int answer) {
  switch (answer) {
    case mb::Cancel:
      return QMessageBox::Cancel;
    case mb::Abort:
      return QMessageBox::Abort;
    case mb::Retry:
      return QMessageBox::Retry;
    case mb::Ignore:
      return QMessageBox::Ignore;
    case mb::Yes:
      return QMessageBox::Yes;
    case mb::No:
      return QMessageBox::No;
    default:
      return QMessageBox::Ok;
  }
}

}  // namespace

MsgBoxRequest MakeMsgBoxRequest(const std::string& text, int flags, const std::string& title) {
  MsgBoxRequest r;
  r.text = text;
  // Erasing the "\r" of a "\r\n" pair moves the "\n" to index i, and the loop then steps past it.
  // So "a\r\nb\rc" becomes "a\nb\nc".
  for (std::size_t i = 0; i < r.text.size(); ++i) {
    if (r.text[i] == '\r') {
      if (i + 1 < r.text.size() && r.text[i + 1] == '\n') {
        r.text.erase(i, 1);
      } else {
        r.text[i] = '\n';
      }
    }
  }
  r.title = title;
  // The icon bits are compared as one value, not tested singly: Caution (48) contains the bits of
  // both Stop (16) and Question (32).
  switch (flags & 0x70) {
    case mb::Stop:
      r.icon = MsgIcon::Stop;
      break;
    case mb::Question:
      r.icon = MsgIcon::Question;
      break;
    case mb::Caution:
      r.icon = MsgIcon::Caution;
      break;
    case mb::Note:
      r.icon = MsgIcon::Note;
      break;
    default:
      r.icon = MsgIcon::None;
      break;
  }
  r.buttons = buttonsFor(flags);
  // Flags 292 (YesNo 4, Question 32, Default2 256) give index 1, which is No. An index beyond the
  // last button falls back to the first.
  std::size_t d = static_cast<std::size_t>((flags >> 8) & 3);
  r.defaultButton = r.buttons[d < r.buttons.size() ? d : 0];
  r.escapeButton = r.buttons.front();
  // The last match wins, so the list runs from the weakest choice to the strongest: YesNoCancel
  // ends with Cancel, YesNo with No.
  for (int answer : {mb::Ignore, mb::No, mb::Cancel}) {
    if (std::find(r.buttons.begin(), r.buttons.end(), answer) != r.buttons.end()) {
      r.escapeButton = answer;
    }
  }
  r.flags = flags;
  return r;
}

void SetMessageResponder(MessageResponder r) {
  responder() = std::move(r);
}

int MsgBox(const std::string& text, int flags, const std::string& title) {
  MsgBoxRequest req = MakeMsgBoxRequest(text, flags, title);
  // The responder's answer is returned as it is, without a check that it is among the offered
  // buttons.
  if (responder()) return responder()(req);

  QMessageBox box;
  box.setTextFormat(Qt::PlainText);  // a "<" in the text is just a character
  box.setText(QString::fromStdString(req.text));
  box.setWindowTitle(QString::fromStdString(req.title.empty() ? kProgramName : req.title));
  switch (req.icon) {
    case MsgIcon::Stop:
      box.setIcon(QMessageBox::Critical);
      break;
    case MsgIcon::Question:
      box.setIcon(QMessageBox::Question);
      break;
    case MsgIcon::Caution:
      box.setIcon(QMessageBox::Warning);
      break;
    case MsgIcon::Note:
      box.setIcon(QMessageBox::Information);
      break;
    case MsgIcon::None:
      box.setIcon(QMessageBox::NoIcon);
      break;
  }
  for (int answer : req.buttons) {
    QPushButton* b = box.addButton(standardFor(answer));
    if (answer == req.defaultButton) box.setDefaultButton(b);
    if (answer == req.escapeButton) box.setEscapeButton(b);
  }
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  // The clicked button is turned back into an answer through the same mapping that created it, so
  // no two answers of one box may share a standard button.
  for (int answer : req.buttons) {
    if (clicked == box.button(standardFor(answer))) return answer;
  }
  return req.escapeButton;  // closed without a button
}

}  // namespace platform
