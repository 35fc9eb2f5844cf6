// The stream game window's controls, in the order they stack: the control panel and the loss
// frame, the answer boxes with their dots and tiles, the palette, the help chord, the vessels
// and the box tools on top; then the opening of the window.
#include <algorithm>
#include <string>

#include "core/Look.h"
#include "core/PictureFamilies.h"
#include "core/modInputOutput.h"
#include "core/modLookups.h"
#include "core/modVars.h"
#include "games/stream/Pictures.h"
#include "games/stream/Timing.h"
#include "games/stream/frmPlimmer.h"
#include "launcher/frmMain.h"
#include "platform/base/Array.h"
#include "platform/base/Format.h"

using platform::Canvas;
using platform::Picture;
using platform::StaticText;

namespace {

constexpr platform::Color kBoxFill = Look::kBackground;
// The panel's centred captions and readouts.
constexpr Look::TextLook kCaption{.color = Look::kIvory, .align = platform::Align::Center};
constexpr Look::TextLook kPlainCaption{
    .font = "Arial", .color = Look::kIvory, .align = platform::Align::Center};
constexpr int kOffscreen = -200;  // where the templates of cloned controls wait

}  // namespace

// Builds the controls and timers but reads no stored level; that waits for InitPlimForm when the
// window opens. The picture families are registered first because the stores and canvases below
// ask for pictures by name.
frmPlimmer::frmPlimmer() : Window(950, 665, platform::WindowKind::Document, "Plimmer") {
  PictureFamilies::Register();
  PictureFamilies::RegisterNextButton();  // the Play button is the frog game's Next button
  stream::pictures::Register();
  SetMinimizeButton(true);

  for (int k = 0; k < Counts::kChords; ++k)
    welChord[k] = platform::PictureStore(PictureFamilies::ChordTileName(k));
  // Notes 48 to 84: a dark octave, a plain one, a lit one, and the blank note on top.
  constexpr int oct = Counts::kPitches;
  // The index is the note less 48, the same sum DotWelFromMIDI does: 48 is the first dark picture,
  // 60 the first plain one and 83 the last lit one. Changing this layout means changing DotPicture
  // too.
  for (int i = 0; i < oct; ++i) {
    welPitch[i] = platform::PictureStore("imgChordPitchDk" + platform::TwoDigits(i));
    welPitch[i + oct] = platform::PictureStore("imgChordPitch" + platform::TwoDigits(i));
    welPitch[i + 2 * oct] = platform::PictureStore("imgChordPitchLit" + platform::TwoDigits(i));
  }
  welPitch[3 * oct] = platform::PictureStore("imgChordPitch12");
  for (int f = 0; f < 5; ++f) {
    welPlimA[f] = platform::PictureStore("imgPlim" + std::to_string(f) + "a");
    welPlimB[f] = platform::PictureStore("imgPlim" + std::to_string(f) + "b");
  }
  // Three pictures for each arrow in the order up, down, off. The arrow handlers rely on it: 3 *
  // index is the raised picture and 3 * index + 1 the pressed one.
  const char* arrows[] = {"imgMinusUp", "imgMinusDn", "imgMinusOff",
                          "imgPlusUp",  "imgPlusDn",  "imgPlusOff"};
  for (std::size_t i = 0; i < welArrowNav.size(); ++i)
    welArrowNav[i] = platform::PictureStore(arrows[i]);

  // Controls made later lie on top, so the order of these calls and of the lines inside them is
  // part of the layout.
  BuildPanel();
  BuildAnswerSide();
  BuildMenus();

  // The timers are held by plain pointers, and the destructor deletes them.
  tmrNote = new platform::Timer(this, stream::timing::kNoteMs);
  tmrNote->Action = [this] { PlayOne(); };
  tmrLose = new platform::Timer(this, stream::timing::kLoseStepMs);
  tmrLose->Action = [this] { PlayLose(); };
  // Runs once, one loss step after PlayLose has finished its sixth turn, so that the last sound
  // lasts as long as the others before LoseSoundEnd silences it.
  tmrLoseEnd = new platform::Timer(this, stream::timing::kLoseStepMs);
  tmrLoseEnd->Action = [this] { LoseSoundEnd(); };
}

