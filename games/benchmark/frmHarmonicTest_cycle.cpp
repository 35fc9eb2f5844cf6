// The benchmark's test cycle: opening, resetting a run, the item from press to scoring, the draw,
// and the commands that change kind or leave the window.
#include <algorithm>

#include "core/GameId.h"
#include "core/modHTestVars.h"
#include "core/modLookups.h"
#include "core/modTestActions.h"
#include "core/modVars.h"
#include "games/benchmark/frmHTestScores.h"
#include "games/benchmark/frmHarmonicTest.h"
#include "platform/base/MessageBox.h"

namespace {

constexpr int kItemsPerRun = 60;

int BenchKind() {
  return modHTestVars::iWhichTest;
}

int KindIndex() {
  return std::clamp(BenchKind(), 0, 5);
}

}  // namespace

void frmHarmonicTest::Event_Open() {
  modHTestVars::iWhichTest = 0;
  SetBackColor(modVars::BC);
  ResetHTest(false);
  if (modHTestVars::sUserNameH.empty()) modHTestVars::sUserNameH = "Somebody";
  mnuChordsSlow->SetChecked(true);
  mnuHint->SetChecked(true);
}

void frmHarmonicTest::AbandonItem() {
  tmrPlayChord->SetMode(platform::Timer::Off);
  tmrPlayNotes->SetMode(platform::Timer::Off);
  notIntervals.Silence();
  bNotesPlayed = false;
  iTestNotes = {-1, -1};
  iChordCycle = 0;
}

void frmHarmonicTest::ResetHTest(bool bSave) {
  const int kind = BenchKind();
  // An item still sounding or waiting for its answers belongs to no run any more.
  if (!tmrReplaceLabels->Mode()) AbandonItem();
  if (tmrMoveLabel->Mode()) {
    // The tile on its way goes home once it lands.
    bResettingNow = true;
  } else if (cnvMover[0]->Visible() || cnvMover[1]->Visible()) {
    if (!IsMoving()) {
      bResettingNow = true;
      MoveLabel(cnvMover[0]->Visible() ? -1 : -2);
    }
  }
  if (bSave) {
    const int stored = modVars::iNumBenchH[KindIndex()];
    modVars::iNumBenchH[KindIndex()] = stored + 1;
    if (modTestActions::FinishHScoring()) {
      txtMessage->SetText("Your scores have been saved.\n\nPress Enter to restart.");
    } else {
      // The file is as it was: the title keeps the number of this run.
      modVars::iNumBenchH[KindIndex()] = stored;
      txtMessage->SetText("Your scores could not be saved.\n\nPress Enter to restart.");
    }
  } else {
    txtMessage->SetText(ChangeMessage(1));
  }
  bFreshRun = true;
  ChangeFormTitle();
  modHTestVars::iTestItems = kItemsPerRun;
  txtItems->SetText(std::to_string(kItemsPerRun));
  txtPlayNext->SetText("Play Next");
  FlipSolfege(!(kind == 0 || kind == 2));
  if (DoubleKind(kind)) {
    recChoix[0]->SetLeft(287);
    recChoix[1]->SetVisible(true);
  } else {
    recChoix[0]->SetLeft(313);
    recChoix[1]->SetVisible(false);
  }
  const int draws = DoubleKind(kind) ? 10 : 5;
  for (std::size_t i = 0; i < 12; ++i) {
    modHTestVars::iPitchesAvailable[i] = draws;
    modVars::iTestCorrectH[KindIndex()][i] = 0;
  }
}

void frmHarmonicTest::ChangeFormTitle() {
  SetTitle("Quarrow Benchmark #" + std::to_string(modVars::iNumBenchH[KindIndex()] + 1) + " - " +
           KindName(BenchKind()));
}

void frmHarmonicTest::FlipSolfege(bool bSolfege) {
  for (int j = 0; j <= 11; ++j) txtDegree[j]->SetText(modLookups::DegreeLabel(j, bSolfege, false));
}

