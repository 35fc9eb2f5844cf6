// A game played by itself for a fixed time, with its sound, by a bot that answers right as
// soon as the game waits:
//   frog     names every chord (and, in a pitch round, its tones); Auto Play brings the next
//            chord once the frog lands
//   street   hears the target and every egg, colours those that hold it and presses GO, so a
//            chick walks
//   stream   presses Play, answers each box once its chord has sounded (a block chord by its
//            palette tile, a broken one by its notes' pitch keys in the order they sound) and
//            launches the vessels once the stream has ended and every box holds its answer
//            (a game takes about 90 s at the normal speed: 45 s heard, 45 s launched)
// and starts a new game when one ends. Prints the answers given (and the streams won), the
// share of one core used (the synthesizer's included) and the output's underruns. Offscreen
// unless a display is given. Measures only.
//
//   build/games_bench frog|street|stream [seconds]      (20 s by default)
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/AutoPlay.h"
#include "core/modVars.h"
#include "games/frog/frmFrundle.h"
#include "games/stream/frmPlimmer.h"
#include "games/street/frmStrazzo.h"
#include "platform/audio/Engine.h"
#include "platform/base/Clock.h"
#include "platform/ui/Ui.h"

int main(int argc, char** argv) {
  const std::string game = argc > 1 ? argv[1] : "";
  if (game != "frog" && game != "street" && game != "stream") {
    std::fprintf(stderr, "usage: games_bench frog|street|stream [seconds]\n");
    return 2;
  }
  const double seconds = argc > 2 ? std::max(1.0, std::atof(argv[2])) : 20.0;
  bench::Program program;
  if (!program.Open(argc, argv, "games_bench")) return 1;
  modVars::ChordAutoPlay = true;
  bench::Program::WaitForSound();

  int answered = 0, games = 0;
  bool pitchRound = false;
  const frmPlimmer* plim = nullptr;  // the stream game: its level rises by one with every win
  int level0 = 0;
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
  } else if (game == "stream") {
    frmPlimmer& g = platform::Implicit<frmPlimmer>::Get();
    plim = &g;
    level0 = g.iPlimCurrentLevel;
    bot.Action = [&] {
      if (g.tmrLose->Mode() != platform::Timer::Off || g.bLaunch) return;
      if (!g.bGameActive) {
        if (g.cnvNext_MouseDown(1, 1)) g.cnvNext_MouseUp(1, 1);  // a click, as the control has it
        ++games;
        return;
      }
      const int b = g.iCurrentBox;
      if (b < 0 || b >= frmPlimmer::kSlots) return;
      if (g.iBoxChords[b].kind != frmPlimmer::Row::kEmpty) {
        // Every box answered: launch once the stream has played out, by the launch button,
        // or by Shift+Return where typed notes came last and left the button dark.
        if (g.bStreamOn) return;
        if (g.cnvRepeat->Backdrop() != platform::Picture::Named("imgCheckOff")) {
          if (g.cnvRepeat_MouseDown(1, 1)) g.cnvRepeat_MouseUp(1, 1);
        } else {
          platform::SetModifiersHeld(platform::mod::Shift);
          g.Event_KeyDown(std::string(1, platform::key::Return));
          platform::ClearKeyState();
        }
        return;
      }
      if (g.bStreamOn && g.iStreamCycle <= b) return;  // its chord not heard yet
      const frmPlimmer::Row& slot = g.iStreamChords[b];
      if (slot.kind == frmPlimmer::Row::kBlock) {
        if (g.cnvChordCx_MouseDown(slot.chord, 1, 1)) g.cnvChordCx_MouseUp(slot.chord, 1, 1);
      } else {
        for (const int t : slot.tones) {
          if (t < 0 || t > 3 || modVars::KordTones[slot.chord][t] < 20) continue;
          g.Event_KeyDown(modVars::sPitchKeys[modVars::KordTones[slot.chord][t] % 12]);
        }
      }
      ++answered;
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
  std::string among = pitchRound ? ", a pitch round among them" : "";
  if (plim) among = ", " + std::to_string(plim->iPlimCurrentLevel - level0) + " won";
  std::printf("  answers                   %d in %d games%s\n", answered, games, among.c_str());
  std::printf("  share of one core         %.1f %%\n", 100.0 * cpu / wall);
  const platform::audio::EngineReport r = platform::audio::Engine::Get().Report();
  std::printf("  sound output              %s, %ld underruns\n",
              r.driver.empty() ? "none" : r.driver.c_str(), r.underruns);
  program.Close();
  return 0;
}
