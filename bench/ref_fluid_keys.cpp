// Reference: a plain Qt window that plays a piano note while a key is held, through FluidSynth's
// PulseAudio driver with every other setting at its default (only the SoundFont is chosen),
// for key-to-sound comparisons: what a peer program would choose on a desktop with a sound
// server. With --hold SECONDS it shows no window and holds the dropout row's organ chord that
// long, then ends.
#include <fluidsynth.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kChord[] = {72, 76, 79};  // held with --hold

class Keys : public QWidget {
 public:
  explicit Keys(fluid_synth_t* synth) : synth_(synth) {}

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (!e->isAutoRepeat()) fluid_synth_noteon(synth_, 0, 60, 100);
  }
  void keyReleaseEvent(QKeyEvent* e) override {
    if (!e->isAutoRepeat()) fluid_synth_noteoff(synth_, 0, 60);
  }

 private:
  fluid_synth_t* synth_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setstr(settings, "audio.driver", "pulseaudio");
  fluid_synth_t* synth = new_fluid_synth(settings);
  fluid_synth_sfload(synth, "/usr/share/sounds/sf2/default-GM.sf2", 1);
  fluid_audio_driver_t* driver = new_fluid_audio_driver(settings, synth);
  Keys window(synth);
  if (argc == 3 && std::strcmp(argv[1], "--hold") == 0) {
    fluid_synth_program_change(synth, 0, 19);  // organ
    for (int note : kChord) fluid_synth_noteon(synth, 0, note, 100);
    QTimer::singleShot(std::max(1, std::atoi(argv[2])) * 1000, [synth] {
      for (int note : kChord) fluid_synth_noteoff(synth, 0, note);
      QTimer::singleShot(500, [] { QApplication::quit(); });
    });
  } else {
    window.resize(377, 454);
    window.show();
  }
  const int code = app.exec();
  if (driver) delete_fluid_audio_driver(driver);
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  return code;
}
