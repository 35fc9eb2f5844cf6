/*
 * Formats dates, checks whether a benchmark file has a usable record, and ranks chord results. The
 * ranking reads the records in modScores and rewrites the whole top-ten table there, so it has to
 * run again after those records change.
 */
#include "core/modLookupsFiles.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "core/FileRules.h"
#include "core/modInputOutputLayouts.h"
#include "core/modScores.h"
#include "platform/base/BinaryStream.h"
#include "platform/base/Files.h"

namespace modLookups {

std::string DateBreak(const platform::Date& d) {
  std::string y = std::to_string(d.Year());
  if (y.size() > 2) y = y.substr(y.size() - 2);
  std::string m = std::to_string(d.Month());
  if (m.size() == 1) m = "0" + m;
  std::string day = std::to_string(d.Day());
  if (day.size() == 1) day = "0" + day;
  return m + "/" + day + "/" + y;
}

bool CheckForBenchesH(int kind) {
  auto s = platform::BinaryStream::Open(
      FileRules::DataPath("TQLHarmonyBench" + std::to_string(kind)), false);
  // A file that can't be opened counts as having no benchmarks.
  if (!s) return false;
  modInputOutput::Exchange x(*s, false);
  std::string user;
  int count = 0;
  modInputOutput::Layouts::BenchHeader(x, user, count);
  if (count <= 0) return false;
  // A header may count more than the file holds: only a whole record counts.
  modInputOutput::Layouts::BenchRecord first;
  modInputOutput::Layouts::Bench(x, first);
  return !x.PastEnd();
}

void ChordCalcHighs() {
  const auto& st = modScores::dChordStats;
  struct Entry {
    int score, distance;
    double date;
  };
  std::vector<Entry> e;
  e.reserve(st.size());
  for (const auto& r : st)
    e.push_back({FileRules::WholeInt(r[0][1]), FileRules::WholeInt(r[0][2]), r[0][0]});
  // Equal scores keep their record order.
  std::stable_sort(e.begin(), e.end(),
                   [](const Entry& a, const Entry& b) { return a.score < b.score; });
  // The sort is ascending, so ranks are read from the back, and of two equal scores the later
  // record ranks higher. With no records n is -1 and all ten ranks are marked empty.
  auto n = static_cast<int>(e.size()) - 1;
  for (int k = 0; k <= 9; ++k) {
    int i = n - k;
    auto& top = modScores::iChordTop[k];
    if (i >= 0) {
      const auto& x = e[static_cast<std::size_t>(i)];
      top = {x.date, static_cast<double>(x.score), static_cast<double>(x.distance)};
    } else {
      top = {0.0, -1.0, -1.0};
    }
  }
}

}  // namespace modLookups
