#pragma once
// The street game's tests: the window opened on the game fixture, rounds played by clicks and
// keys in virtual time, and helpers that listen to every egg and colour the right ones.

#include <vector>

#include "core/modScores.h"
#include "core/modVars.h"
#include "games/street/frmStrazzo.h"
#include "tests/support/game/GameTest.h"

class StreetTest : public tqtest::GameTest {
 protected:
  static frmStrazzo& Open() { return platform::Implicit<frmStrazzo>::Get(); }

  static bool Shows(const platform::Canvas* c, const std::string& name) {
    return c->Backdrop() == platform::Picture::Named(name);
  }

  // Lets every running sound, walk and flash end.
  void Settle(frmStrazzo& w) {
    for (int t = 0; t < 60000 && w.AnyTimersOn(); t += 10) clock.Advance(10);
    ASSERT_FALSE(w.AnyTimersOn());
  }

  // Starts a game with GO and hears the target, so the query eggs are live.
  void StartGame(frmStrazzo& w) {
    Type(w, platform::key::Return);
    ASSERT_TRUE(w.bStzGameOn);
    Type(w, "w");
    Settle(w);
  }

  // Plays the five query eggs by their number keys.
  void ListenAll(frmStrazzo& w) {
    for (const char* k : {"1", "2", "3", "4", "5"}) {
      Type(w, k);
      Settle(w);
    }
  }

  // Colours exactly `right` eggs correctly (the rest wrongly), by Tab and the brush.
  void Colour(frmStrazzo& w, int right) {
    const int p = modVars::iStzCurrentPitch;
    for (int i = 0; i < 5; ++i) {
      const int want = i < right ? w.iEggAnswers[i] : (w.iEggAnswers[i] == p ? 12 : p);
      if (w.iEggColor[i] == want) continue;
      w.iNumLit = i;
      tqtest::Click(*w.cnvBrush);
    }
  }

  // One GO with `right` eggs judged right, listening first when the round asks for it.
  void Go(frmStrazzo& w, int right) {
    if (!w.bStatShot) ListenAll(w);
    Colour(w, right);
    Type(w, platform::key::Return);
  }

  std::vector<platform::NoteEvent> NoteOns(const frmStrazzo& w) const {
    std::vector<platform::NoteEvent> out;
    for (const auto& e : sink.NotesOf(w.notStrazzo.Id()))
      if (e.velocity > 0) out.push_back(e);
    return out;
  }
};