void frmHarmonicTest::PressSubmit() {
  FlipPlayRec(false);
  if (LabelWanted()) return;
  // While the cadence or the second note is still to come, the item is already under way.
  if (tmrPlayChord->Mode() || tmrPlayNotes->Mode()) return;
  if (!bNotesPlayed) {
    // A reset's chained take-back may still be moving the last item's tiles home.
    if (!IsMoving()) StartNotes();
  } else if (!IsMoving()) {
    SubmitNotes();
  }
}

void frmHarmonicTest::StartNotes() {
  iNoteGuess = {-1, -1};
  bFreshRun = false;
  PickRandomNotes();
  const int kind = BenchKind();
  if (kind == 0 || kind == 2) {
    PlayNotes();
  } else {
    txtMessage->SetText(ChangeMessage(3));
    PlayChords();
  }
  txtPlayNext->SetText("Submit");
}

int frmHarmonicTest::DrawOne() {
  auto& left = modHTestVars::iPitchesAvailable;
  auto othersLeft = [&](int i) {
    for (int j = 0; j < 12; ++j)
      if (j != i && left[j] > 0) return true;
    return false;
  };
  bool any = false;
  for (int v : left) any = any || v > 0;
  int i = modLookups::RandInt(0, 11);
  // With every count used up (never in a run played through) any interval will do.
  if (!any) return i;
  while (left[i] == 0 || (i == iPreviousTest && othersLeft(i))) i = modLookups::RandInt(0, 11);
  left[i] -= 1;
  iPreviousTest = i;
  return i;
}

void frmHarmonicTest::PickRandomNotes() {
  const int kind = BenchKind();
  iKeySignature = (kind == 2 || kind == 3 || kind == 5) ? modLookups::RandInt(53, 64) : 60;
  iTestNotes = {-1, -1};
  iChordCycle = 0;
  iTestNotes[0] = DrawOne();
  if (DoubleKind(kind)) iTestNotes[1] = DrawOne();
}

void frmHarmonicTest::SubmitNotes() {
  FlipPlayRec(false);
  if (LabelWanted() || tmrPlayChord->Mode()) return;
  tmrPlayNotes->SetMode(platform::Timer::Off);
  const int k = iKeySignature;
  notIntervals.PlayNote(k, 0);
  notIntervals.PlayNote(k + iTestNotes[0] + 1, 0);
  if (iTestNotes[1] > -1) notIntervals.PlayNote(k + iTestNotes[1] + 1, 0);
  auto& counts = modVars::iTestCorrectH[KindIndex()];
  if (iTestNotes[0] >= 0 && iNoteGuess[0] == iTestNotes[0]) counts[iTestNotes[0]] += 1;
  if (iTestNotes[1] > -1 && iNoteGuess[1] == iTestNotes[1]) counts[iTestNotes[1]] += 1;
  ReplaceLabels();
  modHTestVars::iTestItems -= 1;
  txtItems->SetText(std::to_string(modHTestVars::iTestItems));
  if (modHTestVars::iTestItems == 0) {
    mnuAutoPlayH->SetChecked(false);
    mnuAutoDrop->SetChecked(false);
    ResetHTest(true);
  }
  txtPlayNext->SetText("Play Next");
}

void frmHarmonicTest::_mnuKind_Action(int kind) {
  modHTestVars::iWhichTest = kind;
  ResetHTest(false);
}

void frmHarmonicTest::_mnuScores_Action() {
  if (modVars::iNumBenchH[0] >= 1) {
    platform::Implicit<frmHTestScores>::Get().Show();
    Close();
    return;
  }
  platform::MsgBox("Please complete the initial benchmark\nin order to view the results.");
}

void frmHarmonicTest::_mnuQuit_Action() {
  // Until the interval game is there to go back to, the benchmark stays open.
  if (GameIds::Show(GameIds::Interval)) Close();
}
