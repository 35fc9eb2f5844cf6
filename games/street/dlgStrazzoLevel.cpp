/*
 * Lets the player pick the road to play on the current pitch and shows the choice on a small
 * street sign. Arrow clicks, arrow keys and typed digits all change iNewLvl, which is kept between
 * 1 and iTopLvl, and then redraw the sign and the arrows. Nothing outside the dialog changes until
 * LevelSet, reached from the pitch egg or the keypad's Enter, stores the level and restarts a
 * running game. Escape and the other egg close without storing. Event_Open must run before input,
 * as it sets both levels.
 */
#include "games/street/dlgStrazzoLevel.h"

#include <algorithm>
#include <string>

#include "core/PictureFamilies.h"
#include "core/modLookups.h"
#include "core/modScores.h"
#include "core/modVars.h"
#include "games/street/Pictures.h"
#include "games/street/StreetSign.h"
#include "games/street/frmStrazzo.h"

namespace {

// The pitch is used as an index into the level tables and in picture names, so it is held to 0 to
// 11 here.
int Pitch() {
  return std::clamp(modVars::iStzCurrentPitch, 0, 11);
}

}  // namespace

dlgStrazzoLevel::dlgStrazzoLevel()
    : Window(306, 188, platform::WindowKind::MovableModal, "Choose Level") {
  PictureFamilies::Register();
  street::pictures::Register();
  SetBackColor(0xF8C300);
  for (int i = 0; i < 2; ++i) {
    auto* e = new platform::Canvas(this, i == 0 ? 27 : 246, 111, 40, 60,
                                   platform::Picture::Named(i == 0 ? "imgEggOff" : "imgEgg00Up"));
    e->MouseDown = [this, i](int x, int y) { return cnvPitchEgg_MouseDown(i, x, y); };
    e->MouseUp = [this, i](int x, int y) { cnvPitchEgg_MouseUp(i, x, y); };
    cnvPitchEgg[i] = e;
  }
  welArrow = {
      platform::PictureStore("imgArrowLeftYUp"),  platform::PictureStore("imgArrowLeftYDn"),
      platform::PictureStore("imgArrowLeftYOff"), platform::PictureStore("imgArrowRightYUp"),
      platform::PictureStore("imgArrowRightYDn"), platform::PictureStore("imgArrowRightYOff")};
  for (int i = 0; i < 2; ++i) {
    auto* a = new platform::Canvas(this, i == 0 ? 106 : 160, 128, 42, 26,
                                   welArrow[i == 0 ? 2 : 5].Image());
    a->MouseDown = [this, i](int x, int y) { return cnvArrowLvl_MouseDown(i, x, y); };
    a->MouseUp = [this, i](int x, int y) { cnvArrowLvl_MouseUp(i, x, y); };
    cnvArrowLvl[i] = a;
  }
  cnvSignLvl =
      new platform::Canvas(this, 20, -47, 264, 136, platform::Picture::Named("imgStreetSignY"));
  for (int d = 0; d < 4; ++d)
    cnvNumGn[d] = new platform::Canvas(cnvSignLvl, 92 + 22 * d, 51, 22, 24,
                                       platform::Picture::Named("imgGn9"));
  cnvThs = new platform::Canvas(cnvSignLvl, 145, 51, 41, 24, platform::Picture::Named("imgThs0"));
  cnvStz = new platform::Canvas(cnvSignLvl, 192, 50, 83, 27, platform::Picture::Named("imgStz0"));
}

void dlgStrazzoLevel::Event_Open() {
  const int p = Pitch();
  cnvPitchEgg[1]->SetBackdrop(street::pictures::EggName(p, "Up"));
  // A pitch not yet played may have level 0; road 1 is open even then.
  iTopLvl = std::max(modScores::iStzLevels[p], 1);
  iNewLvl = std::max(modVars::iStzCurrentLevel, 1);
  MakeLvlNum();
  CheckArrows();
}

// Digits build a number while bNumType is set. With a top road of 25, typing 2 then 5 gives 2,
// then 25; 25 is the top, so the next digit starts a new number.
bool dlgStrazzoLevel::Event_KeyDown(const std::string& key) {
  namespace kc = platform::keycode;
  int step = 0;
  if (platform::KeyIsDown(kc::Up) || platform::KeyIsDown(kc::Right)) step = 1;
  if (platform::KeyIsDown(kc::Down) || platform::KeyIsDown(kc::Left)) step = -1;
  if (step != 0) LevelIncrement(step);
  if (key == "\x1b") {
    Cansel();
    return true;
  }
  if (platform::KeyIsDown(kc::KeypadEnter)) {
    LevelSet();
    return true;
  }
  if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') {
    // The typed number is capped well above any level, so it never overflows.
    const long long candidate =
        bNumType ? std::min<long long>(iNewLvl * 10LL + (key[0] - '0'), 1LL << 40) : key[0] - '0';
    // Cleared before the range test, so a refused digit also ends the number: with a top road of
    // 25, 2 then 7 leaves the sign at 2 and the next digit starts afresh. A leading 0 is refused
    // too.
    bNumType = false;
    if (candidate >= 1 && candidate <= iTopLvl) {
      iNewLvl = static_cast<int>(candidate);
      MakeLvlNum();
      CheckArrows();
      bNumType = candidate < iTopLvl;
    }
  }
  return true;
}

