// The benchmark's fixed answer keys, Backspace and Return, its instruction texts, the Play Next
// button, the hint box and the remaining menu commands.

#include "core/modLookups.h"
#include "games/benchmark/frmHarmonicTest.h"
#include "launcher/Links.h"
#include "launcher/dlgAbout.h"
#include "platform/base/Array.h"

namespace {

// Index i stands for i + 1 semitones above the key note, so "U" answers 1 semitone and "F" answers
// 11. Index 11, the octave, is absent because Event_KeyDown takes the space bar separately.
struct AnswerKey {
  const char* key;
  int index;
};
// Fixed keys: the configurable pitch keys of the other games do not apply here.
constexpr platform::Array<AnswerKey, 14> kAnswerKeys = {{{{"U", 0},
                                                          {"J", 1},
                                                          {"I", 2},
                                                          {"K", 3},
                                                          {"L", 4},
                                                          {"A", 4},
                                                          {"O", 5},
                                                          {"W", 5},
                                                          {";", 6},
                                                          {"S", 6},
                                                          {"E", 7},
                                                          {"D", 8},
                                                          {"R", 9},
                                                          {"F", 10}}}};

}  // namespace

bool frmHarmonicTest::Event_KeyDown(const std::string& key) {
  // A motion in progress swallows the key: MoveLabel would take a call now as a timer step and
  // overwrite iMover, sending the gliding copy to another target.
  if (IsMoving()) return false;
  if (LabelWanted()) {
    if (key == " ") {
      MoveLabel(11);
      return false;
    }
    for (const AnswerKey& a : kAnswerKeys) {
      if (modLookups::TextEquals(key, a.key)) {
        MoveLabel(a.index);
        return false;
      }
    }
  }
  if (key == "\b") {
    // Slot 1 is emptied before slot 0, the same order the mouse is held to.
    if (cnvMover[1]->Visible()) {
      MoveLabel(-2);
    } else if (cnvMover[0]->Visible()) {
      MoveLabel(-1);
    }
  } else if (key == "\r" || key == "'") {
    FlipPlayRec(true);
    PressSubmit();
  }
  return false;
}

// 1 greets a fresh or reset run, 2 follows filled slots or a scored item, 3 goes with the cadence,
// 4 asks for one answer and 5 for two. Another number gives an empty text.
std::string frmHarmonicTest::ChangeMessage(int n) {
  switch (n) {
    case 1:
      return "Please press Enter\nor click Play Next\nto begin.";
    case 2:
      return "Please press Enter\nor click Play Next\nto continue.";
    case 3:
      return "Please listen to the following chords.";
    case 4:
      return "Please select the label which matches the sound.\n\nPress Backspace\nto undo.";
    case 5:
      return "Please select the labels which match the sounds.\n\nPress Backspace\nto undo.";
    default:
      return "";
  }
}

void frmHarmonicTest::FlipPlayRec(bool bPressed) {
  const platform::Color white = platform::RGB(255, 255, 255), black = platform::RGB(0, 0, 0);
  if (bPressed) {
    // The caption shifts only when the state changes, so repeated calls with the same value do not
    // make it drift: from (302, 383) it goes to (304, 385) and back.
    if (!bPlaySunken) txtPlayNext->Move(txtPlayNext->Left() + 2, txtPlayNext->Top() + 2);
    recPlayNext->SetBevel(black, white);
  } else {
    if (bPlaySunken) txtPlayNext->Move(txtPlayNext->Left() - 2, txtPlayNext->Top() - 2);
    recPlayNext->SetBevel(white, black);
  }
  bPlaySunken = bPressed;
}

bool frmHarmonicTest::PlayNext_MouseDown(platform::Control& pressed, int x, int y) {
  FlipPlayRec(true);
  return true;
}

void frmHarmonicTest::PlayNext_MouseUp(platform::Control& pressed, int x, int y) {
  // The release is tested against the control that took the press, so sliding off it cancels.
  // PressSubmit raises the button itself.
  if (Inside(pressed, x, y)) {
    PressSubmit();
  } else {
    FlipPlayRec(false);
  }
}

void frmHarmonicTest::_mnuHint_Action() {
  const bool on = !mnuHint->Checked();
  mnuHint->SetChecked(on);
  recHint->SetVisible(on);
  // The number and its word move together by 36, staying 12 apart; 421 and 433 must match
  // BuildLayout.
  txtItems->SetTop(on ? 421 : 457);
  txtRemaining->SetTop(on ? 433 : 469);
}

// ReplaceLabels reads the check mark once the tiles are home and then starts the next item;
// SubmitNotes clears it after the last one.
void frmHarmonicTest::_mnuAutoPlayH_Action() {
  mnuAutoPlayH->SetChecked(!mnuAutoPlayH->Checked());
}

void frmHarmonicTest::_mnuIBenchHelp_Action() {
  platform::ShowURL(Links::BenchmarkHelpPage);
}

void frmHarmonicTest::_mnuAbout_Action() {
  dlgAbout::ShowBox();
}
