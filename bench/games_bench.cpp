// A game played by itself for a fixed time, with its sound, by a bot that answers right as
// soon as the game waits:
//   frog     names every chord (and, in a pitch round, its tones); Auto Play brings the next
//            chord once the frog lands
//   street   hears the target and every egg, colours those that hold it and presses GO, so a
//            chick walks
// and starts a new game when one ends. Prints the answers given, the share of one core used
// (the synthesizer's included) and the output's underruns. Offscreen unless a display is
// given. Measures only.
//
//   build/games_bench frog|street [seconds]      (20 s by default)
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/AutoPlay.h"
#include "core/modVars.h"
#include "games/frog/frmFrundle.h"
#include "games/street/frmStrazzo.h"
#include "platform/audio/Engine.h"
#include "platform/base/Clock.h"
#include "platform/ui/Ui.h"

int main(int argc, char** argv) {
  const std::string game = argc > 1 ? argv[1] : "";
  if (game != "frog" && game != "street") {
    std::fprintf(stderr, "usage: games_bench frog|street [seconds]\n");
    return 2;
  }
  const double seconds = argc > 2 ? std::max(1.0, std::atof(argv[2])) : 20.0;
  bench::Program program;
  if (!program.Open(argc, argv, "games_bench")) return 1;
  modVars::ChordAutoPlay = true;
  bench::Program::WaitForSound();

  int answered = 0, games = 0;
  bool pitchRound = false;
  int pitchTicks = 0;
  platform::Timer bot(nullptr, 20);
  if (game == "frog") {
    frmFrundle& g = platform::Implicit<frmFrundle>::Get();
    bot.Action = [&] {
      if (g.PitchOn()) {
        // The pitch round: a tone of the chord named about every 300 ms.
        pitchRound = true;
        if (!g.bPitchGuessTime || ++pitchTicks % 15 != 0) return;
        g.PitchSelect(g.KordPlaying[std::clamp(g.iPitchGuessCycle, 0, 3)] % 12);
        ++answered;
      } else if (g.Aktive()) {
        g.iGuessNum = g.KordPlaying[4];
        g.CheckAnswer();
        ++answered;
      } else if (!g.bGameOn && g.tmrFrog->Mode() == platform::Timer::Off) {
        g.NewChordGame();
        ++games;
      }
    };
  } else {
    frmStrazzo& g = platform::Implicit<frmStrazzo>::Get();
    bot.Action = [&] {
      if (g.AnyTimersOn()) return;
      if (!g.bStzGameOn) {
        g.GameStart();
        ++games;
        return;
      }
      if (!g.bTargPlayed) {
        g.EggClick(5);
        return;
      }
      for (int i = 0; i < 5; ++i) {
        if (g.bOneEgg[i]) continue;
        g.EggClick(i);
        return;
      }
      for (int i = 0; i < 5; ++i) {
        if (g.iEggColor[i] == g.iEggAnswers[i]) continue;
        g.iNumLit = i;
        g.EggPaint();
      }
      g.GoButton();
      ++answered;
    };
  }
  const double cpu0 = bench::CpuSeconds();
  const std::int64_t t0 = platform::ClockMs();
  platform::Timer stop(nullptr, static_cast<int>(seconds * 1000));
  stop.Action = [] { platform::QuitApplication(); };
  bot.SetMode(platform::Timer::Multiple);
  stop.SetMode(platform::Timer::Single);
  platform::RunApplication();
  const double wall = (platform::ClockMs() - t0) / 1000.0;
  const double cpu = bench::CpuSeconds() - cpu0;

  std::printf("%s game auto-played for %.1f s (%s, with sound)\n", game.c_str(), wall,
              std::getenv("DISPLAY") ? "on the display" : "offscreen");
  std::printf("  answers                   %d in %d games%s\n", answered, games,
              pitchRound ? ", a pitch round among them" : "");
  std::printf("  share of one core         %.1f %%\n", 100.0 * cpu / wall);
  const platform::audio::EngineReport r = platform::audio::Engine::Get().Report();
  std::printf("  sound output              %s, %ld underruns\n",
              r.driver.empty() ? "none" : r.driver.c_str(), r.underruns);
  program.Close();
  return 0;
}
