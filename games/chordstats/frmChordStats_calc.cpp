// Answer classification and the statistics of a period: figures, answer tables, bar heights.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/Counts.h"
#include "core/FileRules.h"
#include "core/Kord.h"
#include "core/modScores.h"
#include "core/modVars.h"
#include "games/chordstats/dlgChordStatsLoading.h"
#include "games/chordstats/frmChordStats.h"
#include "platform/base/Clock.h"
#include "platform/base/Date.h"
#include "platform/base/Format.h"

namespace {

constexpr int kHops = 50;
constexpr int kLastChord = Counts::kLastChord;
constexpr std::int64_t kFrameMs = 16;

[[gnu::noinline]] int ChordIndexOutOfRange(double v) {
  return std::clamp(FileRules::WholeInt(v), 0, kLastChord);
}

// clamp(WholeInt(v), 0, kLastChord), the usual whole index in range first: the scan asks it
// three times for every answer of years of play.
inline int ChordIndex(double v) {
  if (v >= 0 && v < kLastChord + 1) [[likely]]
    return static_cast<int>(v);
  return ChordIndexOutOfRange(v);
}

// Dates are seconds of local time, so one day is a run of 86,400 seconds: two dates share
// their short date text exactly when they share their day.
double DayOf(double seconds) {
  return std::floor(seconds / 86400.0);
}

}  // namespace

int frmChordStats::GiveErrorType(int played, int answered) {
  if (played == answered) return 0;
  const Kord p{std::clamp(played, 0, kLastChord)};
  const Kord a{std::clamp(answered, 0, kLastChord)};
  int result = 5;
  if (p.Chroma() == a.Chroma()) result = 1;
  const bool near = std::abs(p.Height() - a.Height()) <= modVars::iChordHeightTolerance;
  const bool same = p.Structure() == a.Structure();
  if (near && !same) result = 2;
  if (same && !near) result = 3;
  if (near && same) result = 4;
  return result;
}

