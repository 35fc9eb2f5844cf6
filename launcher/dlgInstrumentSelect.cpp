/*
 * Fills two lists with the same instrument names and shows one of them, depending on
 * modVars::iInstrumentChoice. Choices 0 and 1 edit a single number through the pointer from
 * Setting, while choice 3 edits the flags in bInstrumentRandom. Nothing is written back until
 * cmdOK_Action.
 */
#include "launcher/dlgInstrumentSelect.h"

#include "core/modLookups.h"
#include "core/modVars.h"

namespace {

// These are list rows, counted from zero; the single settings count from one, so row 24
// corresponds to setting 25.
constexpr int kPiano = 0, kGuitar = 24;

// The setting the dialog edits, for choices 0 and 1.
int* Setting() {
  if (modVars::iInstrumentChoice == 0) return &modVars::iStzInstrument;
  if (modVars::iInstrumentChoice == 1) return &modVars::HarmonyInst;
  return nullptr;
}

}  // namespace

dlgInstrumentSelect::dlgInstrumentSelect()
    : Window(270, 302, platform::WindowKind::MovableModal, "Select Instrument") {
  lstInstruments = new platform::ListBox(this, 20, 26, 228, 202, false);
  lstInstrumentsRand = new platform::ListBox(this, 20, 260, 228, 202, true);
  lstInstrumentsRand->SetVisible(false);
  lstInstrumentsRand->MouseDown = [this](int x, int y) {
    return lstInstrumentsRand_CellClick(-1, 0, x, y);
  };
  cmdOK = new platform::PushButton(this, 102, 262, 69, 20, "OK");
  cmdOK->SetDefault(true);
  cmdOK->Action = [this] { cmdOK_Action(); };
}

void dlgInstrumentSelect::Event_Open() {
  for (const std::string& name : modVars::sInstrumentList) {
    lstInstruments->AddRow(name);
    lstInstrumentsRand->AddRow(name);
  }
  // Both lists share one place, since only one of them is visible at a time.
  lstInstrumentsRand->Move(lstInstruments->Left(), lstInstruments->Top());
  if (int* setting = Setting()) {
    // A setting of 5 selects row 4; a setting of 0 or one past the end selects nothing.
    int row = *setting - 1;
    if (row >= 0 && row < lstInstruments->ListCount()) {
      lstInstruments->SetListIndex(row, false);
      lstInstruments->ScrollTo(row);
    }
  }
  if (modVars::iInstrumentChoice == 3) {
    lstInstruments->SetVisible(false);
    lstInstrumentsRand->SetVisible(true);
    for (int r = 0; r < lstInstrumentsRand->ListCount(); ++r) {
      std::size_t i = static_cast<std::size_t>(r);
      // The flag list may be shorter than the instrument list; rows beyond its end count as off.
      bool on = i < modVars::bInstrumentRandom.size() && modVars::bInstrumentRandom[i];
      lstInstrumentsRand->SetSelected(r, on, false);
    }
  }
}

bool dlgInstrumentSelect::lstInstrumentsRand_CellClick(int, int, int, int) {
  // piano and guitar always belong to the set
  lstInstrumentsRand->SetSelected(kPiano, true, false);
  lstInstrumentsRand->SetSelected(kGuitar, true, false);
  return false;
}

void dlgInstrumentSelect::cmdOK_Action() {
  if (int* setting = Setting()) {
    int instrument = lstInstruments->ListIndex() + 1;
    // no row chosen: the previous instrument stays
    if (instrument >= 1 && instrument <= static_cast<int>(modVars::sInstrumentList.size()))
      *setting = instrument;
  }
  if (modVars::iInstrumentChoice == 3) {
    int rows = lstInstrumentsRand->ListCount();
    // Grown when too short, so the loop below can write every row; it is never shrunk.
    if (static_cast<int>(modVars::bInstrumentRandom.size()) < rows)
      modVars::bInstrumentRandom.resize(static_cast<std::size_t>(rows), false);
    for (int r = 0; r < rows; ++r)
      modVars::bInstrumentRandom[static_cast<std::size_t>(r)] =
          lstInstrumentsRand->Selected(r) || r == kPiano || r == kGuitar;
    // Called only once the whole set has been written, piano and guitar included.
    modLookups::RefreshRandInst();
  }
  Close();
}
