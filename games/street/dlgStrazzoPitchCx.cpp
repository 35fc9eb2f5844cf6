/*
 * Offers twelve eggs, one a pitch class, and stores the chosen one as the current pitch.
 * Event_Open works out from the saved levels which eggs are locked and greys them; the mouse
 * handlers then go by that result, so it must run before they do. Hovering over an open egg shows
 * the furthest road reached on it, and releasing the button over it sets the pitch and closes the
 * dialog.
 */
#include "games/street/dlgStrazzoPitchCx.h"

#include <string>

#include "core/Look.h"
#include "core/PictureFamilies.h"
#include "core/modLookups.h"
#include "core/modScores.h"
#include "core/modVars.h"
#include "games/street/Pictures.h"
#include "games/street/frmStrazzo.h"
#include "platform/base/Array.h"

namespace {

// Indexed by pitch class from C: the white keys are 0, 2, 4, 5, 7, 9 and 11.
constexpr platform::Array<bool, 12> kWhite = {true,  false, true,  false, true,  true,
                                              false, true,  false, true,  false, true};

int Level(int p) {
  return modScores::iStzLevels[p];
}

}  // namespace

dlgStrazzoPitchCx::dlgStrazzoPitchCx()
    : Window(340, 202, platform::WindowKind::MovableModal, "Choose Pitch") {
  PictureFamilies::Register();
  street::pictures::Register();
  SetBackColor(0xF8C300);
  for (int i = 0; i < 12; ++i) {
    auto* e = new platform::Canvas(this, 22 + 52 * (i % 6), i < 6 ? 26 : 98, 40, 60,
                                   platform::Picture::Named(street::pictures::EggName(i, "Up")));
    e->MouseEnter = [this, i] { cnvPitchCx_MouseEnter(i); };
    e->MouseExit = [this, i] { cnvPitchCx_MouseExit(i); };
    e->MouseDown = [this, i](int x, int y) { return cnvPitchCx_MouseDown(i, x, y); };
    e->MouseUp = [this, i](int x, int y) { cnvPitchCx_MouseUp(i, x, y); };
    cnvPitchCx[i] = e;
  }
  lblHighLvl = new platform::StaticText(this, 20, 170, 300, 20);
  lblHighLvl->SetFont(Look::kHeavy, 12);
  lblHighLvl->SetTextColor(0x000000);
  lblHighLvl->SetAlignment(platform::Align::Center);
}

void dlgStrazzoPitchCx::Event_Open() {
  // With no street window (none has built the ladder) the release level is the ladder's own.
  const auto* w = platform::Implicit<frmStrazzo>::Peek();
  const int R = w ? w->iStzLvlRelease : 99;
  // The two tests differ at the limit. With a release level of 99, C at 99 counts towards the
  // black keys but does not open the white ones; that takes 100.
  const bool whiteOpen = Level(0) > R;
  bool blackOpen = true;
  for (int p = 0; p < 12; ++p)
    if (kWhite[p] && Level(p) < R) blackOpen = false;
  // Starts at 1 because C stays open. A pitch that already has a level of 1 or more stays open
  // whatever the rule for its kind says.
  for (int i = 1; i < 12; ++i) {
    const bool kindOpen = kWhite[i] ? whiteOpen : blackOpen;
    locked_[i] = Level(i) <= 0 && !kindOpen;
    if (locked_[i]) cnvPitchCx[i]->SetBackdrop("imgEggOff");
  }
}

bool dlgStrazzoPitchCx::Event_KeyDown(const std::string&) {
  return true;  // only an egg closes it
}

bool dlgStrazzoPitchCx::Locked(int index) const {
  return locked_[index];
}

void dlgStrazzoPitchCx::cnvPitchCx_MouseEnter(int index) {
  if (Locked(index)) return;
  lblHighLvl->SetText("Furthest Road = " + std::to_string(Level(index)));
}

void dlgStrazzoPitchCx::cnvPitchCx_MouseExit(int) {
  lblHighLvl->SetText("");
}

bool dlgStrazzoPitchCx::cnvPitchCx_MouseDown(int index, int, int) {
  // A locked egg refuses the press and keeps its off picture.
  if (Locked(index)) return false;
  cnvPitchCx[index]->SetBackdrop(street::pictures::EggName(index, "Dn"));
  return true;
}

void dlgStrazzoPitchCx::cnvPitchCx_MouseUp(int index, int x, int y) {
  auto* e = cnvPitchCx[index];
  if (modLookups::CheckMouseUp(e->Height(), e->Width(), x, y)) {
    modVars::iStzCurrentPitch = index;
    Close();
    return;
  }
  // Released off the egg: the pitch stays as it was and the egg returns to its up picture.
  e->SetBackdrop(street::pictures::EggName(index, "Up"));
}
