// What a box carries (box type, intervals, key, instrument) and how it sounds.
#include <algorithm>

#include "core/modLookups.h"
#include "core/modVars.h"
#include "games/interval/frmHarmonicGame.h"
#include "launcher/dlgInstrumentSelect.h"
#include "launcher/frmMain.h"

namespace {

using modLookups::RandInt;

// Position counts from 0 in the order in which the levels bring in the intervals; the calls below
// stay within 0 to 11.
int Introduced(int position) {
  return modVars::IntervalLevelNotes[position];
}

frmMain& Main() {
  return platform::Implicit<frmMain>::Get();
}

bool Running(const platform::Timer* t) {
  return t->Mode() != platform::Timer::Off;
}

}  // namespace

void frmHarmonicGame::NextBox() {
  // the scene is still being cleared; a new game also waits for the pile to settle
  if (Running(tmrDumpTrash) || Running(tmrPunchOut) || Running(tmrPunchBack) ||
      Running(tmrMoveLoaded))
    return;
  if (!bHGameOn && Running(tmrTrashPlop)) return;
  // The old notes must be silenced before the new draw, while iNowPlaying still names them.
  StopIntervals();
  NoteGuess = {-1, -1};
  iLabelMoved = -1;
  // The old state of bHGameOn marks a new game, so the reset has to come before the flag is set
  // below.
  if (!bHGameOn) {
    ResetVars();
    txtScore->SetText("0");
  }
  BoxInPlay = true;
  bHGameOn = true;
  // -50 means no octave has been drawn yet; PlayInterval may draw one and then keeps it for this
  // box.
  BoxOct = -50;
  cnvSwitch->SetBackdrop(mnuAutoInterval->Checked() ? "imgSwitchAuto" : "imgSwitchOn");
  txtMessage->SetText("");
  PickRandomNotes();

  iInstrument = modVars::HarmonyInst;
  // Needs the iLevCycle that PickRandomNotes has just set. At level 30, k is 2: a type 2 box gives
  // 0 and keeps the chosen instrument, while a type 1 box gives 1 and draws a random one. Level 24
  // has k 2 but no type above 1, so it draws every time. An empty set leaves the chosen
  // instrument.
  int k = modVars::HarmonyGameLevel / 12;
  int d = k > 8 ? k : k - iLevCycle;
  if (d > 0 || modVars::bHarmonyInstRandy) {
    const auto& set = modVars::iRandomInstruments;
    if (!set.empty())
      iInstrument = set[static_cast<std::size_t>(RandInt(0, static_cast<int>(set.size()) - 1))];
  }
  Main().notMain.SetInstrument(iInstrument);
  notIntervals.SetInstrument(iInstrument);

  txtBonus->SetLeft(780);
  txtBonus2->SetVisible(false);

  // Types 0, 2, 4 and 5 fall from the tube straight to the main belt. The others come by the claw:
  // a chord sounds first, and tmrMainChord starts the drop when it fires.
  switch (iLevCycle) {
    case 0:
    case 2:
    case 4:
    case 5:
      SetBoxDrop(4);
      TubeSpit();
      DropBox();
      break;
    default:
      Main().StopMainNotes();
      Main().PlayMainChord(1);
      if ((iLevCycle == 1 || iLevCycle == 3) && RandInt(0, 1) == 0 && iIntervalTest == 12)
        iIntervalTest = 0;  // the octave question becomes the key note itself
      SetBoxDrop(1);
      tmrMainChord->SetMode(platform::Timer::Multiple);
      break;
  }
}

