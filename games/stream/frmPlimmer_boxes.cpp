// The 25 answer boxes: their grid, the current box with its preview and zap buttons, and
// what a box holds (a chord tile, note dots, typed notes) and how it looks.
#include <algorithm>

#include "core/modLookups.h"
#include "core/modVars.h"
#include "games/stream/frmPlimmer.h"

using platform::Canvas;
using platform::Picture;

namespace {

constexpr int kSunk = 0x2E5870;
constexpr int kLit = 0xAECDDD;
constexpr int kStrip = 27;  // the band above a row where the box tools stand

}  // namespace

// Fills rows from left to right beside the vessels and shares the leftover width out as gaps. In a
// window 1000 wide, with vessels 54 and boxes 160 wide, 886 / 160 gives 5 columns, the 86 left
// over give gaps of 17, and the lefts run 74, 251 up to 782; the next, 959, wraps. The boxes,
// vessels and recChordBox must exist first.
void frmPlimmer::InitBoxes() {
  const int boxW = recChord[0]->Width(), boxH = recChord[0]->Height();
  const int vesselW = cnvPlim[0]->Width();
  const int columns = (Width() - (vesselW + 60)) / boxW;
  const int gap = (Width() - (vesselW + 60) - columns * boxW) / columns;
  const int firstLeft = vesselW + 20;
  const int firstTop = recChordBox->Top() + recChordBox->Height() + kStrip;
  const int rowPitch = boxH + kStrip + 4;

  int left = firstLeft, top = firstTop, last = kSlots - 1;
  for (int b = 0; b < kSlots; ++b) {
    if (left + boxW >= Width() - 40) {
      left = firstLeft;
      top += rowPitch;
    }
    auto* box = recChord[b];
    box->Move(left, top);
    BoxDrop(b, true);
    left += boxW + gap;
    // The 31 is kStrip + 4, so the sum is the top of the next row; the grid ends with a full row
    // once that top lies below the window.
    if ((b + 1) % columns == 0 && top + boxH + 31 > Height()) {
      last = b;
      break;
    }
  }
  // The last usable index, not a count. Boxes above it get no dots or tile, so a method must check
  // its index against this before it touches cnvDot or cnvChordPiq.
  iTotalBoxes = last;

  for (int b = 0; b <= iTotalBoxes; ++b) {
    auto* box = recChord[b];
    for (int j = 0; j < 4; ++j) {
      auto* d = new Canvas(box, box->Left() + 2 + 38 * j, box->Top() + (boxH - 38) / 2, 38, 38,
                           Picture::Named("imgChordPitch12"));
      d->SetVisible(false);
      d->MouseDown = [](int, int) { return true; };  // a dot is no handle of its box
      cnvDot[4 * b + j] = d;
    }
    auto* t = new Canvas(box, box->Left() + (boxW - 46) / 2, box->Top() + (boxH - 46) / 2, 46, 46,
                         Picture::Named("imgTileBlank"));
    t->SetVisible(false);
    t->MouseDown = [](int, int) { return true; };
    cnvChordPiq[b] = t;
  }
}

void frmPlimmer::AbandonEntry() {
  if (iCurrentBox < 0 || iCurrentBox > iTotalBoxes || iBoxChords[iCurrentBox].kind != Row::kTyping)
    return;
  // A broken chord held before is not put back here, though Backspace over the first typed note
  // does so through BoxRestore.
  if (iBoxRestore.kind == Row::kTyped || iBoxRestore.kind == Row::kBlock)
    BoxRestore();
  else
    ZapBox(iCurrentBox);
  ClearDotBuffer();
}

// An index off either end becomes 0, so typing into the last box goes on in the first. The entry
// is abandoned first, while iCurrentBox still names the box being left and before PlaceBoxTools
// reads what box b holds.
void frmPlimmer::SwitchBox(int b) {
  AbandonEntry();
  if (b > iTotalBoxes || b < 0) b = 0;
  PlaceBoxTools(b);
  BoxLighter(-1, false);
  BoxLighter(b, true);
  iTypeCycle = 0;
  iCurrentBox = b;
}

void frmPlimmer::PlaceBoxTools(int b) {
  if (b < 0 || b > iTotalBoxes) return;
  const auto* box = recChord[b];
  cnvSpk->Move(box->Left() + 13, box->Top() - kStrip);
  cnvZap->Move(box->Left() + 114, box->Top() - kStrip);
  const bool filled = iBoxChords[b].kind != Row::kEmpty;
  cnvZap->SetVisible(filled);
  cnvSpk->SetVisible(filled);
}

// Only the kind marks a box as empty; the old chord index stays in the row. The typing count and
// buffer are left to the caller.
void frmPlimmer::ZapBox(int b) {
  if (b < 0 || b > iTotalBoxes) return;
  Row& row = iBoxChords[b];
  cnvZap->SetBackdrop("imgZapUp");
  cnvChordPiq[b]->SetVisible(false);
  row.kind = Row::kEmpty;
  BoxDrop(b, true);
  for (int j = 0; j < 4; ++j) {
    cnvDot[4 * b + j]->SetVisible(false);
    row.tones[j] = 0;
  }
  cnvZap->SetVisible(false);
  cnvSpk->SetVisible(false);
}

