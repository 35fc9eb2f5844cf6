// The chord statistics windows of a player with many games.
#include <random>

#include "games/chordstats/dlgChordConfusions.h"
#include "games/chordstats/dlgChordStatsLoading.h"
#include "tests/games/chordstats/Fixture.h"
#include "tools/screenshots/Shots.h"

namespace {

using platform::Implicit;

class ChordStatsShots : public ChordStatsTest {};

// Two years of play, the level rising, most answers right, most wrong ones near the chord played.
void StoreYears(int games) {
  std::mt19937 rng(7);
  std::vector<modScores::ChordStatsRecord> recs;
  for (int g = 0; g < games; ++g) {
    const int level = std::min(74, 8 + g * 66 / games);
    std::vector<Hop> hops;
    for (int q = 0; q < 50; ++q) {
      int played = std::uniform_int_distribution<int>(0, level)(rng);
      int answered = played;
      const double roll = std::uniform_real_distribution<double>(0, 1)(rng);
      if (roll < 0.05) {
        answered = std::uniform_int_distribution<int>(0, level)(rng);
      } else if (roll < 0.25) {
        answered = std::clamp(played + std::uniform_int_distribution<int>(-4, 4)(rng), 0, level);
      }
      hops.push_back({played, answered, level});
    }
    recs.push_back(ChordStatsTest::Record(platform::Date(2025, 1, 1, 10).TotalSeconds() +
                                              86400.0 * (g * 700 / games) + 60.0 * (g % 5),
                                          1200 + g % 900, 300 + g % 250, hops));
  }
  ChordStatsTest::Store(recs);
}

TEST_F(ChordStatsShots, TwoYearsOfPlay) {
  const std::string& d = shots::Dir();
  StoreYears(2000);
  frmChordStats& w = Open();
  auto grab = [&](platform::Window& win, const std::string& name) {
    EXPECT_TRUE(tqtest::GrabWindowToPng(win, d + "/" + name + ".png"));
  };
  // The last six play dates, the highest levels.
  tqtest::Enter(*w.recWrong[20]);
  grab(w, "chordstats_proportional");
  // Every game, then the first six dates, at the lowest levels, in both modes.
  w.drpDateBound[0]->SetListIndex(0);
  tqtest::Click(*w.optBarWidth[1]);
  tqtest::Enter(*w.recHeight[0]);
  grab(w, "chordstats_fixed_all");
  w.drpDateBound[1]->SetListIndex(5);
  tqtest::Enter(*w.recWrong[3]);
  grab(w, "chordstats_fixed_first");
  tqtest::Click(*w.optBarWidth[0]);
  grab(w, "chordstats_proportional_first");
  // A chord of the whole history with many confusions, and one of a few.
  w.drpDateBound[1]->SetListIndex(w.drpDateBound[1]->ListCount() - 1);
  tqtest::Enter(*w.recWrong[31]);
  tqtest::Click(*w.cnvSample);
  grab(platform::Implicit<dlgChordConfusions>::Get(), "chordconfusions");
  Type(platform::Implicit<dlgChordConfusions>::Get(), platform::key::Return);
  w.drpDateBound[0]->SetListIndex(w.drpDateBound[1]->ListCount() - 40);
  tqtest::Enter(*w.recWrong[70]);
  tqtest::Click(*w.cnvSample);
  if (platform::Implicit<dlgChordConfusions>::Exists())
    grab(platform::Implicit<dlgChordConfusions>::Get(), "chordconfusions_short");
  // The progress window as a recomputation shows it, half way.
  auto& loading = platform::Implicit<dlgChordStatsLoading>::Get();
  loading.recProgress->SetWidth(dlgChordStatsLoading::kFullBar / 2);
  loading.Show();
  grab(loading, "chordstats_loading");
}

}  // namespace
