// The interval game played by itself for a fixed time at the layout speed, with its sound: a
// bot answers every box right as soon as it waits, Auto Play brings the next. Prints the share
// of one core used (the synthesizer's included), the timer ticks delivered per second against
// those the running timers asked for, the longest gap between two ticks of a 10 ms timer, and
// the output's underruns. Offscreen unless a display is given. Measures only.
//
//   build/interval_bench [seconds] [options]      (20 s by default)
//     --silent       notes go nowhere (the scene alone)
//     --quiet MS     no Auto Play: the bot starts each box after MS of quiet
//     --random       a random instrument for every box
//     --level N      starts at level N (13: boxes of the second tier, with cadences)
//     --marks FILE   writes when each cadence chord was asked, a line each: CLOCK_MONOTONIC
//                    ns, its place in the cadence, its frame in the render (-1 without one)
//                    and its instrument; for the benchmark to find its onsets
//     --seed N       the game's random numbers from seed N (the same instruments every run)
//     --render FILE  no output device: the mix is rendered at the pace of the clock into
//                    FILE (32-bit floats, left and right, 48 kHz), so every ask's frame is
//                    where its chord begins
#include <time.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/AutoPlay.h"
#include "core/modVars.h"
#include "games/interval/frmHarmonicGame.h"
#include "launcher/frmMain.h"
#include "platform/audio/AudioSink.h"
#include "platform/audio/Engine.h"
#include "platform/base/Clock.h"
#include "platform/base/Random.h"
#include "platform/ui/Ui.h"

namespace {

// Notes go nowhere: the run measures the scene, not the synthesizer.
class NullSink : public platform::AudioSink {
 public:
  void Note(int, int, int, int) override {}
};

std::int64_t MonotonicNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

using TimerMember = platform::Timer* frmHarmonicGame::*;
const TimerMember kTimers[] = {
    &frmHarmonicGame::tmrMoveLabel,    &frmHarmonicGame::tmrBounceBox,
    &frmHarmonicGame::tmrDropBox,      &frmHarmonicGame::tmrPlayInterval,
    &frmHarmonicGame::tmrSlideBox,     &frmHarmonicGame::tmrMainChord,
    &frmHarmonicGame::tmrReplaceLabel, &frmHarmonicGame::tmrMoveLoaded,
    &frmHarmonicGame::tmrClawReturn,   &frmHarmonicGame::tmrTubeSpit,
    &frmHarmonicGame::tmrTubeYank,     &frmHarmonicGame::tmrDumpTrash,
    &frmHarmonicGame::tmrMoveCargo,    &frmHarmonicGame::tmrReplaceCargo,
    &frmHarmonicGame::tmrLoadCargo,    &frmHarmonicGame::tmrSpitLabel,
    &frmHarmonicGame::tmrPunchOut,     &frmHarmonicGame::tmrPunchBack,
    &frmHarmonicGame::tmrTrashPlop,    &frmHarmonicGame::tmrOneNoteDelay,
    &frmHarmonicGame::tmrShutUp,       &frmHarmonicGame::tmrBounceDelay,
    &frmHarmonicGame::tmrRepeatChord,  &frmHarmonicGame::tmrCargoUndo,
};

}  // namespace

