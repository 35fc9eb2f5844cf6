// A window that plays a piano note for each key typed, through the program's own note
// player: what the benchmark presses keys at. Runs until it is ended.
//
//   build/keys_bench hold SECONDS   no window: holds an organ chord (C5 E5 G5) that long
//                                   through the note player, for the dropout row; then prints
//                                   the underruns the output reported and ends
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/audio/Audio.h"
#include "platform/audio/Engine.h"
#include "platform/audio/NotePlayer.h"
#include "platform/ui/Ui.h"

namespace {

class frmKeys : public platform::Window {
 public:
  frmKeys() : Window(377, 454, platform::WindowKind::Document, "Keys") {
    tmrRelease = new platform::Timer(this, 100);
    tmrRelease->Action = [this] { notKeys.PlayNote(60, 0); };
  }
  void Event_Open() override { SetBackColor(platform::RGB(87, 151, 184)); }
  bool Event_KeyDown(const std::string&) override {
    notKeys.PlayNote(60, 100);
    tmrRelease->SetMode(platform::Timer::Off);
    tmrRelease->SetMode(platform::Timer::Single);
    return true;
  }
  platform::NotePlayer notKeys;
  platform::Timer* tmrRelease;
};

int Hold(int seconds) {
  platform::audio::Engine& engine = platform::audio::Engine::Get();
  engine.WaitReady(60000);
  {
    platform::NotePlayer player;
    player.SetInstrument(20);  // organ: a tone that stays
    engine.WaitPreloaded(10000);
    constexpr int kChord[] = {72, 76, 79};
    for (int note : kChord) player.PlayNote(note, 100);
    platform::Timer release(nullptr, seconds * 1000), quit(nullptr, 500);
    release.Action = [&] {
      for (int note : kChord) player.PlayNote(note, 0);
      quit.SetMode(platform::Timer::Single);
    };
    quit.Action = [] { platform::QuitApplication(); };
    release.SetMode(platform::Timer::Single);
    platform::RunApplication();
  }
  const platform::audio::EngineReport r = engine.Report();
  std::printf("  %s: %ld underruns (the stream's own report)\n",
              r.driver.empty() ? "no sound output" : r.driver.c_str(), r.underruns);
  std::fflush(stdout);
  platform::ShutdownApplication();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  platform::InitApplication(argc, argv);
  platform::StartAudio();
  if (argc == 3 && std::strcmp(argv[1], "hold") == 0) return Hold(std::max(1, std::atoi(argv[2])));
  platform::Implicit<frmKeys>::Get();
  return platform::RunApplication();
}
