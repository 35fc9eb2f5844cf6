/*
 * Fills the shared high score window with the street game's ten rows of date, score and road. The
 * constructor hands the base its title, columns, buttons and picture registration; Event_Open then
 * picks the table and writes the labels each time the window opens. Values read from the table
 * pass through FileRules or a clamp before they are shown.
 */
#include "games/street/dlgStrazzoScores.h"

#include <algorithm>
#include <string>

#include "core/FileRules.h"
#include "core/Look.h"
#include "core/PictureFamilies.h"
#include "core/modScores.h"
#include "core/modVars.h"
#include "games/street/Pictures.h"
#include "platform/base/Date.h"
#include "platform/base/Format.h"

dlgStrazzoScores::dlgStrazzoScores()
    : dlgHighScores({.title = "Absolute Pitch Strazzo High Scores",
                     .registerPictures =
                         [] {
                           PictureFamilies::Register();
                           street::pictures::Register();
                         },
                     .ink = platform::RGB(0, 0, 0),
                     .columns = {{{"Date", 20, 74, 20, 74, platform::Align::Left},
                                  {"Score", 106, 96, 119, 81, platform::Align::Right},
                                  {"Road", 214, 74, 214, 66, platform::Align::Right}}},
                     .showy = {{{42, 311, 40, 60}, {220, 311, 40, 60}}},
                     .ok = {119, 311, 62, 60},
                     .okUp = "imgButGoUp",
                     .okDown = "imgButGoDn"}) {
  SetBackColor(0xF8C300);
}

void dlgStrazzoScores::Event_Open() {
  // Tables 0 to 11 belong to the pitch classes; table 12 holds the games played with random pitch.
  const int t = modVars::bStzPitchRand ? 12 : std::clamp(modVars::iStzCurrentPitch, 0, 11);
  const auto& table = modScores::dStzTop[t];
  for (std::size_t i = 0; i < 10; ++i) {
    const int score = FileRules::WholeInt(table[i][1]);
    // A road is a level, in the levels' range of the files, so that it fits its column.
    const int road = std::clamp(FileRules::WholeInt(table[i][2]), 0, FileRules::kMaxLevel);
    // A score below 1 marks an unused row, whose three labels are cleared. A row with a score but
    // a bad date keeps its score and road and leaves just the date blank.
    const bool shown = score >= 1;
    // A damaged date has no day of the calendar to show.
    const bool dated = FileRules::CalendarDate(table[i][0]);
    lblDates[i]->SetText(shown && dated ? platform::Date::FromTotalSeconds(table[i][0]).ShortDate()
                                        : "");
    lblSkor[i]->SetText(shown ? platform::Format(static_cast<double>(score), "#,###,###") : "");
    lblDistance[i]->SetText(shown ? std::to_string(road) : "");
  }
  // In random mode each egg draws its own pitch, so the two may differ; otherwise both show the
  // table's pitch.
  for (auto* egg : cnvShowy)
    egg->SetBackdrop(
        street::pictures::EggName(modVars::bStzPitchRand ? modVars::XX.InRange(0, 11) : t, "Up"));
}
