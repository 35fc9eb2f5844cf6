// The bar chart's columns in both width modes, the readouts of the column under the pointer,
// its chord's caption and tile, and pressing a column.
#include <cstdlib>

#include "core/modLookups.h"
#include "core/modVars.h"
#include "games/chordstats/Pictures.h"
#include "games/chordstats/frmChordStats.h"
#include "platform/base/Format.h"

using platform::Picture;

// Returns a reference so that the constructor and MakeColumnSet can append to the family itself. A
// category outside 0 to 4 gets recWrong.
std::vector<platform::RectangleShape*>& frmChordStats::Family(int category) {
  switch (category) {
    case 0:
      return recCorrect;
    case 1:
      return recChroma;
    case 2:
      return recHeight;
    case 3:
      return recStructure;
    case 4:
      return recHSCombo;
    default:
      return recWrong;
  }
}

// The order must stay that of the categories, because StatCalc pairs entry t with segment t. The
// column must already have been made in all six families.
std::array<platform::RectangleShape*, 6> frmChordStats::ColumnSet(int column) const {
  const auto k = static_cast<std::size_t>(column);
  return {recCorrect[k], recChroma[k], recHeight[k], recStructure[k], recHSCombo[k], recWrong[k]};
}

// The column is captured by value, so each bar keeps reporting its own column; the release handler
// needs the bar itself for its size.
void frmChordStats::WireBar(platform::RectangleShape* bar, int column) {
  bar->MouseEnter = [this, column] { Bar_MouseEnter(column); };
  bar->MouseDown = [this, column](int x, int y) { return Bar_MouseDown(column, x, y); };
  bar->MouseUp = [this, bar](int x, int y) { Bar_MouseUp(*bar, x, y); };
}

// Set 0 stands in the layout; every other set is a copy of it with the next index.
void frmChordStats::MakeColumnSet(int column) {
  for (int t = 0; t < 6; ++t) {
    auto& family = Family(t);
    // A copy is added just when it would land at index column, so new columns must be made in
    // rising order. For a column that exists, the call merely makes it visible.
    if (column >= 1 && static_cast<int>(family.size()) == column) {
      platform::RectangleShape* copy = family[0]->Clone();
      family.push_back(copy);
      WireBar(copy, column);
    }
    family[static_cast<std::size_t>(column)]->SetVisible(true);
  }
}

// Needs ChordErrors and iRecQty up to date, which is why StatCalc sets both before calling it.
void frmChordStats::SizeTangles() {
  const int u = HighestRow();
  const int n = u + 2;
  const int w = sepAxis[0]->Width();
  const int x0 = sepAxis[0]->Left();
  int step, bar;
  if (optBarWidth[0]->Value()) {
    // Proportional bars share the axis among the current period's columns: with width 735 and u =
    // 20, 22 columns give a step of 33 and a bar of 26.
    step = w / n;
    bar = static_cast<int>(step * 0.8);
  } else {
    // Fixed bars divide by all columns made since opening, so a shorter period keeps the same
    // widths: iRecQty = 48 gives a step of 15 and a bar of 13.
    step = w / (iRecQty + 1);
    bar = step - 2;
  }
  for (int k = 0; k <= u + 1 && k <= iRecQty; ++k)
    for (auto* r : ColumnSet(k)) {
      r->SetLeft(x0 + k * step);
      r->SetWidth(bar);
    }
  // Sets are kept when a period has fewer chords, so the columns beyond u + 1 must be hidden.
  for (int k = 0; k <= iRecQty; ++k)
    for (auto* r : ColumnSet(k)) r->SetVisible(k <= u + 1);
  // The caption stays under the column it names when the columns move.
  if (captionColumn_ <= u + 1) PlaceCaption(captionColumn_);
}

void frmChordStats::PlaceCaption(int column) {
  captionColumn_ = column;
  const auto* bar = recCorrect[static_cast<std::size_t>(column)];
  lblChord->SetLeft(bar->Left() + bar->Width() / 2 - lblChord->Width() / 2);
}

