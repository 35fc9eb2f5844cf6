// The game cycle: the five buttons of the control panel, cancelling and cleaning up a game,
// and the launch button lighting up once every box holds an answer.
#include "core/modLookups.h"
#include "games/stream/frmPlimmer.h"

using platform::Picture;

namespace {

// CheckMouseUp is given the height before the width.
bool Inside(const platform::Control& c, int x, int y) {
  return modLookups::CheckMouseUp(c.Height(), c.Width(), x, y);
}

}  // namespace

bool frmPlimmer::cnvNext_MouseDown(int, int) {
  if (bLaunch) return false;
  cnvNext->SetBackdrop("imgNoteButDn");
  return true;
}

void frmPlimmer::cnvNext_MouseUp(int x, int y) {
  cnvNext->SetBackdrop("imgNoteButUp");
  if (Inside(*cnvNext, x, y)) StreamActivate();
}

bool frmPlimmer::cnvRepeat_MouseDown(int, int) {
  // The picture itself is the button's state: BoxesAreDun enables it by showing imgCheckUp,
  // ButtonImageReset disables it with imgCheckOff.
  if (cnvRepeat->Backdrop() == Picture::Named("imgCheckOff")) return false;
  cnvRepeat->SetBackdrop("imgCheckDn");
  return true;
}

void frmPlimmer::cnvRepeat_MouseUp(int x, int y) {
  // Must come before the action: GameCancel puts imgCheckOff back through GameCleanup, and in the
  // other order the button would stay enabled over empty boxes.
  cnvRepeat->SetBackdrop("imgCheckUp");
  if (!Inside(*cnvRepeat, x, y)) return;
  if (bLaunch)
    GameCancel();
  else
    LaunchPlims();
}

bool frmPlimmer::cnvSpk_MouseDown(int, int) {
  if (bStreamOn) return false;
  cnvSpk->SetBackdrop("imgSpkDn");
  return true;
}

void frmPlimmer::cnvSpk_MouseUp(int x, int y) {
  cnvSpk->SetBackdrop("imgSpkUp");
  if (!Inside(*cnvSpk, x, y)) return;
  // Starts the preview from its first tick, even if an earlier one stopped midway.
  iOneCycle = 0;
  PlayCur();
}

bool frmPlimmer::cnvReset_MouseDown(int, int) {
  cnvReset->SetBackdrop("imgZapDn");
  return true;
}

void frmPlimmer::cnvReset_MouseUp(int x, int y) {
  cnvReset->SetBackdrop("imgZapUp");
  if (Inside(*cnvReset, x, y)) GameCancel();
}

bool frmPlimmer::cnvDefeat_MouseDown(int, int) {
  if (!bGameActive) return false;
  cnvDefeat->SetBackdrop("imgSpinDn");
  return true;
}

void frmPlimmer::cnvDefeat_MouseUp(int x, int y) {
  cnvDefeat->SetBackdrop("imgSpinUp");
  // The press tests only bGameActive, so this is where a running launch keeps the boxes from being
  // filled.
  if (Inside(*cnvDefeat, x, y) && bGameActive && !bLaunch) CheatFill();
}

// A box still being typed into counts as filled, since only kEmpty holds the button back.
void frmPlimmer::BoxesAreDun() {
  for (int b = 0; b <= iTotalBoxes; ++b)
    if (iBoxChords[b].kind == Row::kEmpty) return;
  cnvRepeat->SetBackdrop("imgCheckUp");
  lblMessages->SetText("click Launch Plims\rto finish");
}

void frmPlimmer::GameCancel() {
  // While the loss replay's timer runs, a cancel is ignored and nothing changes.
  if (tmrLose->Mode() != platform::Timer::Off) return;
  bGameActive = false;
  bGaveUp = false;
  bLaunch = false;
  InitPlimCnvs();
  StopOne();
  GameCleanup();
  for (auto* b : lblBlort) b->SetVisible(false);
  for (auto* r : recLoser) r->SetVisible(false);
  lblMessages->SetText("click Play Stream\rto begin");
  // Emptying the boxes is what sets a cancel apart from GameCleanup, which leaves the answers in
  // place. ZapBox also hides the preview and zap buttons.
  for (int b = 0; b <= iTotalBoxes; ++b) ZapBox(b);
}

// Ends play without touching the vessels, the messages or the answers; box 0 becomes current but
// is not highlighted.
void frmPlimmer::GameCleanup() {
  ButtonImageReset();
  bGameActive = false;
  bLaunch = false;
  bStreamOn = false;
  iOneCycle = 0;
  iStreamCycle = -1;
  SetArrowImg();
  for (int b = 0; b <= iTotalBoxes; ++b) BoxLighter(b, false);
  iCurrentBox = 0;
}

void frmPlimmer::ButtonImageReset() {
  cnvNext->SetBackdrop("imgNoteButUp");
  cnvRepeat->SetBackdrop("imgCheckOff");
}
