// A finished game becomes one record of answers (two for a challenge) and may enter the top
// ten; both reach the data files through the frog game's file functions.
#include <algorithm>
#include <vector>

#include "core/FileRules.h"
#include "core/modInputOutput.h"
#include "core/modScores.h"
#include "games/frog/dlgChordScores.h"
#include "games/frog/frmFrundle.h"
#include "platform/base/Date.h"

void frmFrundle::ChordStatsAdd() {
  const double now = platform::Date::Now().TotalSeconds();
  const int c = bChallengeOn ? 1 : 0;
  auto& stats = modScores::dChordStats;
  if (stats.empty()) stats.emplace_back();
  std::size_t n = stats.size() - 1;
  if (stats[0][0][0] > 0 || c == 1) {
    n += 1;
    stats.resize(n + static_cast<std::size_t>(c) + 1);
  }
  for (int k = 0; k <= c; ++k) {
    auto& r = stats[n + static_cast<std::size_t>(k)];
    r = {};
    r[0][0] = now;
    r[0][1] = iPlayerScore;
    r[0][2] = iCurrentDistance;
    for (std::size_t q = 0; q < 50; ++q) {
      const std::size_t row = 50 * static_cast<std::size_t>(k) + q;
      if (row >= KordAnswers.size()) break;
      for (std::size_t j = 1; j <= 3; ++j) r[j][q] = KordAnswers[row][j - 1];
    }
  }
  if (c == 0) {
    CheckNewHigh();
    FileRules::SaveTogether([] { modInputOutput::IOChordScores(true, false); });
  }
  // A challenge is saved once, after its verdict, so that the raised level goes with it.
}

void frmFrundle::CheckNewHigh() {
  auto& top = modScores::iChordTop;
  const auto& newest = modScores::dChordStats.back();
  const auto s = static_cast<long long>(newest[0][1]);
  const auto t = static_cast<long long>(top[9][1]);
  if (s <= t) return;
  std::vector<platform::Array<double, 3>> rows(top.begin(), top.begin() + 9);
  rows.push_back({newest[0][0], newest[0][1], newest[0][2]});
  // Equal scores keep the older row first.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a[1] > b[1]; });
  std::copy(rows.begin(), rows.end(), top.begin());
}

void frmFrundle::HighScoreShow() {
  platform::Implicit<dlgChordScores>::Get().ShowModal();
}
