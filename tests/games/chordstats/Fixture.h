#pragma once
// The statistics tests: the game fixture, the chord table, and game records built from a few hops.

#include <gtest/gtest.h>

#include <vector>

#include "core/modLookups.h"
#include "core/modScores.h"
#include "core/modVars.h"
#include "games/chordstats/frmChordStats.h"
#include "platform/base/Date.h"
#include "platform/ui/Ui.h"
#include "tests/support/game/GameTest.h"

struct Hop {
  int played = 0, answered = 0, level = 0;
};

class ChordStatsTest : public tqtest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    modLookups::MakeChords();
    modVars::iChordHeightTolerance = 150;  // as the frog game's window sets it
  }

 public:
  static double Day(int month, int day, int hour = 12) {
    return platform::Date(2026, month, day, hour).TotalSeconds();
  }
  static std::string Text(double date) {
    return platform::Date::FromTotalSeconds(date).ShortDate();
  }

  // One record: the hops given fill slots 0.., the rest repeat `rest`.
  static modScores::ChordStatsRecord Record(double date, int score, int distance,
                                            const std::vector<Hop>& hops, Hop rest = {}) {
    modScores::ChordStatsRecord r{};
    r[0][0] = date;
    r[0][1] = score;
    r[0][2] = distance;
    for (std::size_t q = 0; q < 50; ++q) {
      const Hop h = q < hops.size() ? hops[q] : rest;
      r[1][q] = h.played;
      r[2][q] = h.answered;
      r[3][q] = h.level;
    }
    return r;
  }
  // The records as a load leaves them: the empty record first, then these.
  static void Store(const std::vector<modScores::ChordStatsRecord>& games) {
    modScores::dChordStats.assign(1, modScores::ChordStatsRecord{});
    for (const auto& g : games) modScores::dChordStats.push_back(g);
  }
  // Games on consecutive days from March 1, one each.
  static void StoreDays(int days, int level = 8) {
    std::vector<modScores::ChordStatsRecord> games;
    for (int d = 0; d < days; ++d)
      games.push_back(Record(Day(3, 1 + d), 100, 10, {}, {0, 0, level}));
    Store(games);
  }

  static frmChordStats& Open() {
    frmChordStats& w = platform::Implicit<frmChordStats>::Get();
    w.Show();
    return w;
  }
};