void frmPlimmer::PopBox() {
  const int b = iCurrentBox, c = iChordPick;
  if (b < 0 || b > iTotalBoxes) return;
  Row& row = iBoxChords[b];
  row.chord = c;
  cnvChordPiq[b]->SetBackdrop(TilePicture(c));
  // The answer takes the slot's kind, so the same pick shows as a tile in a block slot and as dots
  // in a broken one.
  row.kind = iStreamChords[b].kind;
  if (row.kind == Row::kBlock) cnvChordPiq[b]->SetVisible(true);
  // Indices, not notes: a chord of three tones gives 0, 1, 2, -1.
  for (int j = 0; j < 4; ++j) row.tones[j] = ToneOf(c, j) >= 1 ? j : -1;
  PopDots(b);
  BoxesAreDun();
}

void frmPlimmer::PopDots(int b) {
  const Row& slot = iStreamChords[b];
  if (slot.kind == Row::kBlock) return;
  // The slot's chord sets the count, so a half-typed entry is already spaced for all its notes.
  const int n = ToneOf(slot.chord, 3) < 20 ? 3 : 4;
  const Row& row = iBoxChords[b];
  const auto* box = recChord[b];
  for (int j = 0; j < 4; ++j) {
    const int x = row.tones[j];
    const int note = row.HoldsTypedNotes() ? x : (x >= 0 ? ToneOf(row.chord, x) : 0);
    auto* d = cnvDot[4 * b + j];
    if (note > 20) {
      d->SetBackdrop(DotPicture(note));
      d->SetVisible(true);
    } else {
      d->SetVisible(false);
    }
  }
  const int w = cnvDot[0]->Width();
  // Centres the n dots: in a box 160 wide with dots of 38, three start at 23, 61 and 99, four at
  // 4, 42, 80 and 118.
  for (int k = 0; k < n; ++k)
    cnvDot[4 * b + k]->SetLeft(box->Left() + (box->Width() - w * n) / 2 + w * k);
}

// Relies on what TypeDot saved at the first typed note. A block goes back through PopBox, since
// typing hid its tile, and this also sets iChordPick; other rows are copied back whole.
void frmPlimmer::BoxRestore() {
  const int b = iCurrentBox;
  if (b < 0 || b > iTotalBoxes) return;
  if (bRestoreZap) {
    ZapBox(b);
  } else if (iBoxRestore.kind == Row::kBlock) {
    iChordPick = iBoxRestore.chord;
    ClearDotBuffer();
    PopBox();
  } else {
    iBoxChords[b] = iBoxRestore;
    iBoxRestore = Row{};
    PopDots(b);
  }
}

bool frmPlimmer::BoxLive(int b) {
  if (b < 0 || b > iTotalBoxes) return false;
  const Row& row = iBoxChords[b];
  // Index 1 of a placed chord or any typed note passes. Notes typed for a block slot wait in
  // iBoxBuffer, so they do not count here.
  return row.kind != Row::kEmpty &&
         std::any_of(row.tones.begin(), row.tones.end(), [](int t) { return t > 0; });
}

void frmPlimmer::BoxDrop(int b, bool sunk) {
  if (b < 0 || b > iTotalBoxes) return;
  auto* box = recChord[b];
  if (sunk)
    box->SetBevel(kSunk, kLit);
  else
    box->SetBevel(kLit, kSunk);
}

// A negative b thins every border, whatever lit says.
void frmPlimmer::BoxLighter(int b, bool lit) {
  if (b < 0) {
    for (int i = 0; i <= iTotalBoxes; ++i) recChord[i]->SetBorderWidth(1);
    return;
  }
  if (b > iTotalBoxes) return;
  recChord[b]->SetBorderWidth(lit ? 3 : 1);
}

bool frmPlimmer::recChord_MouseDown(int, int, int) {
  return true;
}

void frmPlimmer::recChord_MouseUp(int index, int, int) {
  if (bGameActive && !bLaunch) SwitchBox(index);
}

bool frmPlimmer::cnvZap_MouseDown(int, int) {
  cnvZap->SetBackdrop("imgZapDn");
  return true;
}

void frmPlimmer::cnvZap_MouseUp(int x, int y) {
  cnvZap->SetBackdrop("imgZapUp");
  if (modLookups::CheckMouseUp(cnvZap->Height(), cnvZap->Width(), x, y)) ZapCurrentBox();
}

void frmPlimmer::ZapCurrentBox() {
  ZapBox(iCurrentBox);
  // An entry half typed into the box ends with it: its typed dots go and the count restarts.
  ClearDotBuffer();
  iTypeCycle = 0;
}
