// The frog game window's controls, in the order they stack: info boxes and flies at the back,
// the pond scene, buttons and chord tiles, and the pitch circle on top of everything.
#include <algorithm>
#include <string>

#include "core/Counts.h"
#include "core/Look.h"
#include "core/PictureFamilies.h"
#include "games/frog/Pictures.h"
#include "games/frog/Timing.h"
#include "games/frog/frmFrundle.h"
#include "platform/base/Array.h"
#include "platform/base/Format.h"

using platform::Canvas;
using platform::Picture;

namespace {

// Tile grid: the chord index at each place, -1 where the grid is empty.
struct TilePlace {
  int chord, left, top;
};

// Tiles are 46 wide and 48 apart inside a block, with wider gaps between blocks. Column 208 lies
// only 25 from 183 and 24 from 232, so a tile there would overlap one in either neighbor. Only the
// bottom row uses it, and its neighbors are empty there.
constexpr platform::Array<int, 15> kColumns = {23,  71,  119, 183, 208, 232, 297, 345,
                                               393, 464, 512, 560, 608, 656, 704};
// The step is 48 within each half, and 65 between 360 and 425 parts the upper three rows from the
// lower three.
constexpr platform::Array<int, 6> kRows = {264, 312, 360, 425, 473, 521};
// Every chord from 0 to 74 stands here exactly once. BuildTiles makes a tile only for chords it
// finds in this table, so one left out would get none, and one entered twice would have its first
// tile replaced in cnvChord.
constexpr platform::Array<platform::Array<int, 15>, 6> kGrid = {{{
    {0, 1, 2, 9, -1, 10, 45, 46, 47, 13, 14, 15, 16, 17, 18},
    {3, 4, 5, 11, -1, 12, 48, 49, 50, 19, 20, 21, 22, 23, 24},
    {6, 7, 8, -1, -1, -1, 51, 52, 53, 25, 26, -1, -1, 27, 28},
    {54, 55, 56, -1, -1, -1, 63, 64, 65, 29, 30, -1, -1, 31, 32},
    {57, 58, 59, 72, -1, 73, 66, 67, 68, 33, 34, 35, 36, 37, 38},
    {60, 61, 62, -1, 74, -1, 69, 70, 71, 39, 40, 41, 42, 43, 44},
}}};

}  // namespace

// Pictures are registered before the builders that name them. The builders run from back to front,
// so changing their order changes what covers what. The timers are created here but not switched
// on.
frmFrundle::frmFrundle() : Window(775, 595, platform::WindowKind::Document, "Tonquill - Frundle") {
  PictureFamilies::Register();
  PictureFamilies::RegisterNextButton();
  frog::pictures::Register();
  BuildInfo();
  BuildFlies();
  BuildScene();
  BuildButtons();
  BuildTiles();
  BuildPitchCircle();
  BuildMenus();

  // Ties a period to a member function. The function pointer and this are copied into the Action,
  // because the local names are gone by the time the timer fires.
  auto timer = [this](int period, void (frmFrundle::*action)()) {
    auto* t = new platform::Timer(this, period);
    t->Action = [this, action] { (this->*action)(); };
    return t;
  };
  using namespace frog::timing;
  tmrChords = timer(kChordMs, &frmFrundle::tmrChords_Action);
  tmrNextDelay = timer(kNextDelayMs, &frmFrundle::tmrNextDelay_Action);
  tmrFrog = timer(kFrogFrameMs, &frmFrundle::tmrFrog_Action);
  tmrFlash = timer(kFlashMs, &frmFrundle::tmrFlash_Action);
  tmrPitchRaise = timer(kPitchFrameMs, &frmFrundle::tmrPitchRaise_Action);
  tmrPitches = timer(kPitchToneMs, &frmFrundle::tmrPitches_Action);
  tmrPitchDelay = timer(kPitchPauseMs, &frmFrundle::tmrPitchDelay_Action);
}

frmFrundle::~frmFrundle() {
  // Each Action calls back into this window, so no timer may outlive it.
  for (auto* t :
       {tmrChords, tmrNextDelay, tmrFrog, tmrFlash, tmrPitchRaise, tmrPitches, tmrPitchDelay})
    delete t;
}

// A caller that needs a full period from now must also call Reset, as ChordPlay does.
void frmFrundle::StartTimer(platform::Timer* t) {
  // Switching on a running timer leaves its countdown alone.
  t->SetMode(platform::Timer::Multiple);
}

