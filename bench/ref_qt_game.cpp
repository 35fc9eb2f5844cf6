// Reference for the auto-played games: a plain Qt window moving one picture every 10 ms, and
// FluidSynth on its PulseAudio driver (every other setting default) playing a four-note piano
// chord of 800 ms every 1.2 s, as a game animates and sounds its chords. Ends after SECONDS
// (20 by default) and prints the share of one core it used, as the games' benchmark does.
#include <fluidsynth.h>
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "MovingPicture.h"

namespace {

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const double seconds = argc > 1 ? std::max(1.0, std::atof(argv[1])) : 20.0;
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setstr(settings, "audio.driver", "pulseaudio");
  fluid_synth_t* synth = new_fluid_synth(settings);
  fluid_synth_sfload(synth, "/usr/share/sounds/sf2/default-GM.sf2", 1);
  fluid_audio_driver_t* driver = new_fluid_audio_driver(settings, synth);

  MovingPicture scene;
  constexpr int kChords[][4] = {{60, 64, 67, 72}, {57, 60, 64, 69}, {53, 57, 60, 65}};
  int chord = 0;
  QTimer play;
  QObject::connect(&play, &QTimer::timeout, [&] {
    const int* notes = kChords[chord++ % 3];
    for (int i = 0; i < 4; ++i) fluid_synth_noteon(synth, 0, notes[i], 100);
    QTimer::singleShot(800, [synth, notes] {
      for (int i = 0; i < 4; ++i) fluid_synth_noteoff(synth, 0, notes[i]);
    });
  });
  double cpu0 = 0;
  QElapsedTimer wall;
  QTimer::singleShot(0, [&] {
    cpu0 = CpuSeconds();
    wall.start();
    scene.Start();
    play.start(1200);
  });
  QTimer::singleShot(static_cast<int>(seconds * 1000), [] { QApplication::quit(); });
  scene.Show();
  const int code = app.exec();
  const double span = wall.elapsed() / 1000.0;
  std::printf("reference auto-played for %.1f s\n", span);
  std::printf("  share of one core         %.1f %%\n", 100.0 * (CpuSeconds() - cpu0) / span);
  std::fflush(stdout);
  if (driver) delete_fluid_audio_driver(driver);
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  return code;
}