int main(int argc, char** argv) {
  double seconds = 20.0;
  bool silent = false, random = false;
  int quietMs = -1, level = 0;
  std::string marksPath, renderPath;
  long long seed = 0;
  bool seeded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--silent") {
      silent = true;
    } else if (a == "--random") {
      random = true;
    } else if (a == "--quiet" && i + 1 < argc) {
      quietMs = std::max(0, std::atoi(argv[++i]));
    } else if (a == "--level" && i + 1 < argc) {
      level = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--marks" && i + 1 < argc) {
      marksPath = argv[++i];
    } else if (a == "--seed" && i + 1 < argc) {
      seed = std::atoll(argv[++i]);
      seeded = true;
    } else if (a == "--render" && i + 1 < argc) {
      renderPath = argv[++i];
    } else if (i == 1) {
      seconds = std::max(1.0, std::atof(argv[i]));
    }
  }
  NullSink sink;
  if (!renderPath.empty()) platform::audio::Engine::SetOffline();
  bench::Program program;
  if (!program.Open(argc, argv, "interval_bench", silent ? &sink : nullptr)) return 1;
  if (seeded) platform::SeedRnd(static_cast<std::uint64_t>(seed));
  modVars::bStarter = true;
  modVars::HarmonyPretestShown = true;
  modVars::HarmonyAnimSpeed = 0;
  if (random) {
    modVars::bHarmonyInstRandy = true;
    // strings, organ, flute, guitar, brass, choir, harp, vibraphone beside the piano
    modVars::iRandomInstruments = {1, 49, 20, 74, 25, 62, 53, 47, 12};
  }
  if (!silent) bench::Program::WaitForSound();

  frmHarmonicGame& g = platform::Implicit<frmHarmonicGame>::Get();
  g.mnuAutoInterval->SetChecked(quietMs < 0);
  if (level > 0) g.ChangeLevel(level);

  // when each cadence chord was asked for, seen after every timer action
  std::FILE* marks = marksPath.empty() ? nullptr : std::fopen(marksPath.c_str(), "w");
  std::array<int, 4> lastChord = platform::Implicit<frmMain>::Get().NotesInPlay;
  int place = 0;
  std::int64_t lastMarkNs = 0;
  long long rendered = 0;  // frames written to the render
  auto mark = [&] {
    const std::array<int, 4>& now = platform::Implicit<frmMain>::Get().NotesInPlay;
    if (now == lastChord) return;
    lastChord = now;
    if (now[0] < 0 || !marks) return;
    const std::int64_t t = MonotonicNs();
    place = t - lastMarkNs < 2'000'000'000 ? place + 1 : 0;
    lastMarkNs = t;
    std::fprintf(marks, "%lld %d %lld %d\n", static_cast<long long>(t), place,
                 renderPath.empty() ? -1 : rendered, g.iInstrument);
    std::fflush(marks);
  };

  // count every tick of the game's timers
  long delivered = 0;
  for (TimerMember m : kTimers) {
    platform::Timer* t = g.*m;
    auto action = t->Action;
    t->Action = [&delivered, &mark, action] {
      ++delivered;
      action();
      mark();
    };
  }
  // what the running timers asked for, sampled as time passes
  double asked = 0;
  std::int64_t lastSample = platform::ClockMs();
  platform::Timer sampler(nullptr, 5);
  sampler.Action = [&] {
    std::int64_t now = platform::ClockMs();
    double dt = static_cast<double>(now - lastSample);
    lastSample = now;
    for (TimerMember m : kTimers) {
      platform::Timer* t = g.*m;
      if (t->Mode() != platform::Timer::Off) asked += dt / std::max(1, t->Period());
    }
  };
  // a 10 ms timer beside the game, and the longest gap between its ticks
  std::int64_t lastProbe = -1, longestGap = 0;
  long probeTicks = 0;
  platform::Timer probe(nullptr, 10);
  probe.Action = [&] {
    std::int64_t now = platform::ClockMs();
    if (lastProbe >= 0) longestGap = std::max(longestGap, now - lastProbe);
    lastProbe = now;
    ++probeTicks;
  };
  // the player: the right tile as soon as a box waits
  int answered = 0;
  std::int64_t idleSince = -1;
  platform::Timer bot(nullptr, 20);
  bot.Action = [&] {
    if (g.JustWaiting() && g.iLabelMoved == -1 && g.iLevCycle <= 5) {
      g.SelectLabel(g.iIntervalTest == 0 ? 11 : g.iIntervalTest - 1);
      ++answered;
    } else if (!g.BoxInPlay) {
      const std::int64_t now = platform::ClockMs();
      if (idleSince < 0) idleSince = now;
      if (quietMs < 0 || now - idleSince >= quietMs) {
        idleSince = -1;
        g.NextBox();
      }
    }
    mark();
  };

  // the render: whole blocks up to the clock, so a note asked for between two ticks begins at
  // the frame counted when it was asked
  std::FILE* render = renderPath.empty() ? nullptr : std::fopen(renderPath.c_str(), "wb");
  if (!renderPath.empty() && !render) {
    std::perror(renderPath.c_str());
    return 1;
  }
  const std::int64_t renderStart = platform::ClockMs();
  platform::Timer renderer(nullptr, 2);
  renderer.Action = [&] {
    constexpr int kBlock = 128;
    constexpr int kPerMs = platform::audio::Engine::kSampleRate / 1000;
    const long long due = (platform::ClockMs() - renderStart) * kPerMs / kBlock * kBlock;
    if (due <= rendered) return;
    const int n = static_cast<int>(due - rendered);
    std::vector<float> l(n), r(n), both(2 * n);
    platform::audio::Engine::Get().Render(n, l.data(), r.data());
    for (int k = 0; k < n; ++k) {
      both[2 * k] = l[k];
      both[2 * k + 1] = r[k];
    }
    std::fwrite(both.data(), sizeof(float), both.size(), render);
    rendered = due;
  };
  if (render) renderer.SetMode(platform::Timer::Multiple);

  const double cpu0 = bench::CpuSeconds();
  const std::int64_t t0 = platform::ClockMs();
  platform::Timer stop(nullptr, static_cast<int>(seconds * 1000));
  stop.Action = [] { platform::QuitApplication(); };
  for (platform::Timer* t : {&sampler, &probe, &bot}) t->SetMode(platform::Timer::Multiple);
  stop.SetMode(platform::Timer::Single);
  g.NextBox();
  mark();
  platform::RunApplication();
  const double wall = (platform::ClockMs() - t0) / 1000.0;
  const double cpu = bench::CpuSeconds() - cpu0;

  std::printf("interval game auto-played for %.1f s at speed 0 (%s, %s)\n", wall,
              std::getenv("DISPLAY") ? "on the display" : "offscreen",
              silent ? "silent" : "with sound");
  std::printf("  boxes answered            %d (level %d, score %d)\n", answered,
              modVars::HarmonyGameLevel, g.HarmonicScore);
  std::printf("  share of one core         %.1f %%\n", 100.0 * cpu / wall);
  std::printf("  game timer ticks          %.1f /s delivered, %.1f /s asked (%.1f %%)\n",
              delivered / wall, asked / wall, asked > 0 ? 100.0 * delivered / asked : 0.0);
  std::printf("  10 ms timer               %.1f ticks/s, longest gap %lld ms\n", probeTicks / wall,
              static_cast<long long>(longestGap));
  if (!silent) {
    const platform::audio::EngineReport r = platform::audio::Engine::Get().Report();
    std::printf("  sound output              %s, %ld underruns, %.2f ms queued at the end\n",
                r.driver.empty() ? "none" : r.driver.c_str(), r.underruns, r.grantedBufferMs);
  }
  if (marks) std::fclose(marks);
  if (render) std::fclose(render);
  program.Close();
  return 0;
}