// The boxes are made before the labels so that the text lies on top of them.
void frmFrundle::BuildInfo() {
  // The number is the slot in recInfo, not the place on screen: 3 is the score at the left, 1 the
  // distance and 2 the hops at the right.
  auto box = [this](int i, int left, int top, int width, int height) {
    auto* r = new platform::RoundRectangle(this, left, top, width, height, 18, 18);
    r->SetFillColor(Look::kIvory);
    r->SetBorderColor(Look::kInk);
    r->SetBorderWidth(2);
    recInfo[i] = r;
  };
  box(3, 16, 17, 124, 102);
  box(1, 194, 16, 172, 41);
  box(2, 633, 17, 124, 102);
  const Look::TextLook caption{.size = 15, .color = Look::kInk, .align = platform::Align::Center};
  const Look::TextLook left{.size = 15, .color = Look::kInk};
  lblCaption[0] = Look::Overlay(this, 16, 24, 124, 22, "Score", caption);
  lblScore = Look::Overlay(this, 18, 58, 120, 34, "0",
                           {.size = 24, .color = Look::kInk, .align = caption.align});
  lblCaption[1] = Look::Overlay(this, 202, 26, 90, 22, "Distance", left);
  lblDistance = Look::Overlay(this, 290, 21, 50, 30, "0",
                              {.size = 22, .color = Look::kInk, .align = platform::Align::Right});
  lblCaption[2] = Look::Overlay(this, 342, 26, 20, 22, "m", left);
  lblHops = Look::Overlay(this, 633, 24, 124, 48, "50",
                          {.size = 38, .color = Look::kInk, .align = caption.align});
  lblHopsText = Look::Overlay(this, 633, 78, 124, 24, "hops", caption);
}

void frmFrundle::BuildFlies() {
  constexpr platform::Array<int, 8> lefts = {196, 218, 239, 260, 282, 303, 324, 344};
  constexpr platform::Array<int, 3> tops = {66, 88, 110};
  // Flies fill three rows of eight from the left. Fly 10 is in column 2 of row 1, at 239, 88.
  // FlyChange shows them in index order, so the rows fill one after another.
  for (int i = 0; i < 24; ++i) {
    auto* f = new Canvas(this, lefts[i % 8], tops[i / 8], 22, 23, Picture::Named("imgFly"));
    f->SetVisible(false);
    f->SetMouseTransparent(true);
    cnvFly[i] = f;
  }
  // Built beyond the right edge of the 775 wide window; Event_Open moves it to 246, 66, over the
  // rows of flies. The two do not clash, since FlyChange hides the flies when the bug appears.
  cnvBigBug = new Canvas(this, 798, 66, 77, 82, Picture::Named("imgBigBugUp"));
  cnvBigBug->SetVisible(false);
  cnvBigBug->MouseDown = [this](int x, int y) { return cnvBigBug_MouseDown(x, y); };
  cnvBigBug->MouseUp = [this](int x, int y) { cnvBigBug_MouseUp(x, y); };

  cnvAnswer = new Canvas(this, 436, 58, 46, 46, Picture::Named("imgTileBlank"));
  cnvAnswer->MouseDown = [this](int x, int y) { return cnvAnswer_MouseDown(x, y); };
  cnvAnswer->MouseUp = [this](int x, int y) { cnvAnswer_MouseUp(x, y); };
  // The notes stack upward, with note 0 lowest. They are 37 apart and 38 high, so neighbors share
  // one pixel row.
  constexpr platform::Array<int, 4> noteTops = {113, 76, 39, 2};
  for (int k = 0; k < 4; ++k)
    cnvNote[k] = new Canvas(this, 512, noteTops[k], 38, 38, Picture::Named("imgChordPitch12"));
  for (int i = 0; i < 2; ++i) {
    auto* a = new Canvas(this, i == 0 ? 411 : 464, 109, 41, 25,
                         Picture::Named(i == 0 ? "imgCArrowLtUp" : "imgCArrowRtUp"));
    a->SetVisible(false);
    a->MouseDown = [this, i](int x, int y) { return cnvLevelArrow_MouseDown(i, x, y); };
    a->MouseUp = [this, i](int x, int y) { cnvLevelArrow_MouseUp(i, x, y); };
    cnvLevelArrow[i] = a;
  }
}