// Chooses the question for one box: its type, one or two intervals and the key. Levels run in
// blocks of twelve, with t the block and m the place in it. Level 13 gives t 1 and m 1, while
// level 12 still belongs to block 0 with m 0, which stands for the full set of twelve. Above level
// 96 the type is random from 2 to 7.
void frmHarmonicGame::PickRandomNotes() {
  const int L = modVars::HarmonyGameLevel;
  const int m = L % 12;
  const int t = (L - 1) / 12;
  const bool E = L > 96;
  int interval;
  int type;
  // One draw in four asks for the interval this level has just introduced, but only outside the
  // review cycle and not on a block's last level.
  int r = RandInt(1, 4);
  if (r == 1 && LoadCycle == 0 && m > 0 && !E) {
    interval = Introduced(m);
    type = t;
  } else {
    int lo = t < 2 ? 0 : (t == 2 ? 1 : 2);
    type = LoadCycle == 1 ? RandInt(lo, t) : t;
    if (E) type = RandInt(2, 7);
    // The current type is limited to the intervals introduced so far, while an earlier type may
    // use all twelve. At level 30 a type 2 box draws from positions 0 to 6, a type 1 box from 0 to
    // 11.
    int hi = (type == t && m > 0 && !E) ? m : 11;
    interval = Introduced(RandInt(0, hi));
  }
  iLevCycle = type;
  if (type == 7) interval = RandInt(1, 12);
  iIntervalTest = interval;

  // m2 is at least 1, so the loop below has two positions or more to find a different note in. An
  // octave is folded to 0 there, the key note itself.
  int m2 = m == 0 ? 11 : m;
  if (type == 6) {
    int n;
    do {
      n = Introduced(RandInt(0, m2));
      if (n == 12) n = 0;
    } while (n == iIntervalTest);
    iIntervalTest2 = n;
  } else if (type == 7) {
    int n = Introduced(RandInt(0, m2));
    int s = RandInt(0, 1) == 0 ? -1 : 1;
    iIntervalTest2 = iIntervalTest + s * n;
  }
  // The first two types keep the key fixed at 60. Type 5 moves up an octave because its second
  // note goes down from the key.
  iHarmonicKey = type <= 1 ? 60 : RandInt(57, 67);
  if (type == 5) iHarmonicKey += 12;
  // Both notes drop an octave together, which keeps the distance between them: 10 and 17 become -2
  // and 5.
  if (type == 7 && iIntervalTest2 >= 15) {
    iIntervalTest -= 12;
    iIntervalTest2 -= 12;
  }
}

void frmHarmonicGame::PlayInterval() {
  if (Running(tmrPlayInterval)) {
    tmrPlayInterval->SetMode(platform::Timer::Off);
    return;
  }
  // On the main belt the question itself is played; anywhere else it is the player's choice, taken
  // from the moved label or the two cargo guesses. Those count from 0, hence the +1 to get
  // semitones.
  const bool onSpot = cnvBoxMain->Top() == LocationTops[3];
  int p = 0, q = 0;
  if (onSpot) {
    p = (iLevCycle == 4 || iLevCycle == 5) ? 0 : iIntervalTest;
  } else if (iLevCycle <= 5) {
    p = iLabelMoved + 1;
    if (p == 12 && iIntervalTest == 0) p = 0;  // the octave tile on a key-note question
    if (iLevCycle == 4 || iLevCycle == 5) p = 0;
  } else {
    p = NoteGuess[0] + 1;
    q = NoteGuess[1] + 1;
    // Keeps the second tone below the first when the question has it so: guesses 3 and 10 are
    // played as 3 and -2.
    if (iIntervalTest2 < iIntervalTest && p < q) q -= 12;
  }
  const int key = iHarmonicKey;
  if (Main().NotesInPlay[0] > -1) Main().StopMainNotes();
  // The second voice sounds together with the first: the key for types 0 and 2, the second guess
  // for types 6 and 7.
  if (iLevCycle == 0 || iLevCycle == 2 || (iLevCycle >= 6 && !onSpot)) {
    notIntervals.PlayNote(key + q, 127);
    iNowPlaying[1] = key + q;
  }
  int o = 0;
  // An octave already drawn is used again, so a box sounds the same each time it is played.
  if (BoxOct > -50) {
    o = BoxOct;
  } else if ((iLevCycle == 1 || iLevCycle == 3) && LoadCycle == 1) {
    if (Introduced(modVars::HarmonyGameLevel % 12) == p || iLevCycle == 1) {
      o = (RandInt(1, 3) == 1 && p < 12) ? -1 : 0;
    } else {
      // Draws from -2 to 1. An octave lowered by one would land on the key note, so that case goes
      // back to 0.
      o = RandInt(0, 3) - 2;
      if (o == -1 && p == 12) o = 0;
    }
    BoxOct = o;
  }
  int note = key + p + 12 * o;
  notIntervals.PlayNote(note, 127);
  iNowPlaying[0] = note;
  tmrPlayInterval->SetMode(platform::Timer::Multiple);
}

