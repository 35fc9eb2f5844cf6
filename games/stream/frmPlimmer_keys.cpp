// Keyboard entry: Return plays and stops, Shift+Return launches, Tab and the arrows move the
// box or the level, Delete empties a box, and every other key is an answer: a chord by its
// single key, or a chord's notes by the pitch keys, placed in the octave the stream plays.
#include "core/modLookups.h"
#include "core/modVars.h"
#include "games/stream/frmPlimmer.h"
#include "launcher/dlgKeyboardShorties.h"

using modLookups::PlimChordCount;

namespace {

// The highest index whose key equals the typed one, or -1. Chord keys tell letter case
// apart, as the shortcut editor does (q and Q are two chords' keys); pitch keys do not.
template <class Keys, class Equal>
int Lookup(const Keys& keys, const std::string& key, int last, Equal equal) {
  int found = -1;
  for (int i = 0; i <= last && i < static_cast<int>(keys.size()); ++i)
    if (equal(keys[static_cast<std::size_t>(i)], key)) found = i;
  return found;
}

}  // namespace

void frmPlimmer::PressKey(const std::string& key) {
  if (bLaunch || key.empty()) return;
  const int a = static_cast<unsigned char>(key[0]);
  if (!bGameActive) {
    namespace kc = platform::keycode;
    if (platform::KeyIsDown(kc::Left) || platform::KeyIsDown(kc::Down)) {
      LevelShift(-1);
      return;
    }
    if (platform::KeyIsDown(kc::Right) || platform::KeyIsDown(kc::Up)) {
      LevelShift(1);
      return;
    }
  }
  if (a == platform::key::Return) {
    if (platform::ShiftKeyDown())
      LaunchPlims();
    else
      StreamActivate();
    return;
  }
  if (!bGameActive) return;
  if (a == platform::key::Tab || a == platform::key::Left || a == platform::key::Right) {
    int step = a == platform::key::Left ? -1 : 1;
    if (a == platform::key::Tab && platform::ShiftKeyDown()) step = -1;
    int b = iCurrentBox + step;
    if (b < 0) b = iTotalBoxes;
    if (b > iTotalBoxes) b = 0;
    SwitchBox(b);
    return;
  }
  if (a == platform::key::Delete) {
    // A box being typed into is emptied too, also when its only notes are typed dots.
    const bool typing = iCurrentBox >= 0 && iCurrentBox <= iTotalBoxes &&
                        iBoxChords[iCurrentBox].kind == Row::kTyping;
    if (BoxLive(iCurrentBox) || typing) ZapCurrentBox();
    return;
  }
  TypeDot(key);
}

void frmPlimmer::TypeDot(const std::string& key) {
  const int b = iCurrentBox;
  if (b < 0 || b > iTotalBoxes) return;
  Row& row = iBoxChords[b];
  const Row& slot = iStreamChords[b];
  const bool block = slot.kind == Row::kBlock;
  const int chord = slot.chord;
  const bool chordKeys = block && modVars::bNoteShorties;
  const int n = chordKeys ? 1 : (ToneOf(chord, 3) < 20 ? 3 : 4);
  int tc = iTypeCycle;

  if (static_cast<unsigned char>(key[0]) == platform::key::Backspace && !chordKeys && tc > 0) {
    --tc;
    if (block) {
      cnvBufDot[tc]->SetVisible(false);
      iBoxBuffer[tc] = 0;
    } else {
      cnvDot[4 * b + tc]->SetVisible(false);
      row.tones[tc] = 0;
    }
    iTypeCycle = tc;
    if (tc == 0) {
      BoxRestore();
      return;
    }
  }

  int found;
  if (chordKeys) {
    found = Lookup(modVars::sChordKeys, key, PlimChordCount(iPlimCurrentLevel),
                   [](const std::string& x, const std::string& y) { return x == y; });
    if (found >= 0 && !bChordActive[found]) found = -1;
  } else {
    found = Lookup(modVars::sPitchKeys, key, Counts::kPitches - 1, modLookups::TextEquals);
  }
  if (found < 0) return;

  if (tc == 0) {
    if (row.kind != Row::kEmpty) {
      iBoxRestore = row;
      bRestoreZap = false;
    } else {
      bRestoreZap = true;
    }
  }
  row.kind = chordKeys ? Row::kBlock : Row::kTyping;

  if (chordKeys) {
    iChordPick = found;
    PopBox();
  } else {
    const int target = ToneOf(chord, slot.tones[tc]);
    int note = found + 12;
    while (target - note >= 12) note += 12;
    auto* box = recChord[b];
    if (block) {
      iBoxBuffer[tc] = note;
      auto* d = cnvBufDot[tc];
      d->SetBackdrop(DotPicture(note));
      d->SetParentControl(nullptr);
      if (tc == 0)
        d->Move(box->Left() + (box->Width() - 38 * n) / 2, box->Top() + (box->Height() - 38) / 2);
      else
        d->Move(cnvBufDot[tc - 1]->Left() + 38, box->Top() + (box->Height() - 38) / 2);
      d->SetParentControl(box);
      cnvChordPiq[b]->SetVisible(false);
      d->SetVisible(true);
    } else {
      row.tones[tc] = note;
      for (int j = tc + 1; j <= 3; ++j) row.tones[j] = 0;
      PopDots(b);
    }
  }

  iTypeCycle = tc + 1;
  if (tc + 1 < n) return;
  if (!chordKeys) {
    row.chord = -1;
    if (block) {
      if (TypeCheckChord() < 0 && iBoxRestore.kind == Row::kBlock) BoxRestore();
    } else {
      row.kind = Row::kTyped;
    }
  }
  SwitchBox(b + 1);
  // Typed notes complete a box as a placed chord does. Asked after the switch: a block entry
  // that matched no chord is only emptied there, and until then it would count as an answer.
  BoxesAreDun();
}

int frmPlimmer::TypeCheckChord() {
  // The typed pitch classes, in typed order, against the spelled tones of the chords in play
  // and switched on. Some rows share their pitch classes (69 and 72, 70 and 73): the first
  // row that sounds exactly the typed notes wins, else the first that shares their classes,
  // so the right notes typed for the later row are not taken for the earlier one. Only rows
  // of as many tones as typed are tried: an empty fourth place is no C.
  const bool fourTyped = iBoxBuffer[3] > 0;
  int found = -1;
  for (int k = 0; k <= PlimChordCount(iPlimCurrentLevel); ++k) {
    if (!bChordActive[k]) continue;
    if ((ToneOf(k, 3) >= 20) != fourTyped) continue;
    bool match = true, exact = true;
    for (int j = 0; j < 4; ++j) {
      const int typed = iBoxBuffer[j], tone = ToneOf(k, j);
      if (typed % 12 != tone % 12) match = false;
      if (typed != tone) exact = false;
    }
    if (!match) continue;
    if (found < 0) found = k;
    if (exact) {
      found = k;
      break;
    }
  }
  if (found >= 0) {
    iChordPick = found;
    PopBox();
  }
  ClearDotBuffer();
  return found;
}

void frmPlimmer::ClearDotBuffer() {
  for (auto* d : cnvBufDot) d->SetVisible(false);
  iBoxBuffer = {};
}

void frmPlimmer::KeyboardShortiesN() {
  modVars::iKeyboardShorties = 3;
  platform::Implicit<dlgKeyboardShorties>::Get().Show();
}
