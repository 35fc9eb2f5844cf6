/*
 * Builds the progress window, which opens hidden. StatCalc moves it to the statistics window's
 * corner, sets the bar's width to 0 and shows it before the scan starts widening the bar.
 */
#include "games/chordstats/dlgChordStatsLoading.h"

#include "core/modVars.h"

dlgChordStatsLoading::dlgChordStatsLoading()
    : Window(301, 92, platform::WindowKind::Document, "Loading Stats") {
  lblAnswered = new platform::StaticText(this, 10, 8, 183, 20, "Now Calculating Statistics:");
  lblAnswered->SetFont("Arial Black", 12);
  recProgress = new platform::RectangleShape(this, 10, 40, 77, 32);
  recProgress->SetFillColor(platform::Color{0, 128, 128});
  recProgress->SetBorderWidth(0);
  // Shown by the computation once it stands over the statistics window.
  SetVisibleAtOpen(false);
}

void dlgChordStatsLoading::Event_Open() {
  SetBackColor(modVars::BC);
  SetHasBackColor(true);
}
