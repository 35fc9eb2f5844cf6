/*
 * Shows, for the chord selected in the statistics window, the wrong answers given to it as tiles
 * with counts and shares. Event_Open reads CurrentChord and its confusion row from the open
 * frmChordStats, has ConfusionList filter and sort the row, and sizes the window from the number
 * of entries before placing anything. The constructor builds a single answer cell, which
 * Event_Open clones for the others. The Return key and the check button both end in Leave, which
 * shows the statistics window again before closing this one.
 */
#include "games/chordstats/dlgChordConfusions.h"

#include <algorithm>

#include "core/Look.h"
#include "core/modLookups.h"
#include "core/modVars.h"
#include "games/chordstats/Pictures.h"
#include "games/chordstats/frmChordStats.h"
#include "platform/base/Format.h"

using platform::Picture;

namespace {

constexpr int kRowsPerColumn = 11;

}  // namespace

dlgChordConfusions::dlgChordConfusions()
    : Window(188, 239, platform::WindowKind::MovableModal, "Chord Confusions") {
  chordstats::pictures::Register();
  lblAnswered = Look::Label(this, 10, 0, 110, 20, "You Answered:", {});
  cnvGuess.push_back(new platform::Canvas(this, 20, 20, 46, 46, Picture::Named("imgTileBlank")));
  lblGuessNum.push_back(Look::Label(this, 70, 25, 50, 20, "", {}));
  lblGuessPer.push_back(Look::Label(this, 70, 45, 50, 20, "", {}));
  sepSeppy = new platform::Separator(this, 10, 165, 170, 4);
  lblPlayed = Look::Label(this, 17, 170, 76, 20, "Instead of:", {});
  cnvNowTile = new platform::Canvas(this, 27, 189, 46, 46, Picture::Named("imgTileBlank"));
  cnvOK1 = new platform::Canvas(this, 91, 180, 58, 58, Picture::Named("imgCheckUp"));
  cnvOK1->MouseDown = [this](int x, int y) { return cnvOK1_MouseDown(x, y); };
  cnvOK1->MouseUp = [this](int x, int y) { cnvOK1_MouseUp(x, y); };
}

std::vector<std::pair<int, int>> dlgChordConfusions::ConfusionList(const std::vector<int>& row) {
  std::vector<std::pair<int, int>> list;
  for (int i = 0; i < static_cast<int>(row.size()); ++i)
    if (row[static_cast<std::size_t>(i)] >= 1)
      list.emplace_back(i, row[static_cast<std::size_t>(i)]);
  // The pairs are gathered in index order, so the stable sort keeps equal counts by chord index:
  // the row 0, 3, 0, 5, 3 gives (3, 5), (1, 3), (4, 3).
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  return list;
}

void dlgChordConfusions::Event_Open() {
  SetBackColor(modVars::BC);
  SetHasBackColor(true);
  const frmChordStats* stats = platform::Implicit<frmChordStats>::Peek();
  const int p = stats ? stats->CurrentChord : 0;
  cnvNowTile->SetBackdrop(chordstats::pictures::ChordTile(p));

  // A chord above the rows of the period was not played in it: it has no confusions.
  std::vector<int> row;
  if (stats && p >= 0 && p <= stats->HighestRow()) {
    const auto& r = stats->ChordConfusions[static_cast<std::size_t>(p)];
    row.assign(r.begin(), r.end());
  }
  const auto list = ConfusionList(row);
  const int n = static_cast<int>(list.size());
  int total = 0;
  for (const auto& e : list) total += e.second;

  const int rows = std::min(n, kRowsPerColumn);
  const int height = 108 + 46 * rows;
  // Cells fill a column of 11 before starting the next: 14 entries give 2 columns, height 614 and
  // width 250. With no entries, -1 / 11 truncates to 0, so one column still remains and the window
  // is 140 by 108.
  const int columns = (n - 1) / kRowsPerColumn + 1;
  const int width = 40 + 105 * columns - (columns == 1 ? 5 : 0);
  SetSize(width, height);
  sepSeppy->SetWidth(width - 20);

  // Cell 0 comes from the constructor, so cloning starts at 1. The three vectors grow together
  // because one index addresses a cell's tile, count and share.
  for (int k = 1; k < n; ++k) {
    cnvGuess.push_back(cnvGuess[0]->Clone());
    lblGuessPer.push_back(lblGuessPer[0]->Clone());
    lblGuessNum.push_back(lblGuessNum[0]->Clone());
  }
  for (int k = 0; k < n; ++k) {
    const auto i = static_cast<std::size_t>(k);
    // Entry 12 is the second cell of the second column: top 66, left 120.
    const int top = 20 + 46 * (k % kRowsPerColumn);
    const int left = 15 + 105 * (k / kRowsPerColumn);
    cnvGuess[i]->Move(left, top);
    lblGuessNum[i]->Move(left + 53, top + 5);
    lblGuessPer[i]->Move(left + 53, top + 25);
    cnvGuess[i]->SetBackdrop(chordstats::pictures::ChordTile(list[i].first));
    lblGuessNum[i]->SetText(std::to_string(list[i].second));
    // Each listed count is at least 1, so total is not 0 here. Counts of 5, 3 and 3 make the first
    // share 5 / 11, about 45.5%.
    lblGuessPer[i]->SetText(platform::Format(static_cast<double>(list[i].second) / total, "#.0%"));
  }
  // The constructor's cell exists even when there is nothing to list, so it is hidden.
  if (n == 0) {
    cnvGuess[0]->SetVisible(false);
    lblGuessNum[0]->SetVisible(false);
    lblGuessPer[0]->SetVisible(false);
  }

  // The lower controls are placed from the bottom edge, since the height depends on the rows.
  cnvOK1->SetTop(height - 58);
  sepSeppy->SetTop(height - 73);
  cnvNowTile->SetTop(height - 48);
  lblPlayed->SetTop(height - 68);
  // Centres the tile, a 15-pixel gap and the button, then shifts them right by 10: at width 140,
  // x0 is 11, the tile stands at 21 and the button at 82.
  const int x0 = width / 2 - (cnvOK1->Width() + cnvNowTile->Width() + 15) / 2;
  lblPlayed->SetLeft(x0);
  cnvNowTile->SetLeft(x0 + 10);
  cnvOK1->SetLeft(x0 + cnvNowTile->Width() + 25);
}

bool dlgChordConfusions::Event_KeyDown(const std::string& key) {
  if (key == std::string(1, platform::key::Return)) {
    Leave();
    return true;
  }
  return false;
}

bool dlgChordConfusions::cnvOK1_MouseDown(int x, int y) {
  cnvOK1->SetBackdrop("imgCheckDn");
  return true;
}

void dlgChordConfusions::cnvOK1_MouseUp(int x, int y) {
  // The raised picture returns before the position test, so a release that does not count still
  // resets the button.
  cnvOK1->SetBackdrop("imgCheckUp");
  if (modLookups::CheckMouseUp(cnvOK1->Height(), cnvOK1->Width(), x, y)) Leave();
}

void dlgChordConfusions::Leave() {
  if (auto* stats = platform::Implicit<frmChordStats>::Peek()) stats->Show();
  Close();
}
