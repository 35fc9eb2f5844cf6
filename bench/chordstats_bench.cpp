// Chord statistics benchmark: a player with 10,000 recorded frog games (a records file of about
// 12 MB), timed from OK on the statistics question to the drawn chart, and for each change of
// period.
// It works in a temporary preferences folder of its own and only measures.
//
//   chordstats_bench              the times, in the process
//   chordstats_bench write DIR    writes the player's data into DIR/tonquill, for a run of the
//                                 program from outside (XDG_CONFIG_HOME=DIR)
//   chordstats_bench player DIR LEVEL   writes a player whose frog game stands at LEVEL and
//                                 who has no records yet (from level 1 on, Return repeats
//                                 the chord: the key the benchmark presses in the program)
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/FileRules.h"
#include "core/TQL.h"
#include "core/modInputOutput.h"
#include "core/modLookups.h"
#include "core/modScores.h"
#include "core/modVars.h"
#include "games/chordstats/dlgChordStatsLoading.h"
#include "games/chordstats/frmChordStats.h"
#include "platform/base/BinaryStream.h"
#include "platform/base/Date.h"
#include "platform/ui/Ui.h"
#include "platform/ui/detail/Toolkit.h"

using SteadyClock = std::chrono::steady_clock;
using platform::Implicit;

namespace {

constexpr int kGames = 10000;

double MsSince(SteadyClock::time_point t) {
  return std::chrono::duration<double, std::milli>(SteadyClock::now() - t).count();
}

// Counts the paints of one widget: the progress bar's, to see it move.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

void WriteDouble(platform::BinaryStream& s, double v) {
  s.WriteDouble(v);
}

// Four years of play on about two days in three, several games a day; the level climbs from 8
// to 74, three answers in four are right and the wrong ones lie near the chord played; one game
// in forty is a Super Fly Challenge, stored as two records of score 0.
std::int64_t WriteRecords(const std::string& path) {
  std::mt19937 rng(20);
  auto s = platform::BinaryStream::Create(path, /*replacing=*/true);
  for (int i = 0; i < 153; ++i) WriteDouble(*s, 0);  // the empty record a new file begins with
  double day = platform::Date(2022, 1, 3, 17).TotalSeconds();
  int written = 0;
  while (written < kGames) {
    day += 86400.0 * std::uniform_int_distribution<int>(1, 2)(rng);
    const int today = std::uniform_int_distribution<int>(2, 9)(rng);
    for (int g = 0; g < today && written < kGames; ++g) {
      const int level = std::min(74, 8 + written * 67 / kGames);
      const bool challenge =
          std::uniform_int_distribution<int>(0, 39)(rng) == 0 && written + 2 <= kGames;
      for (int part = 0; part < (challenge ? 2 : 1); ++part) {
        std::array<std::array<int, 50>, 3> hops{};
        for (int q = 0; q < 50; ++q) {
          const int played =
              std::uniform_int_distribution<int>(std::max(0, level - 20), level)(rng);
          int answered = played;
          if (std::uniform_int_distribution<int>(0, 3)(rng) == 0)
            answered =
                std::clamp(played + std::uniform_int_distribution<int>(-5, 5)(rng), 0, level);
          hops[0][q] = played;
          hops[1][q] = answered;
          hops[2][q] = level;
        }
        WriteDouble(*s, day + 600.0 * g);
        WriteDouble(*s, challenge ? 0 : std::uniform_int_distribution<int>(200, 4000)(rng));
        WriteDouble(*s, std::uniform_int_distribution<int>(80, 900)(rng));
        for (const auto& row : hops)
          for (int v : row) WriteDouble(*s, v);
        ++written;
      }
    }
  }
  s->Close();
  return static_cast<std::int64_t>(std::filesystem::file_size(path));
}

struct Stats {
  std::vector<double> ms;
  void Add(double v) { ms.push_back(v); }
  double Median() {
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
  }
  double Max() const { return *std::max_element(ms.begin(), ms.end()); }
};

}  // namespace