// A step past either end stays at that end. The typed number is ended as well, so a digit after a
// step replaces the road instead of extending it.
void dlgStrazzoLevel::LevelIncrement(int step) {
  int n = iNewLvl + step;
  if (n <= 0) n = 1;
  if (n > iTopLvl) n = iTopLvl;
  iNewLvl = n;
  MakeLvlNum();
  CheckArrows();
  bNumType = false;
}

void dlgStrazzoLevel::LevelSet() {
  // Confirming the road already in play just closes, leaving the running game and the pitch's
  // iStzChix count alone. The new level is stored before GameZap is called.
  if (iNewLvl != modVars::iStzCurrentLevel) {
    modVars::iStzCurrentLevel = iNewLvl;
    if (auto* w = platform::Implicit<frmStrazzo>::Peek()) w->GameZap(true);
    modScores::iStzChix[Pitch()] = 0;
  }
  Close();
}

void dlgStrazzoLevel::Cansel() {
  Close();
}

// Lays the sign out anew, since a 1 is narrower than other digits and moves all that follows. On
// the plate built here (left 20, width 264), road 12 puts its digits at 81 and 94, the suffix at
// 116 and the name at 163.
void dlgStrazzoLevel::MakeLvlNum() {
  const StreetSign::Line line =
      StreetSign::Compose(iNewLvl, cnvSignLvl->Left(), cnvSignLvl->Width());
  for (std::size_t d = 0; d < 4; ++d) {
    auto* c = cnvNumGn[d];
    c->SetVisible(line.digit[d] >= 0);
    if (line.digit[d] < 0) continue;
    c->SetBackdrop("imgGn" + std::to_string(line.digit[d]));
    c->SetBounds(line.left[d], c->Top(), line.width[d], c->Height());
  }
  cnvThs->SetBackdrop("imgThs" + std::to_string(line.suffix));
  cnvThs->SetLeft(line.suffixLeft);
  cnvStz->SetBackdrop("imgStz" + std::to_string(Pitch()));
  cnvStz->SetLeft(line.nameLeft);
}

// In welArrow the left arrow's up, down and off pictures are 0 to 2, the right arrow's 3 to 5. An
// arrow shows off when its step would leave 1 to iTopLvl.
void dlgStrazzoLevel::CheckArrows() {
  cnvArrowLvl[0]->SetBackdrop(welArrow[iNewLvl < 2 ? 2 : 0].Image());
  cnvArrowLvl[1]->SetBackdrop(welArrow[iNewLvl < iTopLvl ? 3 : 5].Image());
}

bool dlgStrazzoLevel::cnvPitchEgg_MouseDown(int index, int, int) {
  cnvPitchEgg[index]->SetBackdrop(index == 0 ? "imgEggOffDn"
                                             : street::pictures::EggName(Pitch(), "Dn"));
  return true;
}

void dlgStrazzoLevel::cnvPitchEgg_MouseUp(int index, int x, int y) {
  auto* e = cnvPitchEgg[index];
  // The choice counts when the button is released over the egg; released elsewhere, the egg goes
  // back to its up picture and the dialog stays open.
  if (modLookups::CheckMouseUp(e->Height(), e->Width(), x, y)) {
    if (index == 0)
      Cansel();
    else
      LevelSet();
    return;
  }
  e->SetBackdrop(index == 0 ? "imgEggOff" : street::pictures::EggName(Pitch(), "Up"));
}

bool dlgStrazzoLevel::cnvArrowLvl_MouseDown(int index, int, int) {
  // The same limits as in CheckArrows, so an arrow drawn off does not take the press.
  const bool acts = index == 0 ? iNewLvl > 1 : iNewLvl < iTopLvl;
  if (!acts) return false;
  cnvArrowLvl[index]->SetBackdrop(welArrow[index == 0 ? 1 : 4].Image());
  return true;
}

void dlgStrazzoLevel::cnvArrowLvl_MouseUp(int index, int x, int y) {
  auto* a = cnvArrowLvl[index];
  // Both branches put the up or off picture back, as LevelIncrement ends in CheckArrows too.
  if (modLookups::CheckMouseUp(a->Height(), a->Width(), x, y))
    LevelIncrement(index == 0 ? -1 : 1);
  else
    CheckArrows();
}
