/*
 * Builds a score table from a Layout that supplies texts, colours, positions and pictures, leaving
 * the row labels empty for the derived dialog to fill. The OK canvas acts as a button: press shows
 * the down picture, and release either closes or restores the up picture.
 */
#include "launcher/dlgHighScores.h"

#include "core/Look.h"
#include "core/modLookups.h"

dlgHighScores::dlgHighScores(const Layout& layout)
    : Window(300, 375, platform::WindowKind::MovableModal, layout.title),
      okUp_(layout.okUp),
      okDown_(layout.okDown) {
  // Must run before Picture::Named is asked for the OK picture below.
  layout.registerPictures();
  const auto& cols = layout.columns;
  for (std::size_t i = 0; i < 3; ++i)
    lblHeading[i] = Look::Label(this, cols[i].headLeft, 14, cols[i].headWidth, 20, cols[i].heading,
                                {.color = layout.ink, .align = platform::Align::Center});
  new platform::Separator(this, 12, 38, 276, 4);
  for (std::size_t s = 0; s < 10; ++s) {
    // Rows are 24 apart: row 0 starts at 54 and row 9 at 270, ending at 290, just clear of the
    // separator at 302.
    const int top = 54 + 24 * static_cast<int>(s);
    auto cell = [&](const Column& c) {
      return Look::Label(this, c.left, top, c.width, 20, "",
                         {.color = layout.ink, .align = c.align});
    };
    lblDates[s] = cell(cols[0]);
    lblSkor[s] = cell(cols[1]);
    lblDistance[s] = cell(cols[2]);
  }
  new platform::Separator(this, 12, 302, 276, 4);
  for (std::size_t i = 0; i < 2; ++i) {
    const Box& b = layout.showy[i];
    cnvShowy[i] = new platform::Canvas(this, b.left, b.top, b.width, b.height);
  }
  const Box& ok = layout.ok;
  cnvOK = new platform::Canvas(this, ok.left, ok.top, ok.width, ok.height,
                               platform::Picture::Named(okUp_));
  cnvOK->MouseDown = [this](int x, int y) { return cnvOK_MouseDown(x, y); };
  cnvOK->MouseUp = [this](int x, int y) { cnvOK_MouseUp(x, y); };
}

bool dlgHighScores::Event_KeyDown(const std::string&) {
  return true;  // only the OK button closes it
}

bool dlgHighScores::cnvOK_MouseDown(int, int) {
  if (okDown_) cnvOK->SetBackdrop(okDown_);
  return true;
}

void dlgHighScores::cnvOK_MouseUp(int x, int y) {
  if (modLookups::CheckMouseUp(cnvOK->Height(), cnvOK->Width(), x, y)) {
    Close();
    return;
  }
  // Released outside the button: the dialog stays open, so the pressed look has to be undone.
  if (okDown_) cnvOK->SetBackdrop(okUp_);
}