void frmFrundle::BuildScene() {
  // The pond runs from -14 to 786, past both sides of the window, so no edge of it shows.
  cnvPond = new Canvas(this, -14, 156, 800, 92, Picture::Named("imgPond"));
  // Pads are numbered from right to left. PadRotate gives them all the same picture, so the order
  // does not matter to it.
  constexpr platform::Array<int, 6> padLefts = {701, 566, 431, 296, 157, 20};
  for (int p = 0; p < 6; ++p)
    cnvPad[p] = new Canvas(this, padLefts[p], 184, 55, 27, Picture::Named("imgPadRotate00"));
  // PadRotate counts around these ten pictures, so its remainder and this number must change
  // together.
  for (int i = 0; i < 10; ++i)
    welPads[i] = platform::PictureStore("imgPadRotate" + platform::TwoDigits(i));
  // Front and back hold the same six frames for the two directions. FrogJump uses one frame index
  // for both, so they need equal lengths.
  for (int k = 0; k < 6; ++k) {
    welFrogFront[k] = platform::PictureStore("imgFroga" + std::to_string(k));
    welFrogBack[k] = platform::PictureStore("imgFrog" + std::to_string(k));
  }
  // The frog comes after the pads so that it is drawn over them. It waits outside the left edge
  // until FrogReset places it.
  cnvFrog = new Canvas(this, -103, 146, 84, 60, Picture::Named("imgFroga0"));
  cnvFrog->SetMouseTransparent(true);
  lblCheer = Look::Overlay(this, 326, 250, 116, 20, "That's it!",
                           {.size = 13, .color = Look::kIvory, .align = platform::Align::Center});
  lblCheer->SetVisible(false);
}

// The starting pictures make Next usable and Repeat not, since the handlers read each button's
// state from its picture. The Repeat hints are hidden to match, while the Next hints show from the
// start.
void frmFrundle::BuildButtons() {
  const Look::TextLook hint{.size = 12, .color = Look::kIvory, .align = platform::Align::Center};
  cnvNext = new Canvas(this, 203, 388, 58, 58, Picture::Named("imgNoteButUp"));
  cnvNext->MouseDown = [this](int x, int y) { return cnvNext_MouseDown(x, y); };
  cnvNext->MouseUp = [this](int x, int y) { cnvNext_MouseUp(x, y); };
  lblPlay[0] = Look::Overlay(this, 178, 363, 100, 20, "Click here", hint);
  lblPlay[1] = Look::Overlay(this, 178, 444, 100, 20, "to start", hint);
  cnvRepeat = new Canvas(this, 582, 388, 58, 58, Picture::Named("imgCheckOff"));
  cnvRepeat->MouseDown = [this](int x, int y) { return cnvRepeat_MouseDown(x, y); };
  cnvRepeat->MouseUp = [this](int x, int y) { cnvRepeat_MouseUp(x, y); };
  lblRepeat[0] = Look::Overlay(this, 558, 363, 100, 20, "Click here", hint);
  lblRepeat[1] = Look::Overlay(this, 558, 444, 100, 20, "to repeat", hint);
  lblRepeat[0]->SetVisible(false);
  lblRepeat[1]->SetVisible(false);
}

void frmFrundle::BuildTiles() {
  for (int i = 0; i < Counts::kChords; ++i)
    welChord[i] = platform::PictureStore(PictureFamilies::ChordTileName(i));
  for (std::size_t r = 0; r < kRows.size(); ++r) {
    for (std::size_t col = 0; col < kColumns.size(); ++col) {
      const int i = kGrid[r][col];
      if (i < 0) continue;
      int left = kColumns[col];
      // Chords 73 and 36 sit one pixel left of their columns, at 231 instead of 232 and 607
      // instead of 608.
      if (i == 73) left = 231;
      if (i == 36) left = 607;
      auto* t = new Canvas(this, left, kRows[r], 46, 46, Picture::Named("imgTileBlank"));
      t->SetVisible(false);
      // The chord number is captured by value, so each tile reports its own chord and not its
      // place in the grid.
      t->MouseEnter = [this, i] { cnvChord_MouseEnter(i); };
      t->MouseExit = [this, i] { cnvChord_MouseExit(i); };
      t->MouseDown = [this, i](int x, int y) { return cnvChord_MouseDown(i, x, y); };
      t->MouseUp = [this, i](int x, int y) { cnvChord_MouseUp(i, x, y); };
      cnvChord[i] = t;
    }
  }
  // One glow serves all tiles. It is made after them to lie on top and lets the mouse through, so
  // the tile below still gets its enter, exit and click. It starts at the place of chord 0.
  cnvTileGlow = new Canvas(this, 23, 264, 46, 46, Picture::Named("imgTileGlow0"));
  cnvTileGlow->SetVisible(false);
  cnvTileGlow->SetMouseTransparent(true);
  for (int g = 0; g <= 10; ++g)
    welTileGlow[g] = platform::PictureStore("imgTileGlow" + std::to_string(g));
}