void frmChordStats::ShowPercents(int column) {
  const bool exact = chkShowCorrect->Value();
  const int first = exact ? 0 : 1;
  // A column above the period's rows keeps these zeros and so shows dashes instead of shares.
  std::array<int, 6> count{};
  if (column == 0) {
    for (const auto& row : ChordErrors)
      for (int t = 0; t < 6; ++t) count[t] += row[t];
  } else if (column - 1 <= HighestRow()) {
    count = ChordErrors[static_cast<std::size_t>(column - 1)];
  }
  int total = 0;
  // Without exact matches the shares are of the wrong answers alone: counts 6, 1, 1, 0, 2, 0 make
  // category 4 20% of 10 with them and 50% of 4 without.
  for (int t = first; t < 6; ++t) total += count[t];
  for (int t = 0; t < 6; ++t) {
    std::string share;
    if (t < first) {
      share = "N/A";
    } else if (total == 0) {
      share = "\u2013";  // no answers counted: no share
    } else {
      share = platform::Format(static_cast<double>(count[t]) / total, "#.0%");
    }
    lblStat[t]->SetText(t < first ? share : share + " (" + std::to_string(count[t]) + ")");
  }
  ShowChordID(column);
}

void frmChordStats::ShowChordID(int column) {
  std::string caption = "Total";
  Picture picture = Picture::Named("imgTileBlank");
  if (column >= 1) {
    const int chord = column - 1;
    // The confusions window reads this chord when it opens. The Total column leaves the previous
    // value in place.
    CurrentChord = chord;
    const bool sharps = AccidentalCheck(chord);
    caption.clear();
    for (int tone : modVars::KordTones[static_cast<std::size_t>(chord)]) {
      std::string piece;
      if (tone >= 1) {
        piece = modLookups::NoteNameFromNumber(tone);
        // A longer name is cut to its first two characters for sharps or its last two for flats:
        // "C#/Db" would give "C#" or "Db".
        if (piece.size() >= 2) piece = sharps ? piece.substr(0, 2) : piece.substr(piece.size() - 2);
      }
      // A tone below 1 still adds its space, so a gap between sounding tones stays visible as a
      // wider blank.
      caption += piece + " ";
    }
    const auto first = caption.find_first_not_of(' ');
    // With no tone at all the caption is just spaces; the npos test keeps substr from throwing on
    // that position.
    caption = first == std::string::npos
                  ? std::string()
                  : caption.substr(first, caption.find_last_not_of(' ') - first + 1);
    picture = Picture::Named(chordstats::pictures::ChordTile(chord));
  }
  cnvSample->SetBackdrop(picture);
  lblChord->SetText(caption);
  PlaceCaption(column);
}

bool frmChordStats::AccidentalCheck(int chord) {
  // Chords 0 to 53 and 66 to 71 are spelled with sharps, the others with flats.
  return chord < 54 || (chord >= 66 && chord <= 71);
}

void frmChordStats::Bar_MouseEnter(int column) {
  ShowPercents(column);
}

bool frmChordStats::Bar_MouseDown(int column, int x, int y) {
  // The Total column declines the press, as it stands for no single chord.
  return column >= 1;
}

void frmChordStats::Bar_MouseUp(platform::RectangleShape& bar, int x, int y) {
  // No column is passed on: entering the bar has already set CurrentChord through ShowPercents and
  // ShowChordID.
  if (modLookups::CheckMouseUp(bar.Height(), bar.Width(), x, y)) ShowConfusions();
}

bool frmChordStats::cnvSample_MouseDown(int x, int y) {
  // The blank tile marks the Total column, which has no chord to open.
  return !(cnvSample->Backdrop() == Picture::Named("imgTileBlank"));
}

void frmChordStats::cnvSample_MouseUp(int x, int y) {
  if (modLookups::CheckMouseUp(cnvSample->Height(), cnvSample->Width(), x, y)) ShowConfusions();
}

void frmChordStats::optBarWidth_Action(int index) {
  // abs(index - 1) turns 0 into 1 and 1 into 0. The other box takes the opposite value, so
  // unticking one ticks the other.
  optBarWidth[std::abs(index - 1)]->SetValue(!optBarWidth[index]->Value(), false);
  SizeTangles();
}

void frmChordStats::chkShowCorrect_Action() {
  // Exact matches count in each column's total, so the choice changes all segment heights, which
  // StatCalc sets.
  StatCalc(false);
}
