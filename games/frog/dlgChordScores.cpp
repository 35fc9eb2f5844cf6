/*
 * Hands the base dialog a fixed layout, then on opening fills its ten rows from
 * modScores::iChordTop and sets both showy canvases to the tile of the player's level.
 */
#include "games/frog/dlgChordScores.h"

#include <algorithm>
#include <string>

#include "core/Counts.h"
#include "core/Look.h"
#include "core/PictureFamilies.h"
#include "core/modScores.h"
#include "core/modVars.h"
#include "platform/base/Date.h"
#include "platform/base/Format.h"

// Designated initialisers must keep the order in which the base declares the fields. No scores are
// read here; that waits for Event_Open.
dlgChordScores::dlgChordScores()
    : dlgHighScores({.title = "Frundle High Scores",
                     .registerPictures = PictureFamilies::Register,
                     .ink = Look::kInk,
                     .columns = {{{"Date", 20, 74, 20, 74, platform::Align::Left},
                                  {"Score", 106, 96, 106, 88, platform::Align::Right},
                                  {"Distance", 214, 74, 206, 74, platform::Align::Right}}},
                     .showy = {{{42, 314, 46, 46}, {220, 314, 46, 46}}},
                     .ok = {128, 314, 58, 58},
                     .okUp = "imgCheckUp",
                     .okDown = nullptr}) {}

void dlgChordScores::Event_Open() {
  SetBackColor(modVars::BC);
  for (std::size_t i = 0; i < 10; ++i) {
    const auto& row = modScores::iChordTop[i];
    const auto score = static_cast<long long>(row[1]);
    const auto distance = static_cast<long long>(row[2]);
    std::string date, skor, dist;
    // A negative score marks an unused row, which leaves all three texts empty; a score of 0 still
    // counts as a game.
    if (score >= 0) {
      date = platform::Date::FromTotalSeconds(row[0]).ShortDate();
      skor = platform::Format(static_cast<double>(score), "#,###,###");
      dist = std::to_string(distance);
    }
    lblDates[i]->SetText(date);
    lblSkor[i]->SetText(skor);
    // The unit is added only to a filled row, so an unused one does not show a lone "m".
    lblDistance[i]->SetText(dist.empty() ? "" : dist + " m");
  }
  // The table ends at chord 74, whatever level a file names.
  const auto tile = platform::Picture::Named(
      PictureFamilies::ChordTileName(std::clamp(modVars::iChordLevel, 0, Counts::kLastChord)));
  cnvShowy[0]->SetBackdrop(tile);
  cnvShowy[1]->SetBackdrop(tile);
}