// Type 4 goes up from the key and type 5 down: an interval of 7 on key 60 gives 67, and on key 72
// gives 65. Types 6 and 7 add their second interval instead.
void frmHarmonicGame::PlaySecondNote() {
  const bool onSpot = cnvBoxMain->Top() == LocationTops[3];
  int d = onSpot ? iIntervalTest : iLabelMoved + 1;
  int s = iLevCycle == 5 ? -1 : 1;
  int key = iHarmonicKey;
  int note = key;
  if (iLevCycle == 4 || iLevCycle == 5) {
    note = key + d * s;
    if (onSpot) txtMessage->SetText("Click the label that matches the interval.");
  } else if (iLevCycle == 7) {
    note = key + iIntervalTest2;
    if (onSpot) txtMessage->SetText("");
  } else if (iLevCycle == 6) {
    note = key + iIntervalTest2;
    if (onSpot) txtMessage->SetText("Click the cargo which matches the tones.");
  }
  if (onSpot && iLevCycle >= 6) {
    cnvBoxMain->SetBackdrop("imgBoxCut");  // open, waiting for its cargo
    cnvLid->SetVisible(true);
  }
  notIntervals.PlayNote(note, 127);
  iNowPlaying[1] = note;
  // The answer is opened up only after the question's second note, not after the sound of a guess.
  if (onSpot) bLabelReady = true;
}

// Sends the two notes in iNowPlaying again with 0 in place of 127, so that pair must still name
// what is sounding. As it is also the step of tmrShutUp, it turns that timer off itself.
void frmHarmonicGame::StopIntervals() {
  tmrPlayInterval->SetMode(platform::Timer::Off);
  notIntervals.PlayNote(iNowPlaying[0], 0);
  notIntervals.PlayNote(iNowPlaying[1], 0);
  tmrShutUp->SetMode(platform::Timer::Off);
}

// ChordBox plays entries 1, 2 and 0 on the three upper belts, so the first set is heard as 2, 3, 1
// and the second as 5, 3, 4.
void frmHarmonicGame::CadencePicker() {
  if (RandInt(1, 2) == 1)
    iCadence = {1, 2, 3, 0};
  else
    iCadence = {4, 5, 3, 0};
}

// Closes the box and blocks the answer until the question has been heard again. The types that
// arrive by the claw get their cadence first; the others go straight to the bounce.
void frmHarmonicGame::RepeatSound() {
  bLabelReady = false;
  cnvBoxMain->SetBackdrop("imgBox");
  cnvLid->SetVisible(false);
  if (iLevCycle == 1 || iLevCycle == 3 || iLevCycle == 6 || iLevCycle == 7)
    ChordBox(false);
  else
    BounceBox();
}

void frmHarmonicGame::ChangeChordSpeed(bool bFast) {
  // a state, not a step: choosing the ticked item again changes nothing
  mnuSlow->SetChecked(!bFast);
  mnuFast->SetChecked(bFast);
  modVars::HarmonyChordSpeed = bFast;
  ApplyChordSpeed();
}

// 2 isn't an instrument here but the menu's request for the dialog, and 0 counts as 1. The menu is
// brought up to date either way.
void frmHarmonicGame::ChangeHInstrument(int n) {
  if (n == 0) n = 1;
  if (n == 2) {
    modVars::iInstrumentChoice = 1;
    platform::Implicit<dlgInstrumentSelect>::Get().ShowModal();
  } else {
    modVars::HarmonyInst = n;
  }
  ShowInstrument();
}

void frmHarmonicGame::ShowInstrument() {
  mnuInstPiano->SetChecked(false);
  mnuInstGuitar->SetChecked(false);
  mnuInstOther->SetChecked(false);
  mnuInstOther->SetText("Other instrument...");
  if (modVars::HarmonyInst == 1) {
    mnuInstPiano->SetChecked(true);
  } else if (modVars::HarmonyInst == 25) {
    mnuInstGuitar->SetChecked(true);
  } else {
    // Instrument numbers start at 1 and the list at 0, so 41 shows entry 40. A number outside the
    // list is held to its nearest end.
    int i = std::clamp(modVars::HarmonyInst - 1, 0,
                       static_cast<int>(modVars::sInstrumentList.size()) - 1);
    mnuInstOther->SetText(modVars::sInstrumentList[i] + "...");
    mnuInstOther->SetChecked(true);
  }
}
