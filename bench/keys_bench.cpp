// A window that plays a piano note for each key typed, through the program's own note
// player: what the benchmark presses keys at. Runs until it is ended.
#include "platform/audio/Audio.h"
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

}  // namespace

int main(int argc, char** argv) {
  platform::InitApplication(argc, argv);
  platform::StartAudio();
  platform::Implicit<frmKeys>::Get();
  return platform::RunApplication();
}