void frmFrundle::BuildPitchCircle() {
  // Each pitch has three looks (plain, lit and off) in two sizes, all indexed by the same number
  // from 0 to 11.
  for (int k = 0; k < 12; ++k) {
    welPitch[k] = platform::PictureStore("imgChordPitch" + platform::TwoDigits(k));
    welPitchLit[k] = platform::PictureStore("imgChordPitchLit" + platform::TwoDigits(k));
    welPitchOff[k] = platform::PictureStore("imgChordPitchOff" + platform::TwoDigits(k));
    welBigPitch[k] = platform::PictureStore("imgChordPitchBig" + platform::TwoDigits(k));
    welBigPitchLit[k] = platform::PictureStore("imgChordPitchBigLit" + platform::TwoDigits(k));
    welBigPitchOff[k] = platform::PictureStore("imgChordPitchBigOff" + platform::TwoDigits(k));
  }
  // The pitch pictures of the circle (a doughnut for C ... a teapot for B); 12 is the empty note.
  for (int k = 0; k <= 12; ++k) {
    // The small tiles start hidden in a row above the window: with a top of -49 and a height of 38
    // they end at -11.
    auto* t = new Canvas(this, 10 + 40 * k, -49, 38, 38,
                         Picture::Named("imgChordPitch" + platform::TwoDigits(k)));
    t->SetVisible(false);
    // The empty note has no pitch to answer with, so it takes no clicks.
    if (k < 12) {
      t->MouseDown = [this, k](int, int) { return PitchTileDown(k); };
      t->MouseUp = [this, k, t](int x, int y) { PitchTileUp(k, t->Height(), t->Width(), x, y); };
    }
    cnvTilePitch[k] = t;
  }
  ovlPitchFrame = new platform::Oval(this, 820, 220, 336, 336);
  ovlPitchFrame->SetBorderColor(platform::RGB(53, 100, 125));
  ovlPitchFrame->SetBorderWidth(4);
  ovlPitchFrame->SetFillColor(Look::kBackground);
  for (int k = 0; k < 12; ++k) {
    auto* t = new Canvas(ovlPitchFrame, 820, 220, 58, 58,
                         Picture::Named("imgChordPitchBig" + platform::TwoDigits(k)));
    // A big tile calls the same handlers as the small tile of its pitch. Each passes its own
    // height and width, so one release check suits both sizes.
    t->MouseDown = [this, k](int, int) { return PitchTileDown(k); };
    t->MouseUp = [this, k, t](int x, int y) { PitchTileUp(k, t->Height(), t->Width(), x, y); };
    cnvTilePitchBig[k] = t;
  }
  // The offset of 145 centers the 46 pixel tile in the 336 pixel oval: (336 - 46) / 2. It is added
  // to the oval's own starting corner.
  cnvPitchAnswer =
      new Canvas(ovlPitchFrame, 820 + 145, 220 + 145, 46, 46, Picture::Named("imgTileBlank"));
  cnvPitchAnswer->MouseDown = [this](int x, int y) { return cnvPitchAnswer_MouseDown(x, y); };
  cnvPitchAnswer->MouseUp = [this](int x, int y) { cnvPitchAnswer_MouseUp(x, y); };
}

// A number outside the table gives the nearest end, so -1 shows chord 0's picture.
const platform::Picture& frmFrundle::ChordPicture(int chord) const {
  return welChord[std::clamp(chord, 0, Counts::kLastChord)].Image();
}

// The answer is read from the picture on the tile, so whatever blanks a tile also changes this
// result. The index must be that of a chord with a tile.
bool frmFrundle::TileShowsChord(int index) const {
  return !(cnvChord[index]->Backdrop() == Picture::Named("imgTileBlank"));
}