void frmChordStats::StatCalc(bool bFirst) {
  const auto& stats = modScores::dChordStats;
  const double now = platform::Date::Now().TotalSeconds();

  // Period bounds; a text that does not parse leaves the bound at now.
  auto bound = [&](int i) {
    auto d = platform::Date::ParseShortDate(drpDateBound[i]->Text());
    return d ? d->TotalSeconds() : now;
  };
  const double from = bound(0), to = bound(1);
  const double fromDay = DayOf(from), toDay = DayOf(to);

  // The progress bar only moves in a recomputation; the first runs before the window shows.
  dlgChordStatsLoading* loading = nullptr;
  int fullWidth = dlgChordStatsLoading::kFullBar;
  if (!bFirst) {
    loading = &platform::Implicit<dlgChordStatsLoading>::Get();
    loading->MoveTo(Left(), Top());
    loading->recProgress->SetWidth(0);
    loading->ShowNow();  // on the screen before the scan, so that its bar is seen to move
    fullWidth = loading->Width() - 10 - loading->recProgress->Left();
  }
  // Counted straight into full-size tables; the rows above the highest level stay empty and
  // are cut off below.
  std::vector<std::array<int, 6>> errors(kLastChord + 1, std::array<int, 6>{});
  std::vector<std::array<int, 75>> confusions(kLastChord + 1, std::array<int, 75>{});
  int records = 0, highest = 0, zeroScores = 0, u = 0;
  std::int64_t distance = 0;
  int barShown = -1;
  std::int64_t paintedAt = 0;
  std::size_t scanned = 0;

  // Every answer's category, by chord played and chord answered, for this computation.
  std::array<std::array<std::uint8_t, kLastChord + 1>, kLastChord + 1> types{};
  for (int p = 0; p <= kLastChord; ++p)
    for (int a = 0; a <= kLastChord; ++a)
      types[p][a] = static_cast<std::uint8_t>(GiveErrorType(p, a));

  for (const auto& r : stats) {
    ++scanned;
    if (loading && (scanned % 64 == 0 || scanned == stats.size())) {
      // The bar follows the scan, which takes the time, whatever the period; the window is
      // painted again at most once a frame.
      const int w = static_cast<int>(fullWidth * (static_cast<double>(scanned) / stats.size()));
      if (w != barShown) {
        const std::int64_t nowMs = platform::ClockMs();
        if (barShown < 0 || nowMs - paintedAt >= kFrameMs || w == fullWidth) {
          barShown = w;
          paintedAt = nowMs;
          loading->recProgress->SetWidth(w);
          loading->Refresh();
        }
      }
    }
    const double date = r[0][0];
    if (date == 0) continue;  // the empty record is no game
    const double day = DayOf(date);
    const bool inPeriod = (date >= from && date <= to) || day == toDay || day == fromDay;
    if (!inPeriod) continue;
    ++records;
    const int score = FileRules::WholeInt(r[0][1]);
    if (score == 0) ++zeroScores;
    highest = std::max(highest, score);
    distance += FileRules::WholeInt(r[0][2]);
    for (int q = 0; q < kHops; ++q) {
      const int played = ChordIndex(r[1][q]);
      const int answered = ChordIndex(r[2][q]);
      // A played chord above its recorded level (a damaged file) still gets its row.
      u = std::max({u, ChordIndex(r[3][q]), played});
      const int t = types[played][answered];
      ++errors[played][t];
      if (t > 0) ++confusions[played][answered];
    }
  }

  // Column sets for every column of the period; they only grow while the window is open.
  if (bFirst) {
    for (int k = 0; k <= u + 1; ++k) MakeColumnSet(k);
    iRecQty = u + 1;
  } else if (u + 1 > iRecQty) {
    for (int k = iRecQty + 1; k <= u + 1; ++k) MakeColumnSet(k);
    iRecQty = u + 1;
  }

  lblDistance->SetText(platform::Format(static_cast<double>(distance), "###,###,###") + " m");
  lblHighestScore->SetText(platform::Format(highest, "###,###,###"));
  errors.resize(static_cast<std::size_t>(u) + 1);
  confusions.resize(static_cast<std::size_t>(u) + 1);
  ChordErrors = std::move(errors);
  ChordConfusions = std::move(confusions);
  // The two records of a challenge score 0 and count as one game.
  lblNumGames->SetText(
      platform::Format(static_cast<int>(records - zeroScores / 2.0), "###,###,###"));

  std::array<int, 6> total{};
  for (const auto& row : ChordErrors)
    for (int t = 0; t < 6; ++t) total[t] += row[t];
  const std::int64_t answers = static_cast<std::int64_t>(records) * kHops;

  SizeTangles();

  const int chartTop = sepAxis[1]->Top() + 2;
  const int chartBottom = sepAxis[0]->Top() + 2;
  const int h = chartBottom - chartTop;
  const bool exact = chkShowCorrect->Value();
  for (int k = 0; k <= u + 1; ++k) {
    std::array<int, 6> c = k == 0 ? total : ChordErrors[k - 1];
    double colTotal = k == 0 ? static_cast<double>(answers)
                             : static_cast<double>(c[0] + c[1] + c[2] + c[3] + c[4] + c[5]);
    if (!exact) colTotal -= c[0];
    const bool empty = colTotal == 0;
    if (empty) colTotal = 1;
    auto segment = [&](int t) { return static_cast<int>(h * (c[t] / colTotal)); };
    const auto set = ColumnSet(k);
    // Top and height in one move: hundreds of segments are set at each computation.
    auto place = [](platform::RectangleShape* r, int top, int height) {
      r->SetBounds(r->Left(), top, r->Width(), height);
    };
    int top = chartTop;
    for (int t = 5; t >= 2; --t) {
      place(set[t], top, segment(t));
      top += segment(t);
    }
    // The lowest segment drawn takes what the dropped fractions leave.
    if (exact) {
      place(set[1], top, segment(1));
    } else {
      const bool noErrors = c[1] + c[2] + c[3] + c[4] + c[5] == 0;
      place(set[1], top, noErrors ? 0 : chartBottom - top);
    }
    top = set[1]->Top() + set[1]->Height();
    place(set[0], top, exact && !empty ? chartBottom - top : 0);
  }

  if (loading) loading->Hide();
  Refresh();
}
