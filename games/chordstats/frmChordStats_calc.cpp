// The statistics of a period shown: the model counts the records of the period while the
// loading window's bar follows its scan, then the figures, the answer tables and the bars.
#include <array>
#include <cstdint>
#include <vector>

#include "core/modScores.h"
#include "core/modVars.h"
#include "games/chordstats/StatsModel.h"
#include "games/chordstats/dlgChordStatsLoading.h"
#include "games/chordstats/frmChordStats.h"
#include "platform/base/Clock.h"
#include "platform/base/Date.h"
#include "platform/base/Format.h"

namespace {

constexpr std::int64_t kFrameMs = 16;

}  // namespace

int frmChordStats::GiveErrorType(int played, int answered) {
  return StatsModel::GiveErrorType(played, answered, modVars::iChordHeightTolerance);
}

void frmChordStats::StatCalc(bool bFirst) {
  const double now = platform::Date::Now().TotalSeconds();

  // Period bounds; a text that does not parse leaves the bound at now.
  auto bound = [&](int i) {
    auto d = platform::Date::ParseShortDate(drpDateBound[i]->Text());
    return d ? d->TotalSeconds() : now;
  };
  const StatsModel::Period period{bound(0), bound(1)};
  const StatsModel::Options options{modVars::iChordHeightTolerance, chkShowCorrect->Value()};

  // The progress bar only moves in a recomputation; the first runs before the window shows.
  dlgChordStatsLoading* loading = nullptr;
  StatsModel::Progress progress;
  if (!bFirst) {
    loading = &platform::Implicit<dlgChordStatsLoading>::Get();
    loading->MoveTo(Left(), Top());
    loading->recProgress->SetWidth(0);
    loading->ShowNow();  // on the screen before the scan, so that its bar is seen to move
    const int fullWidth = loading->Width() - 10 - loading->recProgress->Left();
    // The bar follows the scan; the window is painted again at most once a frame.
    progress = [loading, fullWidth, barShown = -1,
                paintedAt = std::int64_t{0}](double scanned) mutable {
      const int w = static_cast<int>(fullWidth * scanned);
      if (w == barShown) return;
      const std::int64_t nowMs = platform::ClockMs();
      if (barShown < 0 || nowMs - paintedAt >= kFrameMs || w == fullWidth) {
        barShown = w;
        paintedAt = nowMs;
        loading->recProgress->SetWidth(w);
        loading->Refresh();
      }
    };
  }
  StatsModel::Stats stats = StatsModel::Compute(modScores::dChordStats, period, options, progress);
  const int u = stats.highestLevel;

  // Column sets for every column of the period; they only grow while the window is open.
  if (bFirst) {
    for (int k = 0; k <= u + 1; ++k) MakeColumnSet(k);
    iRecQty = u + 1;
  } else if (u + 1 > iRecQty) {
    for (int k = iRecQty + 1; k <= u + 1; ++k) MakeColumnSet(k);
    iRecQty = u + 1;
  }

  lblDistance->SetText(platform::Format(static_cast<double>(stats.distance), "###,###,###") + " m");
  lblHighestScore->SetText(platform::Format(stats.highestScore, "###,###,###"));
  lblNumGames->SetText(platform::Format(stats.Games(), "###,###,###"));

  // Every column's segments, placed once the columns are laid out for the new tables.
  const int chartTop = sepAxis[1]->Top() + 2;
  const int chartBottom = sepAxis[0]->Top() + 2;
  std::vector<std::array<StatsModel::Segment, StatsModel::kCategories>> columns;
  columns.reserve(static_cast<std::size_t>(u) + 2);
  for (int k = 0; k <= u + 1; ++k)
    columns.push_back(StatsModel::ColumnSegments(stats, k, options, chartTop, chartBottom));
  ChordErrors = std::move(stats.chordErrors);
  ChordConfusions = std::move(stats.chordConfusions);

  SizeTangles();

  for (int k = 0; k <= u + 1; ++k) {
    // Top and height in one move: hundreds of segments are set at each computation.
    const auto set = ColumnSet(k);
    const auto& segments = columns[static_cast<std::size_t>(k)];
    for (int t = 0; t < StatsModel::kCategories; ++t)
      set[t]->SetBounds(set[t]->Left(), segments[t].top, set[t]->Width(), segments[t].height);
  }

  if (loading) loading->Hide();
  Refresh();
}
