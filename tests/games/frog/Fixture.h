#pragma once
// The frog game's tests: the window opened on the game fixture, answers by tile or key, and
// waiting in virtual time for the hop cycle's next state.

#include <deque>
#include <vector>

#include "core/modVars.h"
#include "games/frog/frmFrundle.h"
#include "platform/base/Random.h"
#include "tests/support/game/GameTest.h"

class FrogTest : public tqtest::GameTest {
 protected:
  void TearDown() override {
    platform::SetRndSourceForTests({});
    GameTest::TearDown();
  }

  static frmFrundle& Open() { return platform::Implicit<frmFrundle>::Get(); }

  // The program's random numbers come from this list, then 0.5 once it is used up.
  void Script(std::vector<double> values) {
    script_.assign(values.begin(), values.end());
    platform::SetRndSourceForTests([this] {
      if (script_.empty()) return 0.5;
      double v = script_.front();
      script_.pop_front();
      return v;
    });
  }

  // Until the window asks a chord (answers accepted), waits for Next during a game, or is idle
  // with the frog home; false when none comes within the limit.
  // A pitch-circle round on the way is answered right, tone by tone, by clicks.
  bool Settle(frmFrundle& w, int limitMs = 30000) {
    for (std::int64_t t = 0; t <= limitMs;) {
      if (w.Aktive()) return true;
      if (w.PitchOn() && w.bPitchGuessTime && w.tmrPitchRaise->Mode() == 0) {
        AnswerPitchItem(w);
        continue;
      }
      const bool still = w.tmrFrog->Mode() == 0 && w.tmrNextDelay->Mode() == 0 &&
                         w.tmrPitchRaise->Mode() == 0 && w.tmrPitchDelay->Mode() == 0;
      if (still && w.bGameOn && !w.PitchOn() && w.VerifyNextButton()) return true;
      if (still && !w.bGameOn && w.iFrogPosition == -1) return true;
      // Nothing changes between timer ticks: go straight to the next one.
      const std::int64_t due = clock.NextDue();
      const std::int64_t step = due > clock.Now() ? due - clock.Now() : 10;
      clock.Advance(step);
      t += step;
    }
    ADD_FAILURE() << "still: frog " << w.iFrogPosition << " game " << w.bGameOn << " pitchOn "
                  << w.PitchOn() << " frameTop " << w.ovlPitchFrame->Top() << " guessTime "
                  << w.bPitchGuessTime << " playing " << w.KordPlaying[4] << " count "
                  << w.iPitchGuessCount << " list " << w.iPitchPlayers.size() << " raise "
                  << w.bPitchRaise;
    return false;
  }

  // Names the pitch round's chord, its tones in order, on the big pitch tiles.
  static void AnswerPitchItem(frmFrundle& w, bool right = true) {
    const int tones = w.KordPlaying[3] == 0 ? 3 : 4;
    for (int j = 0; j < tones; ++j) {
      int pc = w.KordPlaying[j] % 12;
      if (!right && j == 0) pc = (pc + 1) % 12;
      if (!right && j == 0 && w.KordPlaying[1] % 12 == pc) pc = (pc + 1) % 12;
      tqtest::Click(*w.cnvTilePitchBig[pc]);
    }
  }

  // Settles and, when the player has to ask for the next chord, asks with Return.
  bool NextQuestion(frmFrundle& w) {
    if (!Settle(w)) return false;
    if (!w.Aktive() && w.bGameOn) tqtest::TypeKey(w, platform::key::Return);
    return w.Aktive();
  }

  // Clicks the tile of the chord asked, or of another chord in play.
  static void ClickRight(frmFrundle& w) {
    ASSERT_GE(w.KordPlaying[4], 0);
    tqtest::Click(*w.cnvChord[w.KordPlaying[4]]);
  }
  static void ClickChord(frmFrundle& w, int chord) { tqtest::Click(*w.cnvChord[chord]); }
  static void TypeChordKey(frmFrundle& w, int chord) {
    tqtest::TypeText(w, modVars::sChordKeys[chord]);
  }

  // Note-ons (velocity > 0) of the window's note player from a time on.
  std::vector<platform::NoteEvent> NoteOns(const frmFrundle& w, std::int64_t from = 0) const {
    std::vector<platform::NoteEvent> out;
    for (const auto& e : sink.NotesOf(w.notChords.Id()))
      if (e.velocity > 0 && e.timeMs >= from) out.push_back(e);
    return out;
  }

 private:
  std::deque<double> script_;
};
