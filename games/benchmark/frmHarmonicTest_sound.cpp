// The benchmark's sounds: the cadence that sets the key, the item's notes, the chord speed.

#include "core/modHTestVars.h"
#include "games/benchmark/Timing.h"
#include "games/benchmark/frmHarmonicTest.h"
#include "platform/base/Array.h"

namespace {

// I, IV 6/4 and V6 as offsets from the key note.
constexpr platform::Array<platform::Array<int, 3>, 3> kCadence = {
    {{{0, 4, 7}, {0, 5, 9}, {-1, 2, 7}}}};

}  // namespace

// The first call starts the timer and sounds the tonic; ticks 1 to 3 each replace the chord, tick
// 4 only holds, and tick 5 ends the chord and hands over to PlayNotes. With the key note at 60 the
// chords are 60-64-67, 60-65-69, 59-62-67 and 60-64-67 again. iChordCycle must be 0 beforehand,
// which PickRandomNotes sees to.
void frmHarmonicTest::PlayChords() {
  const int c = iChordCycle;
  const int k = iKeySignature;
  int chord = c;
  if (tmrPlayChord->Mode()) {
    if (c > 0 && c != 4) {
      // The last tonic is held through step 4 and ends as the item's note begins.
      const int previous = c <= 3 ? c - 1 : 0;
      for (int offset : kCadence[previous]) notIntervals.PlayNote(k + offset, 0);
    }
    if (c == 3) chord = 0;
    if (iChordCycle == 5) {
      PlayNotes();
      tmrPlayChord->SetMode(platform::Timer::Off);
    }
  } else {
    tmrPlayChord->SetMode(platform::Timer::Multiple);
  }
  if (iChordCycle <= 3) {
    for (int offset : kCadence[chord]) notIntervals.PlayNote(k + offset, 127);
  }
  iChordCycle += 1;
}

// Interval n lies n + 1 semitones above the key note: with 60 and 6, note 67 sounds. The value 127
// starts a note, which SubmitNotes or AbandonItem later ends.
void frmHarmonicTest::PlayNotes() {
  const int kind = modHTestVars::iWhichTest;
  const int k = iKeySignature;
  if (kind == 0 || kind == 2) {
    notIntervals.PlayNote(k, 127);
    txtMessage->SetText(ChangeMessage(4));
    notIntervals.PlayNote(k + iTestNotes[0] + 1, 127);
    bNotesPlayed = true;
  } else if (kind == 1 || kind == 3) {
    txtMessage->SetText(ChangeMessage(4));
    notIntervals.PlayNote(k + iTestNotes[0] + 1, 127);
    bNotesPlayed = true;
  } else if (!tmrPlayNotes->Mode()) {
    txtMessage->SetText(ChangeMessage(5));
    tmrPlayNotes->SetMode(platform::Timer::Multiple);
    notIntervals.PlayNote(k + iTestNotes[0] + 1, 127);
  } else {
    tmrPlayNotes->SetMode(platform::Timer::Off);
    // In the double kinds answers count only from here: until the second note is due, bNotesPlayed
    // is false and so is LabelWanted.
    bNotesPlayed = true;
    notIntervals.PlayNote(k + iTestNotes[1] + 1, 127);
  }
}

void frmHarmonicTest::_mnuChordsSlow_Action() {
  mnuChordsSlow->SetChecked(true);
  mnuChordsFast->SetChecked(false);
  tmrPlayChord->SetPeriod(benchmark::timing::kChordSlowMs);
}

void frmHarmonicTest::_mnuChordsFast_Action() {
  mnuChordsSlow->SetChecked(false);
  mnuChordsFast->SetChecked(true);
  tmrPlayChord->SetPeriod(benchmark::timing::kChordFastMs);
}
