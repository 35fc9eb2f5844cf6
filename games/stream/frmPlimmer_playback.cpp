// The stream's sound: the note tick, four ticks a chord, block or broken in its note order;
// the stream slot after slot, the preview of one box, and the speed of the tick.
#include <algorithm>

#include "core/modInputOutput.h"
#include "core/modVars.h"
#include "games/stream/Timing.h"
#include "games/stream/frmPlimmer.h"
#include "platform/base/Array.h"

namespace {

constexpr int kSoftVelocity = static_cast<int>(127 * 0.8);  // the notes after a chord's first

}  // namespace

void frmPlimmer::StreamActivate() {
  if (tmrLose->Mode() != platform::Timer::Off) return;
  const bool wasOn = bStreamOn;
  StopOne();
  iStreamCycle = -1;
  iOneCycle = 0;
  // Box 0 becomes current without a switch, so an entry half typed elsewhere is resolved
  // here; its count of typed notes would otherwise go on in box 0, at a place past its start.
  AbandonEntry();
  iTypeCycle = 0;
  ClearDotBuffer();
  iCurrentBox = 0;
  // The box tools act on the current box: left over another box, zap would empty box 0.
  if (!bLaunch) PlaceBoxTools(0);
  if (wasOn) {
    bStreamOn = false;
    tmrNote->SetMode(platform::Timer::Off);
    BoxLighter(-1, false);
    lblStream->SetText("Play");
  } else {
    lblStream->SetText("Stop");
    if (!bGameActive) {
      GameCancel();
      MakeStream();
      iCurrentBox = 0;
      BoxLighter(0, true);
      bGameActive = true;
      bGaveUp = false;
      lblMessages->SetText("Put the matching chords in the boxes.");
      iLoseCycle = 0;
      for (auto* r : recLoser) r->SetVisible(false);
      for (auto* b : lblBlort) b->SetVisible(false);
    } else if (!bLaunch) {
      // Played again, the answers go to box 0 once more: it, not the box last framed, is marked.
      BoxLighter(-1, false);
      BoxLighter(0, true);
    }
    bStreamOn = true;
    PlayOne();
  }
  SetArrowImg();
}

bool frmPlimmer::StreamNext() {
  StopOne();
  const int n = iStreamCycle + 1;
  if (n > iTotalBoxes) {
    iStreamCycle = -1;
    bStreamOn = false;
    lblStream->SetText("Play");
    BoxesAreDun();
    if (bLaunch) GameWin();
    return false;
  }
  iStreamCycle = n;
  iOnePlaying = iStreamChords[n];
  iOneCycle = 0;
  return true;
}

void frmPlimmer::PlayRow(const platform::Array<int, 4>& notes, int velocity) {
  for (const int note : notes)
    if (note > 20) notNotes.PlayNote(note, velocity);
}

void frmPlimmer::PlayOne() {
  if (bStreamOn && (iOneCycle == 0 || iOneCycle == 4)) {
    if (!StreamNext()) {
      tmrNote->SetMode(platform::Timer::Off);
      return;
    }
  }
  const int s = iStreamCycle, t = iOneCycle;
  const int chord = iOnePlaying.chord;
  const bool block = iOnePlaying.kind == Row::kBlock, typed = iOnePlaying.HoldsTypedNotes();
  if (bStreamOn && t == 0) BoxDrop(s, false);
  const int v = t > 3 ? 0 : t > 0 ? kSoftVelocity : iVolume;

  bool sounded = false;  // a note of a broken chord started on this tick
  if (block) {
    if (t == 0 || t == 4) {
      platform::Array<int, 4> tones{};
      for (int j = 0; j < 4; ++j) tones[j] = ToneOf(chord, j);
      PlayRow(tones, v);
    }
  } else {
    auto noteOf = [&](int j) {
      if (j < 0 || j > 3) return 0;
      const int x = iOnePlaying.tones[j];
      if (typed) return x >= 20 ? x : 0;
      return x >= 0 && x <= 3 ? ToneOf(chord, x) : 0;
    };
    // Each tick ends the note before; a three-note chord holds its third note over the
    // fourth tick, and the closing tick of a preview ends that one.
    if (t > 0) {
      int ending = t - 1;
      if (noteOf(3) == 0 && t >= 3) ending = t == 3 ? -1 : 2;
      const int prev = noteOf(ending);
      if (prev > 20) notNotes.PlayNote(prev, 0);
    }
    const int note = noteOf(t);
    if (note > 20) {
      notNotes.PlayNote(note, v);
      sounded = t <= 3;
    }
  }

  if (bLaunch && s >= 0) {
    const bool differs = (block ? t == 0 : sounded) && LaunchDiffers(s, t);
    PlimMove();
    if (differs) {
      StopOne();
      bStreamOn = false;
      lblStream->SetText("Play");
      GameLose();
      return;
    }
  }

  iOneCycle = t + 1;
  if (t > 3) {
    iOneCycle = 0;
    lblStream->SetText("Play");
    if (!bStreamOn) {
      tmrNote->SetMode(platform::Timer::Off);
      return;
    }
  }
  tmrNote->SetMode(platform::Timer::Multiple);
}

bool frmPlimmer::LaunchDiffers(int s, int t) const {
  const Row& stream = iStreamChords[s];
  const Row& box = iBoxChords[s];
  // An empty box is no answer, whatever its chord column still holds from before.
  if (box.kind == Row::kEmpty) return true;
  // A block chord is heard as its notes: a row that spells the stream chord's notes otherwise
  // sounds the same and passes.
  if (stream.kind == Row::kBlock) return !SameNotes(box.chord, stream.chord);
  const int want = ToneOf(stream.chord, stream.tones[t]);
  const int x = box.tones[t];
  // A step the box has no tone for (a three-note chord for a four-note one) is a difference.
  const int got = box.HoldsTypedNotes() ? x : (x >= 0 && x <= 3 ? ToneOf(box.chord, x) : -1);
  return got != want;
}

bool frmPlimmer::SameNotes(int a, int b) {
  platform::Array<int, 4> x{}, y{};
  for (int j = 0; j < 4; ++j) {
    x[j] = ToneOf(a, j);
    y[j] = ToneOf(b, j);
  }
  std::sort(x.begin(), x.end());
  std::sort(y.begin(), y.end());
  return x == y;
}

void frmPlimmer::StopOne() {
  tmrNote->SetMode(platform::Timer::Off);
  if (tmrLoseEnd->Mode() != platform::Timer::Off) LoseSoundEnd();
  // A box being typed still names its old chord but sounds the typed notes.
  const bool typed = iOnePlaying.chord < 0 || iOnePlaying.HoldsTypedNotes();
  for (int j = 0; j < 4; ++j) {
    const int n = typed ? iOnePlaying.tones[j] : ToneOf(iOnePlaying.chord, j);
    if (n > 20) notNotes.PlayNote(n, 0);
  }
  if (iStreamCycle >= 0) BoxDrop(iStreamCycle, true);
}

void frmPlimmer::PlayCur() {
  if (bStreamOn) return;
  if (iCurrentBox < 0 || iCurrentBox > iTotalBoxes) return;
  StopOne();
  iOnePlaying = iBoxChords[iCurrentBox];
  PlayOne();
}

void frmPlimmer::PlimSpeed(int speed) {
  tmrNote->SetPeriod(stream::timing::NoteMs(speed));
  for (int i = 0; i < 3; ++i) mnuPlimSpeed[i]->SetChecked(i == speed);
  modVars::iPlimSpeed = speed;
  modInputOutput::IOPrefs(true);
}
