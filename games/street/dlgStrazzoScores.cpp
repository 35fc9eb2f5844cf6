#include "games/street/dlgStrazzoScores.h"

#include <algorithm>
#include <string>

#include "core/FileRules.h"
#include "core/Look.h"
#include "core/PictureFamilies.h"
#include "core/modLookups.h"
#include "core/modScores.h"
#include "core/modVars.h"
#include "games/street/Pictures.h"
#include "platform/base/Date.h"
#include "platform/base/Format.h"

namespace {

std::string EggUp(int p) {
  return "imgEgg" + platform::TwoDigits(p) + "Up";
}

}  // namespace

dlgStrazzoScores::dlgStrazzoScores()
    : Window(300, 375, platform::WindowKind::MovableModal, "Absolute Pitch Strazzo High Scores") {
  PictureFamilies::Register();
  street::pictures::Register();
  SetBackColor(0xF8C300);
  const auto c = platform::Align::Center, r = platform::Align::Right;
  lblHeading[0] = Look::Label(this, 20, 14, 74, 20, "Date", {.align = c});
  lblHeading[1] = Look::Label(this, 106, 14, 96, 20, "Score", {.align = c});
  lblHeading[2] = Look::Label(this, 214, 14, 74, 20, "Road", {.align = c});
  new platform::Separator(this, 12, 38, 276, 4);
  for (int i = 0; i < 10; ++i) {
    const auto s = static_cast<std::size_t>(i);
    const int top = 54 + 24 * i;
    lblDates[s] = Look::Label(this, 20, top, 74, 20, "", {.align = platform::Align::Left});
    lblSkor[s] = Look::Label(this, 119, top, 81, 20, "", {.align = r});
    lblDistance[s] = Look::Label(this, 214, top, 66, 20, "", {.align = r});
  }
  new platform::Separator(this, 12, 302, 276, 4);
  cnvShowy[0] = new platform::Canvas(this, 42, 311, 40, 60);
  cnvShowy[1] = new platform::Canvas(this, 220, 311, 40, 60);
  cnvOK = new platform::Canvas(this, 119, 311, 62, 60, platform::Picture::Named("imgButGoUp"));
  cnvOK->MouseDown = [this](int x, int y) { return cnvOK_MouseDown(x, y); };
  cnvOK->MouseUp = [this](int x, int y) { cnvOK_MouseUp(x, y); };
}

void dlgStrazzoScores::Event_Open() {
  const int t = modVars::bStzPitchRand ? 12 : std::clamp(modVars::iStzCurrentPitch, 0, 11);
  const auto& table = modScores::dStzTop[static_cast<std::size_t>(t)];
  for (std::size_t i = 0; i < 10; ++i) {
    const int score = FileRules::WholeInt(table[i][1]);
    // A road is a level, in the levels' range of the files, so that it fits its column.
    const int road = std::clamp(FileRules::WholeInt(table[i][2]), 0, FileRules::kMaxLevel);
    const bool shown = score >= 1;
    // A damaged date has no day of the calendar to show.
    const bool dated = FileRules::CalendarDate(table[i][0]);
    lblDates[i]->SetText(shown && dated ? platform::Date::FromTotalSeconds(table[i][0]).ShortDate()
                                        : "");
    lblSkor[i]->SetText(shown ? platform::Format(static_cast<double>(score), "#,###,###") : "");
    lblDistance[i]->SetText(shown ? std::to_string(road) : "");
  }
  for (auto* egg : cnvShowy)
    egg->SetBackdrop(EggUp(modVars::bStzPitchRand ? modVars::XX.InRange(0, 11) : t));
}

bool dlgStrazzoScores::Event_KeyDown(const std::string&) {
  return true;  // only the OK button closes it
}

bool dlgStrazzoScores::cnvOK_MouseDown(int, int) {
  cnvOK->SetBackdrop("imgButGoDn");
  return true;
}

void dlgStrazzoScores::cnvOK_MouseUp(int x, int y) {
  if (modLookups::CheckMouseUp(cnvOK->Height(), cnvOK->Width(), x, y)) {
    Close();
    return;
  }
  cnvOK->SetBackdrop("imgButGoUp");
}