void frmPlimmer::BuildPanel() {
  using platform::Align;
  lblMessages =
      Look::Overlay(this, 20, 11, 212, 54, "click Play Stream\rto begin", kCaption.Sized(16));
  // The messages break their lines with \r, as in the win text, and need a label of several lines.
  lblMessages->SetMultiline(true);

  auto button = [this](int left, int top, int w, int h, const char* pic) {
    return new Canvas(this, left, top, w, h, Picture::Named(pic));
  };
  cnvNext = button(13, 60, 58, 58, "imgNoteButUp");
  cnvNext->MouseDown = [this](int x, int y) { return cnvNext_MouseDown(x, y); };
  cnvNext->MouseUp = [this](int x, int y) { cnvNext_MouseUp(x, y); };
  lblStream = Look::Overlay(this, -1, 116, 80, 20, "Play", kPlainCaption.Sized(13));
  lblStream->SetBold(true);
  cnvDefeat = button(89, 71, 29, 28, "imgSpinUp");
  cnvDefeat->MouseDown = [this](int x, int y) { return cnvDefeat_MouseDown(x, y); };
  cnvDefeat->MouseUp = [this](int x, int y) { cnvDefeat_MouseUp(x, y); };
  lblLevelCaption111 = Look::Overlay(this, 83, 101, 41, 15, "give up", kPlainCaption.Sized(11));
  cnvReset = button(134, 71, 29, 28, "imgZapUp");
  cnvReset->MouseDown = [this](int x, int y) { return cnvReset_MouseDown(x, y); };
  cnvReset->MouseUp = [this](int x, int y) { cnvReset_MouseUp(x, y); };
  lblLevelCaption11 = Look::Overlay(this, 129, 101, 41, 15, "cancel", kPlainCaption.Sized(11));
  cnvRepeat = button(181, 60, 58, 58, "imgCheckOff");
  cnvRepeat->MouseDown = [this](int x, int y) { return cnvRepeat_MouseDown(x, y); };
  cnvRepeat->MouseUp = [this](int x, int y) { cnvRepeat_MouseUp(x, y); };
  lblPlims = Look::Overlay(this, 180, 116, 59, 20, "Launch!", kPlainCaption.Sized(13));
  lblPlims->SetBold(true);
  for (int i = 0; i < 2; ++i) {
    auto* r = new platform::RectangleShape(this, i == 0 ? 10 : 179, 142, 60, 4);
    r->SetFillColor(0x000000);  // black rules either side of the level
    r->SetBorderColor(0x000000);
    recDiv[i] = r;
  }
  lblLevel = Look::Overlay(this, 93, 130, 64, 25, "1", kCaption.Sized(18));
  // The index is captured by value and serves three uses: the place in cnvArrowNav, the group of
  // three in welArrowNav, and the direction given to LevelShift, where 0 is down and 1 up.
  for (int i = 0; i < 2; ++i) {
    auto* a = button(i == 0 ? 79 : 150, 132, 22, 23, i == 0 ? "imgMinusUp" : "imgPlusUp");
    a->MouseDown = [this, i](int x, int y) { return cnvArrowNav_MouseDown(i, x, y); };
    a->MouseUp = [this, i](int x, int y) { cnvArrowNav_MouseUp(i, x, y); };
    cnvArrowNav[i] = a;
  }
  lblBlort[0] = Look::Overlay(this, 10, 9, 72, 42, "OH",
                              {.size = 24, .color = Look::kIvory, .align = platform::Align::Right});
  lblBlort[1] = Look::Overlay(this, 164, 9, 72, 42, "NO!",
                              {.size = 24, .color = Look::kIvory, .align = platform::Align::Left});
  // Hidden until GameLose shows them; PlayLose hides them again when the replay ends.
  for (auto* b : lblBlort) {
    b->SetTextColor(0xF6C945);
    b->SetVisible(false);
  }
  // The back plate is made before the front one so that recLoser[0] covers it, leaving its right
  // and lower edge in view. PlayLose places its picture by recLoser[0], so the two indexes can't
  // be swapped.
  recLoser[1] = new platform::RoundRectangle(this, 101, 14, 57, 55, 16, 16);
  recLoser[1]->SetFillColor(0x336077);
  recLoser[1]->SetBorderWidth(0);
  recLoser[0] = new platform::RoundRectangle(this, 93, 7, 57, 55, 16, 16);
  recLoser[0]->SetFillColor(kBoxFill);
  recLoser[0]->SetBorderColor(0x000000);
  recLoser[0]->SetBorderWidth(3);
  // Place, size and picture are set at each turn of the replay: 46 wide for a block's tile, 38 for
  // a single note.
  cnvLose = new Canvas(this, kOffscreen, kOffscreen, 46, 46, Picture::Named("imgTileBlank"));
  for (auto* r : recLoser) r->SetVisible(false);
  cnvLose->SetVisible(false);
}

