#include "games/frog/dlgChordScores.h"

#include <algorithm>
#include <string>

#include "core/Counts.h"
#include "core/Look.h"
#include "core/PictureFamilies.h"
#include "core/modLookups.h"
#include "core/modScores.h"
#include "core/modVars.h"
#include "platform/base/Date.h"
#include "platform/base/Format.h"

dlgChordScores::dlgChordScores()
    : Window(300, 375, platform::WindowKind::MovableModal, "Frundle High Scores") {
  PictureFamilies::Register();
  const std::array<int, 3> lefts = {20, 106, 214};
  const std::array<int, 3> widths = {74, 96, 74};
  const std::array<const char*, 3> headings = {"Date", "Score", "Distance"};
  for (std::size_t i = 0; i < 3; ++i) {
    lblHeading[i] = Look::Label(this, lefts[i], 14, widths[i], 20, headings[i],
                                {.color = Look::kInk, .align = platform::Align::Center});
  }
  new platform::Separator(this, 12, 38, 276, 4);
  for (int i = 0; i < 10; ++i) {
    const auto s = static_cast<std::size_t>(i);
    const int top = 54 + 24 * i;
    lblDates[s] = Look::Label(this, 20, top, 74, 20, "",
                              {.color = Look::kInk, .align = platform::Align::Left});
    lblSkor[s] = Look::Label(this, 106, top, 88, 20, "",
                             {.color = Look::kInk, .align = platform::Align::Right});
    lblDistance[s] = Look::Label(this, 206, top, 74, 20, "",
                                 {.color = Look::kInk, .align = platform::Align::Right});
  }
  new platform::Separator(this, 12, 302, 276, 4);
  cnvShowy[0] = new platform::Canvas(this, 42, 314, 46, 46);
  cnvShowy[1] = new platform::Canvas(this, 220, 314, 46, 46);
  cnvOK = new platform::Canvas(this, 128, 314, 58, 58, platform::Picture::Named("imgCheckUp"));
  cnvOK->MouseDown = [this](int x, int y) { return cnvOK_MouseDown(x, y); };
  cnvOK->MouseUp = [this](int x, int y) { cnvOK_MouseUp(x, y); };
}

void dlgChordScores::Event_Open() {
  SetBackColor(modVars::BC);
  for (std::size_t i = 0; i < 10; ++i) {
    const auto& row = modScores::iChordTop[i];
    const auto score = static_cast<long long>(row[1]);
    const auto distance = static_cast<long long>(row[2]);
    std::string date, skor, dist;
    if (score >= 0) {
      date = platform::Date::FromTotalSeconds(row[0]).ShortDate();
      skor = platform::Format(static_cast<double>(score), "#,###,###");
      dist = std::to_string(distance);
    }
    lblDates[i]->SetText(date);
    lblSkor[i]->SetText(skor);
    lblDistance[i]->SetText(dist.empty() ? "" : dist + " m");
  }
  // The table ends at chord 74, whatever level a file names.
  const auto tile = platform::Picture::Named(
      PictureFamilies::ChordTileName(std::clamp(modVars::iChordLevel, 0, Counts::kLastChord)));
  cnvShowy[0]->SetBackdrop(tile);
  cnvShowy[1]->SetBackdrop(tile);
}

bool dlgChordScores::Event_KeyDown(const std::string&) {
  // Only the OK button closes it.
  return true;
}

bool dlgChordScores::cnvOK_MouseDown(int, int) {
  return true;
}

void dlgChordScores::cnvOK_MouseUp(int x, int y) {
  if (modLookups::CheckMouseUp(cnvOK->Height(), cnvOK->Width(), x, y)) Close();
}
