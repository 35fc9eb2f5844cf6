/*
 * Checks message boxes at three depths: the request made from the flags, MsgBox calls answered by
 * a recorder in place of the user, and a real Qt box closed by a key event.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include "platform/base/MessageBox.h"
#include "tests/support/base/MessageRecorder.h"

using namespace platform;

// One number carries the button set, the icon and the default button, joined by or. A default
// beyond the buttons there are, such as Default3 with Yes and No, falls back to the first.
TEST(MessageBox, FlagsMapToIconButtonsAndDefault) {
  struct Case {
    int flags;
    MsgIcon icon;
    std::vector<int> buttons;
    int def;
  };
  const Case cases[] = {
      {0, MsgIcon::None, {mb::OK}, mb::OK},
      {64, MsgIcon::Note, {mb::OK}, mb::OK},
      {mb::OKCancel | mb::Question, MsgIcon::Question, {mb::OK, mb::Cancel}, mb::OK},
      {mb::OKCancel | mb::Caution | mb::Default2,
       MsgIcon::Caution,
       {mb::OK, mb::Cancel},
       mb::Cancel},
      {mb::YesNoCancel | mb::Stop, MsgIcon::Stop, {mb::Yes, mb::No, mb::Cancel}, mb::Yes},
      {mb::YesNo | mb::Default3, MsgIcon::None, {mb::Yes, mb::No}, mb::Yes},
  };
  for (const Case& c : cases) {
    MsgBoxRequest r = MakeMsgBoxRequest("x", c.flags, "t");
    EXPECT_EQ(r.icon, c.icon) << c.flags;
    EXPECT_EQ(r.buttons, c.buttons) << c.flags;
    EXPECT_EQ(r.defaultButton, c.def) << c.flags;
  }
}

TEST(MessageBox, RecorderSeesTextWithLineEndsAndGivesScriptedAnswers) {
  tqtest::MessageRecorder rec;
  rec.Answer(mb::Cancel);
  EXPECT_EQ(MsgBox("Quit to Frundle?\rReally?", mb::OKCancel | mb::Question, "Switch Game"),
            mb::Cancel);
  EXPECT_EQ(MsgBox("Second", 64, "Tonquill"), mb::OK);  // script used up: the default button
  ASSERT_EQ(rec.count(), 2u);
  EXPECT_EQ(rec.shown()[0].text, "Quit to Frundle?\nReally?");
  EXPECT_EQ(rec.shown()[0].title, "Switch Game");
  EXPECT_EQ(rec.shown()[0].icon, MsgIcon::Question);
  EXPECT_EQ(rec.last().title, "Tonquill");
  EXPECT_EQ(rec.last().icon, MsgIcon::Note);
}

// Without a Cancel button, Escape gives the last button of the set: Ignore, No, or the lone OK.
TEST(MessageBox, EscapeGivesTheCancelLikeAnswer) {
  const std::pair<int, int> cases[] = {
      {mb::OKOnly, mb::OK},          {mb::OKCancel, mb::Cancel}, {mb::AbortRetryIgnore, mb::Ignore},
      {mb::YesNoCancel, mb::Cancel}, {mb::YesNo, mb::No},        {mb::RetryCancel, mb::Cancel},
  };
  for (auto [flags, escape] : cases)
    EXPECT_EQ(MakeMsgBoxRequest("x", flags, "t").escapeButton, escape) << flags;
}

TEST(MessageBox, RealBoxShowsPlainTextAndAnswersEscape) {
  // Both start with values the box must not have, so a timer that never finds the box fails the
  // test.
  Qt::TextFormat format = Qt::RichText;
  QString title = "?";
  // Set up before MsgBox because that call blocks until answered; the timer fires inside the box's
  // own event loop.
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box || !box->isVisible()) continue;
      format = box->textFormat();
      title = box->windowTitle();
      QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(box, &esc);
    }
  });
  EXPECT_EQ(MsgBox("Keys <b>C</b> & <D>", mb::AbortRetryIgnore), mb::Ignore);
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_EQ(title, "Tonquill");  // untitled: the program's name, never the executable's
}
