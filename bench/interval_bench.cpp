// The interval game played by itself for a fixed time in an offscreen window at the layout
// speed: a bot answers every box right as soon as it waits, Auto Play brings the next. Prints
// the share of one core used, the timer ticks delivered per second against those the running
// timers asked for, and the longest gap between two ticks of a 10 ms timer. Measures only.
//
//   build/interval_bench [seconds]      (20 by default)
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/PictureFamilies.h"
#include "core/TQL.h"
#include "core/modVars.h"
#include "games/Registry.h"
#include "games/interval/frmHarmonicGame.h"
#include "platform/audio/AudioSink.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/ui/Ui.h"

namespace {

// Notes go nowhere: the run measures the scene, not the synthesizer.
class NullSink : public platform::AudioSink {
 public:
  void Note(int, int, int, int) override {}
};

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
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
  const double seconds = argc > 1 ? std::max(1.0, std::atof(argv[1])) : 20.0;
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
  platform::InitApplication(argc, argv);
  NullSink sink;
  platform::SetAudioSink(&sink);
  const std::string folder =
      (std::filesystem::temp_directory_path() / ("tq-interval-bench-" + std::to_string(getpid())))
          .string();
  std::filesystem::create_directories(folder);
  platform::SetPrefsFolderOverride(folder);
  PictureFamilies::Register();
  RegisterAllGames();
  TQL::Event_Open();
  modVars::bStarter = true;
  modVars::HarmonyPretestShown = true;
  modVars::HarmonyAnimSpeed = 0;

  frmHarmonicGame& g = platform::Implicit<frmHarmonicGame>::Get();
  g.mnuAutoInterval->SetChecked(true);

  // count every tick of the game's timers
  long delivered = 0;
  for (TimerMember m : kTimers) {
    platform::Timer* t = g.*m;
    auto action = t->Action;
    t->Action = [&delivered, action] {
      ++delivered;
      action();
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
  platform::Timer bot(nullptr, 20);
  bot.Action = [&] {
    if (g.JustWaiting() && g.iLabelMoved == -1 && g.iLevCycle <= 5) {
      g.SelectLabel(g.iIntervalTest == 0 ? 11 : g.iIntervalTest - 1);
      ++answered;
    } else if (!g.BoxInPlay) {
      g.NextBox();
    }
  };

  const double cpu0 = CpuSeconds();
  const std::int64_t t0 = platform::ClockMs();
  platform::Timer stop(nullptr, static_cast<int>(seconds * 1000));
  stop.Action = [] { platform::QuitApplication(); };
  for (platform::Timer* t : {&sampler, &probe, &bot}) t->SetMode(platform::Timer::Multiple);
  stop.SetMode(platform::Timer::Single);
  g.NextBox();
  platform::RunApplication();
  const double wall = (platform::ClockMs() - t0) / 1000.0;
  const double cpu = CpuSeconds() - cpu0;

  std::printf("interval game auto-played for %.1f s at speed 0 (offscreen)\n", wall);
  std::printf("  boxes answered            %d (level %d, score %d)\n", answered,
              modVars::HarmonyGameLevel, g.HarmonicScore);
  std::printf("  share of one core         %.1f %%\n", 100.0 * cpu / wall);
  std::printf("  game timer ticks          %.1f /s delivered, %.1f /s asked (%.1f %%)\n",
              delivered / wall, asked / wall, asked > 0 ? 100.0 * delivered / asked : 0.0);
  std::printf("  10 ms timer               %.1f ticks/s, longest gap %lld ms\n", probeTicks / wall,
              static_cast<long long>(longestGap));
  platform::SetAudioSink(nullptr);
  platform::ShutdownApplication();
  std::filesystem::remove_all(folder);
  return 0;
}