void frmPlimmer::BuildAnswerSide() {
  // Boxes first, each with its dots and tile inside, so the vessels sail over them.
  for (int b = 0; b < kSlots; ++b) {
    auto* r = new platform::RectangleShape(this, kOffscreen, kOffscreen, 156, 52);
    r->SetFillColor(kBoxFill);
    r->MouseDown = [this, b](int x, int y) { return recChord_MouseDown(b, x, y); };
    r->MouseUp = [this, b](int x, int y) { recChord_MouseUp(b, x, y); };
    recChord[b] = r;
  }
  recChordBox = new platform::RectangleShape(this, 243, 7, 696, 236);
  recChordBox->SetFillColor(kBoxFill);
  recChordBox->SetBevel(0x3D738F, 0xCFE1EB);
  // Each chord gets a tile from the start, hidden and blank. InitChordCx gives it its picture and
  // place, and ShowCxTiles decides whether it shows. The handlers carry k, so a tile's index must
  // stay its chord's number.
  for (int k = 0; k < Counts::kChords; ++k) {
    auto* t = new Canvas(this, kOffscreen, kOffscreen, 46, 46, Picture::Named("imgTileBlank"));
    t->SetVisible(false);
    t->MouseDown = [this, k](int x, int y) { return cnvChordCx_MouseDown(k, x, y); };
    t->MouseUp = [this, k](int x, int y) { cnvChordCx_MouseUp(k, x, y); };
    t->MouseEnter = [this, k] { cnvChordCx_MouseEnter(k); };
    t->MouseExit = [this, k] { cnvChordCx_MouseExit(k); };
    cnvChordCx[k] = t;
  }
  // A second loop, so that each strike lies above all the tiles; made together with its tile, it
  // could be covered by a later one.
  for (int k = 0; k < Counts::kChords; ++k) {
    auto* s = new Canvas(this, kOffscreen, kOffscreen, 46, 46, Picture::Named("imgChordStrike"));
    s->SetVisible(false);
    s->SetMouseTransparent(true);  // a press on a crossed-out chord switches it back on
    cnvChordStrike[k] = s;
  }
  cnvHelpChord = new Canvas(this, 188, 159, 46, 46, Picture::Named("imgTileBlank"));
  // Just the first of these positions lasts: ShowHelpChord spaces the other dots anew from dot 0
  // to suit three or four notes.
  constexpr platform::Array<int, 4> helpLefts = {16, 53, 90, 127};
  for (std::size_t j = 0; j < 4; ++j) {
    cnvHelpDot[j] = new Canvas(this, helpLefts[j], 163, 38, 38, Picture::Named("imgChordPitch12"));
    cnvHelpDot[j]->SetVisible(false);
  }
  lblEquals = Look::Overlay(this, 165, 175, 16, 20, "=", kCaption.Sized(16));

  for (int i = 0; i < 5; ++i) {
    // The starting place matters: InitPlimCnvs deals the animals only while vessel 0 is not at
    // left 20, so waiting offscreen brings about the first deal.
    auto* v = new Canvas(this, kOffscreen, kOffscreen, 54, 52, Picture::Named("imgPlim0a"));
    // A press on a vessel has to reach the box it covers.
    v->SetMouseTransparent(true);
    cnvPlim[i] = v;
  }
  for (auto& d : cnvBufDot) {
    d = new Canvas(this, kOffscreen, kOffscreen, 38, 38, Picture::Named("imgChordPitch12"));
    d->SetVisible(false);
  }
  cnvSpk = new Canvas(this, kOffscreen, kOffscreen, 29, 28, Picture::Named("imgSpkUp"));
  cnvSpk->SetVisible(false);
  cnvSpk->MouseDown = [this](int x, int y) { return cnvSpk_MouseDown(x, y); };
  cnvSpk->MouseUp = [this](int x, int y) { cnvSpk_MouseUp(x, y); };
  cnvZap = new Canvas(this, kOffscreen, kOffscreen, 29, 28, Picture::Named("imgZapUp"));
  cnvZap->SetVisible(false);
  cnvZap->MouseDown = [this](int x, int y) { return cnvZap_MouseDown(x, y); };
  cnvZap->MouseUp = [this](int x, int y) { cnvZap_MouseUp(x, y); };
}

