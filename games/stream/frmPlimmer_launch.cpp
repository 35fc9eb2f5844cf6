// The launch: five vessels sail along their rows of boxes while the stream plays again; the
// win, the loss with its replay of what differed, and giving up.
#include <numeric>

#include "core/modVars.h"
#include "games/stream/frmPlimmer.h"
#include "platform/base/Random.h"

void frmPlimmer::InitPlimCnvs() {
  const bool deal = cnvPlim[0]->Left() != 20;
  for (std::size_t r = 0; r < cnvPlim.size(); ++r)
    cnvPlim[r]->Move(20, recChord[5 * r]->Top() - cnvPlim[r]->Height());
  if (!deal) return;
  std::iota(iPlimAnimal.begin(), iPlimAnimal.end(), 0);
  platform::Shuffle(iPlimAnimal.begin(), iPlimAnimal.end(), modVars::XX);
  for (std::size_t r = 0; r < cnvPlim.size(); ++r)
    cnvPlim[r]->SetBackdrop(welPlimA[iPlimAnimal[r]].Image());
}

void frmPlimmer::LaunchPlims() {
  // Without a game (Shift+Return) there is nothing to launch: the stream starts as with Play.
  // Marking it launched first would leave Play looking disabled, and during a loss replay,
  // which refuses Play, a launch flag that nothing clears and that locks out Play and keys.
  if (!bGameActive) {
    StreamActivate();
    return;
  }
  AbandonEntry();  // settled before the launch, so no answer changes under the vessels
  if (bStreamOn) StreamActivate();
  bLaunch = true;
  cnvNext->SetBackdrop("imgNoteButOff");
  cnvRepeat->SetBackdrop("imgCheckOff");
  BoxLighter(-1, false);
  cnvSpk->SetVisible(false);
  cnvZap->SetVisible(false);
  StreamActivate();
}

void frmPlimmer::PlimMove() {
  const int s = iStreamCycle, t = iOneCycle;
  if (s < 0 || s > iTotalBoxes) return;
  const auto r = static_cast<std::size_t>(s / 5);
  const int w = cnvDot[0]->Width();
  const auto* box = recChord[s];
  const int B = box->Width();
  const Row& slot = iStreamChords[s];
  int x;
  if (slot.kind == Row::kBlock || slot.tones[3] > -1)
    x = box->Left() + (B - 4 * w) / 2 + w / 2 + t * w;
  else if (t <= 2)
    x = cnvDot[4 * s + t]->Left() + w / 2;
  else
    x = box->Left() + B;
  const int f = iPlimAnimal[r];
  cnvPlim[r]->SetBackdrop(iPlimCycle == 0 ? welPlimB[f].Image() : welPlimA[f].Image());
  iPlimCycle = 1 - iPlimCycle;
  cnvPlim[r]->SetLeft(x - cnvPlim[0]->Width() / 2);
  for (std::size_t k = 0; k < r; ++k) {
    cnvPlim[k]->SetLeft(Width() - cnvPlim[0]->Width() - 10);
    cnvPlim[k]->SetBackdrop(welPlimA[iPlimAnimal[k]].Image());
  }
}

void frmPlimmer::GameWin() {
  lblMessages->SetText("Hooray!\rYou made it!");
  if (!bGaveUp && !IsCustomGame()) LevelChange(1);
  GameCleanup();
  lblStream->SetText("Restart");
}

void frmPlimmer::GameLose() {
  const int s = iStreamCycle, t = iOneCycle;
  for (auto* b : lblBlort) b->SetVisible(true);
  const Row& stream = iStreamChords[s];
  const Row& box = iBoxChords[s];
  Row& mine = iLoseChord[0];
  Row& theirs = iLoseChord[1];
  mine = {{-1, -1, -1, -1}, stream.chord, stream.kind};
  theirs = {{-1, -1, -1, -1}, box.chord, box.kind};
  // An empty box has nothing to replay: its side stays silent and shows the blank picture.
  const bool empty = box.kind == Row::kEmpty;
  if (empty) theirs.chord = -1;
  auto tone = [](int chord, int k) { return k >= 0 && k <= 3 ? ToneOf(chord, k) : -1; };
  if (stream.kind == Row::kBlock) {
    for (std::size_t j = 0; j < 4; ++j) {
      mine.tones[j] = stream.tones[j] < 0 ? -1 : tone(stream.chord, stream.tones[j]);
      if (!empty) theirs.tones[j] = box.tones[j] < 0 ? -1 : tone(box.chord, box.tones[j]);
    }
  } else {
    const int x = box.tones[t];
    mine.tones[0] = tone(stream.chord, stream.tones[t]);
    if (!empty) theirs.tones[0] = box.HoldsTypedNotes() ? x : tone(box.chord, x);
  }
  cnvPlim[s / 5]->SetBackdrop("imgPlimCap");
  PlayLose();
  GameCleanup();
}

void frmPlimmer::PlayLose() {
  const int side = iLoseCycle % 2;
  const Row& other = iLoseChord[1 - side];
  for (const int note : other.tones)
    if (note > 20) notNotes.PlayNote(note, 0);
  if (iLoseCycle < 6) {
    const Row& row = iLoseChord[side];
    PlayRow(row.tones, 127);
    auto* frame = recLoser[0];
    if (row.kind == Row::kBlock) {
      const int inset = (frame->Height() - cnvChordCx[0]->Height()) / 2;
      cnvLose->SetParentControl(nullptr);
      cnvLose->SetBounds(frame->Left() + inset, frame->Top() + inset, 46, 46);
      cnvLose->SetBackdrop(TilePicture(row.chord));
    } else {
      const int inset = (frame->Height() - cnvDot[0]->Height()) / 2;
      cnvLose->SetParentControl(nullptr);
      cnvLose->SetBounds(frame->Left() + inset, frame->Top() + inset, 38, 38);
      cnvLose->SetBackdrop(DotPicture(row.tones[0]));
    }
    cnvLose->SetParentControl(frame);
  }
  ++iLoseCycle;
  if (iLoseCycle < 6) {
    tmrLose->SetMode(platform::Timer::Multiple);
    for (auto* r : recLoser) r->SetVisible(true);
    cnvLose->SetVisible(true);
    lblMessages->SetVisible(false);
  } else {
    tmrLose->SetMode(platform::Timer::Off);
    tmrLoseEnd->SetMode(platform::Timer::Single);  // the box's side sounds its second too
    for (auto* b : lblBlort) b->SetVisible(false);
    lblMessages->SetText("click Cancel Game to restart");
    lblMessages->SetVisible(true);
    for (auto* r : recLoser) r->SetVisible(false);
    cnvLose->SetVisible(false);
  }
}

void frmPlimmer::LoseSoundEnd() {
  tmrLoseEnd->SetMode(platform::Timer::Off);
  for (const int note : iLoseChord[1].tones)
    if (note > 20) notNotes.PlayNote(note, 0);
}

void frmPlimmer::CheatFill() {
  if (!bGameActive || bLaunch) return;
  // An entry half typed is settled first, so its typed dots and count go, and the player's
  // box stays current (framed, its tools above it) rather than the last box the fill passed.
  AbandonEntry();
  const int current = iCurrentBox;
  bGaveUp = true;
  for (int b = 0; b <= iTotalBoxes; ++b) {
    iCurrentBox = b;
    iChordPick = iStreamChords[b].chord;
    PopBox();
    iBoxChords[b].tones = iStreamChords[b].tones;
    PopDots(b);
  }
  SwitchBox(current);
}
