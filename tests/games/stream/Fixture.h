#pragma once
// The stream game's tests: the window opened on the game fixture, a stream played in virtual
// time, answers by tile, key and give-up, and the notes the window sounded.

#include <vector>

#include "core/modInputOutput.h"
#include "core/modLookups.h"
#include "core/modVars.h"
#include "games/stream/Timing.h"
#include "games/stream/frmPlimmer.h"
#include "tests/support/game/GameTest.h"

class StreamTest : public tqtest::GameTest {
 protected:
  // Opens the window at a highest level reached (what the level file then holds).
  frmPlimmer& Open(int level = 0) {
    modVars::iPlimLevel = level;
    modInputOutput::IOPlimmer(true);
    return platform::Implicit<frmPlimmer>::Get();
  }

  // Note-ons of the window's player from a time on.
  std::vector<platform::NoteEvent> NoteOns(const frmPlimmer& w, std::int64_t from = 0) const {
    std::vector<platform::NoteEvent> out;
    for (const auto& e : sink.NotesOf(w.notNotes.Id()))
      if (e.velocity > 0 && e.timeMs >= from) out.push_back(e);
    return out;
  }

  // Notes the stream sounds at slot s, step by step (a block chord's in one step).
  static std::vector<int> SlotNotes(const frmPlimmer& w, int s) {
    const auto& row = w.iStreamChords[s];
    std::vector<int> out;
    for (int j = 0; j < 4; ++j) {
      const int t = row.tones[j];
      if (t < 0 || t > 3) continue;
      const int n = modVars::KordTones[row.chord][t];
      if (n > 20) out.push_back(n);
    }
    return out;
  }

  // Answers every box right by clicking the slot's chord in the palette, box after box
  // (right for a block slot; a broken slot wants the spelled order for that).
  static void ClickEveryChord(frmPlimmer& w) {
    for (int b = 0; b < frmPlimmer::kSlots; ++b)
      tqtest::Click(*w.cnvChordCx[w.iStreamChords[static_cast<std::size_t>(b)].chord]);
  }

  // Types the stream's own notes into the current box, by the pitch keys.
  static void TypeSlot(frmPlimmer& w, int s) {
    const auto& row = w.iStreamChords[s];
    const int k = row.chord;
    const int n = modVars::KordTones[k][3] < 20 ? 3 : 4;
    for (int j = 0; j < n; ++j) {
      const int t = row.kind == 1 ? j : row.tones[j];
      const int note = modVars::KordTones[k][t];
      tqtest::TypeText(w, modVars::sPitchKeys[note % 12]);
    }
  }

  static int Period(int speed) { return stream::timing::NoteMs(speed); }
};