void frmPlimmer::Event_Open() {
  InitPlimForm();
}

// The answer is false whatever PressKey did with the key.
bool frmPlimmer::Event_KeyDown(const std::string& key) {
  PressKey(key);
  return false;
}

// Runs at each opening, and the order counts: chord table, stored values, capped level, then the
// controls that show them. InitPix comes last because the palette and the help chord read the
// level and the table.
void frmPlimmer::InitPlimForm() {
  SetBackColor(modVars::BC);
  modLookups::MakeChords();  // first: the ladder's end comes from the chord table
  // False reads the stored values; LevelChange passes true to write them.
  modInputOutput::IOPlimmer(false);
  // A stored level past the ladder's end is read as its last level, so the level shown,
  // played and reached agree (a win there stays there).
  modVars::iPlimLevel =
      std::min(modVars::iPlimLevel, modLookups::PlimChordFinalLevel(Counts::kLastChord));
  // Play starts at the highest level reached, so the plus arrow is off at first. SetArrowImg
  // compares these two values and must follow this line.
  iPlimCurrentLevel = modVars::iPlimLevel;
  lblLevel->SetText(std::to_string(iPlimCurrentLevel + 1));
  SetArrowImg();
  PlimSpeed(modVars::iPlimSpeed);
  // The menu bar outlives the window, so the item's mark is set again from the preference.
  mnuNoteSingles->SetChecked(modVars::bNoteShorties);
  // No box is current yet; ChordCxClick ignores a chord while this is below 0.
  iCurrentBox = -1;
  // The main window may not exist, and Peek is tested for null before hiding it.
  if (auto* m = platform::Implicit<frmMain>::Peek()) m->Hide();
  InitPix();
}

// The boxes come first because InitPlimCnvs stands each vessel on the top edge of the first box in
// its row.
void frmPlimmer::InitPix() {
  InitBoxes();
  InitChordCx();
  InitPlimCnvs();
}

// The result can fall outside the picture table, below 0 for notes under 48 and above 36 for notes
// over 84; DotPicture does the bounding.
int frmPlimmer::DotWelFromMIDI(int n) {
  return n - 48;
}

// Any number gets a picture. Note 60 gives index 12, the first plain one; note 45 gives -3 and
// falls back to 45 % 12, the dark picture 9; note 90 gives 42 and shows blank. Values up to 20,
// among them the -1 of a silent slot and the 0 from ToneOf, also show blank.
const Picture& frmPlimmer::DotPicture(int note) const {
  int i = DotWelFromMIDI(note);
  // A typed note can lie a few semitones below the darkest set: it shows its pitch class dark.
  if (note > 20 && i < 0) i = note % Counts::kPitches;
  if (i < 0 || i > 36) i = 36;
  return welPitch[i].Image();
}

// GameLose gives an empty box the chord -1, which lands on the blank tile here.
Picture frmPlimmer::TilePicture(int chord) const {
  if (chord < 0 || chord > Counts::kLastChord) return Picture::Named("imgTileBlank");
  return welChord[chord].Image();
}

// A chord or tone out of range gives 0 instead of reading past KordTones. The replay sends
// note-offs just for notes above 20, so 0 counts as no note there.
int frmPlimmer::ToneOf(int k, int t) {
  if (k < 0 || k > Counts::kLastChord || t < 0 || t > 3) return 0;
  return modVars::KordTones[k][t];
}
