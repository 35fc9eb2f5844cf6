/*
 * Lets the user step through player names, rename them, add new ones and pick the current one.
 * Names are edited in the copy sTempNames, but modVars::iCurrentPlayer moves at once with the
 * arrows, so iOrigPlayer keeps the value to restore on cancel. The field shows one name at a time,
 * and every move away from it first calls SaveName. The green button puts the copy into modVars
 * and stores it; the red one drops it.
 */
#include "launcher/dlgSelectPlayer.h"

#include <algorithm>

#include "core/Look.h"
#include "core/PictureFamilies.h"
#include "core/modInputOutput.h"
#include "core/modLookups.h"
#include "core/modVars.h"
#include "launcher/frmMain.h"
#include "platform/base/BinaryStream.h"

namespace {

std::string DefaultName(int index) {
  return "Player " + std::to_string(index + 1);
}

// Only spaces count as blanks.
bool Blank(const std::string& s) {
  // An empty string also finds nothing and so counts as blank.
  return s.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

dlgSelectPlayer::dlgSelectPlayer()
    : Window(342, 178, platform::WindowKind::MovableModal, "Select Player") {
  PictureFamilies::Register();
  SetBackColor(platform::RGB(0, 0, 0));
  txtPlayerName = new platform::TextField(this, 15, 14, 307, 37);
  platform::TextStyle st;
  st.font = Look::kHeavy;
  st.size = 24;
  st.color = platform::RGB(255, 255, 255);
  txtPlayerName->SetStyle(st);
  txtPlayerName->SetBackColor(platform::RGB(0, 0, 0));
  txtPlayerName->SetAlignment(platform::Align::Center);
  txtPlayerName->SetBorder(false);

  cnvArrow[0] =
      new platform::Canvas(this, 53, 79, 41, 25, platform::Picture::Named("imgArrowPushLeftUp"));
  cmdAdd = new platform::PushButton(this, 106, 79, 125, 20, "Add New Player");
  cmdAdd->Action = [this] { PlayerAdd(); };
  cnvArrow[1] =
      new platform::Canvas(this, 243, 79, 41, 25, platform::Picture::Named("imgArrowPushRightUp"));
  cnvCloze[0] =
      new platform::Canvas(this, 27, 132, 40, 26, platform::Picture::Named("imgButtonRedUp"));
  cnvCloze[1] =
      new platform::Canvas(this, 276, 132, 40, 26, platform::Picture::Named("imgButtonGreenUp"));
  // Slot 0 is the left arrow and the red button, slot 1 the right arrow and the green one; the
  // handlers tell them apart by this number.
  for (int i = 0; i < 2; ++i) {
    platform::Canvas* a = cnvArrow[i];
    a->MouseDown = [this, i](int x, int y) { return cnvArrow_MouseDown(i, x, y); };
    a->MouseUp = [this, i](int x, int y) { cnvArrow_MouseUp(i, x, y); };
    a->MouseExit = [this, i] { cnvArrow_MouseExit(i); };
    platform::Canvas* c = cnvCloze[i];
    c->MouseDown = [this, i](int x, int y) { return cnvCloze_MouseDown(i, x, y); };
    c->MouseUp = [this, i](int x, int y) { cnvCloze_MouseUp(i, x, y); };
    c->MouseExit = [this, i] { cnvCloze_MouseExit(i); };
  }
}

std::string dlgSelectPlayer::LimitName(const std::string& name) {
  return platform::CutUtf8(name, 255);  // a name is stored in one length byte
}

void dlgSelectPlayer::Event_Open() {
  // This is the last index rather than the number of names: three names give 2.
  iPlayerCount = static_cast<int>(modVars::sPlayerNames.size()) - 1;
  iOrigPlayer = modVars::iCurrentPlayer;
  // A negative index turns into a huge unsigned value, so the single size check below rejects it
  // as well.
  std::size_t p = static_cast<std::size_t>(modVars::iCurrentPlayer);
  ShowName(p < modVars::sPlayerNames.size() ? modVars::sPlayerNames[p] : "");
  sTempNames.assign(modVars::sPlayerNames.begin(), modVars::sPlayerNames.end());
  // The copy is never empty, so the last index used elsewhere is at least 0.
  if (sTempNames.empty()) sTempNames.push_back(DefaultName(0));
  ButtonUps();
}

void dlgSelectPlayer::ShowName(const std::string& name) {
  txtPlayerName->SetText(name);
  // Read back from the field rather than taken from name, so SaveName compares like with like even
  // if the field altered the text.
  sShownName = txtPlayerName->Text();
}

void dlgSelectPlayer::SaveName() {
  std::string t = txtPlayerName->Text();
  if (!Blank(t) && t == sShownName) return;  // not edited: the stored name stays as it is
  // A name wiped out by the user falls back to its number: index 2 becomes Player 3.
  if (Blank(t)) t = DefaultName(modVars::iCurrentPlayer);
  std::size_t p = static_cast<std::size_t>(modVars::iCurrentPlayer);
  if (p < sTempNames.size()) sTempNames[p] = LimitName(t);
}

void dlgSelectPlayer::ButtonUps() {
  cnvCloze[0]->SetBackdrop("imgButtonRedUp");
  cnvCloze[1]->SetBackdrop("imgButtonGreenUp");
  cnvArrow[0]->SetBackdrop(modVars::iCurrentPlayer == 0 ? "imgArrowPushLeftDk"
                                                        : "imgArrowPushLeftUp");
  int last = static_cast<int>(sTempNames.size()) - 1;
  cnvArrow[1]->SetBackdrop(modVars::iCurrentPlayer == last ? "imgArrowPushRightDk"
                                                           : "imgArrowPushRightUp");
}

void dlgSelectPlayer::PlayerSwap(int step) {
  // Must come before the index changes, since SaveName writes to the entry of the current player.
  SaveName();
  int last = static_cast<int>(sTempNames.size()) - 1;
  // A step past either end becomes no step: with a last index of 2, going right from 2 would give
  // 3, so the player stays at 2.
  if (modVars::iCurrentPlayer + step < 0 || modVars::iCurrentPlayer + step > last) step = 0;
  // a current index outside the list comes back into it
  modVars::iCurrentPlayer = std::clamp(modVars::iCurrentPlayer + step, 0, last);
  ShowName(sTempNames[static_cast<std::size_t>(modVars::iCurrentPlayer)]);
  ButtonUps();
}

void dlgSelectPlayer::PlayerAdd() {
  SaveName();
  // The old size is the index of the new entry: with three names k is 3 and the new one is called
  // Player 4.
  int k = static_cast<int>(sTempNames.size());
  sTempNames.push_back(DefaultName(k));
  ShowName(sTempNames.back());
  modVars::iCurrentPlayer = k;
  // The new entry is the last and has at least one before it, so only the right arrow is dark.
  cnvArrow[0]->SetBackdrop("imgArrowPushLeftUp");
  cnvArrow[1]->SetBackdrop("imgArrowPushRightDk");
}

bool dlgSelectPlayer::cnvArrow_MouseDown(int index, int, int) {
  int last = static_cast<int>(sTempNames.size()) - 1;
  // True only when there is a player to move to on that side.
  return index == 0 ? modVars::iCurrentPlayer > 0 : modVars::iCurrentPlayer < last;
}

void dlgSelectPlayer::cnvArrow_MouseUp(int index, int x, int y) {
  platform::Canvas* a = cnvArrow[index];
  if (modLookups::CheckMouseUp(a->Height(), a->Width(), x, y)) PlayerSwap(index == 0 ? -1 : 1);
}

void dlgSelectPlayer::cnvArrow_MouseExit(int) {
  ButtonUps();
}

bool dlgSelectPlayer::cnvCloze_MouseDown(int index, int, int) {
  cnvCloze[index]->SetBackdrop(index == 0 ? "imgButtonRedDn" : "imgButtonGreenDn");
  return true;
}

void dlgSelectPlayer::cnvCloze_MouseUp(int index, int x, int y) {
  // Resets the pressed picture first, so a release outside the button leaves nothing held down.
  ButtonUps();
  platform::Canvas* c = cnvCloze[index];
  if (modLookups::CheckMouseUp(c->Height(), c->Width(), x, y)) ClozeWindow(index);
}

void dlgSelectPlayer::cnvCloze_MouseExit(int) {
  ButtonUps();
}

void dlgSelectPlayer::ClozeWindow(int ok) {
  SaveName();
  if (ok == 1) {
    // The names must be in modVars before IOPlayers runs, and RefreshRandInst follows IOPrefs.
    modVars::sPlayerNames = sTempNames;
    modInputOutput::IOPlayers(true);
    modInputOutput::IOPrefs(false);
    modLookups::RefreshRandInst();
    std::size_t p = static_cast<std::size_t>(modVars::iCurrentPlayer);
    // Peek is tested because the launcher window may not exist; its label is then left alone.
    if (frmMain* m = platform::Implicit<frmMain>::Peek()) {
      if (p < modVars::sPlayerNames.size()) m->lblPlayerName->SetText(modVars::sPlayerNames[p]);
      m->Refresh();
    }
  } else {
    // SaveName touched only the copy, so putting the index back is all that cancelling needs.
    modVars::iCurrentPlayer = iOrigPlayer;
  }
  Close();
}