int main(int argc, char** argv) {
  const bool levelOnly = argc == 4 && std::string(argv[1]) == "player";
  const bool writeOnly = (argc == 3 && std::string(argv[1]) == "write") || levelOnly;
  if (writeOnly || (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::string folder;
  if (writeOnly) {
    folder = argv[2];
    std::filesystem::create_directories(folder);
  } else {
    // A folder of this run's own: two runs at once must not share one.
    folder = (std::filesystem::temp_directory_path() / "tonquill-chordstats-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
      std::perror("chordstats_bench: no temporary folder");
      return 1;
    }
  }
  setenv("XDG_CONFIG_HOME", folder.c_str(), 1);

  platform::InitApplication(argc, argv);
  TQL::Event_Open();
  modLookups::MakeChords();
  modVars::iChordHeightTolerance = 150;
  if (levelOnly) {
    modVars::iChordLevel = std::clamp(std::atoi(argv[3]), 0, FileRules::kMaxChordLevel);
    modInputOutput::IOChordScores(true, false);
    std::printf("a player at frog level %d, in %s/tonquill\n", modVars::iChordLevel,
                folder.c_str());
    platform::ShutdownApplication();
    return 0;
  }
  modInputOutput::IOChordScores(false, false);  // the frog window's opening: the levels file
  const std::int64_t bytes = WriteRecords(folder + "/tonquill/TQLFrundleStats");
  if (writeOnly) {
    std::printf("%d games, records file %.1f MB, in %s/tonquill\n", kGames, bytes / 1.0e6,
                folder.c_str());
    platform::ShutdownApplication();
    return 0;
  }

  // The statistics command: the memory for the records is made while the question is read (a
  // player takes far longer than this pause), then, after OK, every record is loaded and the
  // window opened and drawn.
  modInputOutput::PrepareChordRecords();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const auto command = SteadyClock::now();
  modInputOutput::IOChordScores(false, true);
  const double loadMs = MsSince(command);
  frmChordStats& w = Implicit<frmChordStats>::Get();
  const double openMs = MsSince(command) - loadMs;
  w.Show();
  w.Refresh();
  platform::ProcessEvents();
  const double drawnMs = MsSince(command);

  // Period changes: arrows back through the history, then a pop-up to the whole of it and the
  // check box on both, each timed up to the repainted window.
  auto& loading = Implicit<dlgChordStatsLoading>::Get();
  loading.Hide();
  PaintCounter counter;
  platform::Toolkit::Widget(*loading.recProgress)->installEventFilter(&counter);
  Stats arrows, whole;
  int paintsMin = 1 << 30, paintsMax = 0;
  auto timed = [&](Stats& into, auto&& change) {
    counter.paints = 0;
    const auto t = SteadyClock::now();
    change();
    platform::ProcessEvents();
    into.Add(MsSince(t));
    paintsMin = std::min(paintsMin, counter.paints);
    paintsMax = std::max(paintsMax, counter.paints);
  };
  for (int i = 0; i < 20; ++i) timed(arrows, [&] { w.StatPeriodChange(0); });
  for (int i = 0; i < 5; ++i) {
    timed(whole, [&] { w.drpDateBound[0]->SetListIndex(0); });
    timed(whole, [&] { w.chkShowCorrect->SetValue(!w.chkShowCorrect->Value()); });
    timed(arrows, [&] { w.drpDateBound[0]->SetListIndex(w.drpDateBound[1]->ListIndex() - 5); });
  }
  const int dates = w.drpDateBound[0]->ListCount();
  const std::size_t records = modScores::dChordStats.size();
  platform::Toolkit::Widget(*loading.recProgress)->removeEventFilter(&counter);
  w.Close();
  platform::ProcessEvents();
  std::filesystem::remove_all(folder);

  std::printf(
      "chord statistics, %d games in %zu records, records file %.1f MB, %d play dates (%s)\n",
      kGames, records - 1, bytes / 1.0e6, dates,
      std::getenv("QT_QPA_PLATFORM") ? "offscreen" : "display");
  std::printf(
      "  OK to drawn chart:        %6.1f ms (records loaded %.1f, window opened with the first "
      "computation %.1f, shown and painted %.1f)\n",
      drawnMs, loadMs, openMs, drawnMs - loadMs - openMs);
  std::printf("  period change, 6 dates:   %6.1f ms median, %.1f ms max\n", arrows.Median(),
              arrows.Max());
  std::printf("  period of every game:     %6.1f ms median, %.1f ms max\n", whole.Median(),
              whole.Max());
  std::printf("  progress bar repaints per change: %d to %d\n", paintsMin, paintsMax);
  platform::ShutdownApplication();
  return 0;
}
