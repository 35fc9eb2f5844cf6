// One picture on a canvas moved by a 10 ms timer, as the games animate: runs until it is
// ended. With "refresh" the window is also refreshed on every tick.
#include <cstring>

#include "platform/ui/Ui.h"

namespace {

class frmAnim : public platform::Window {
 public:
  frmAnim() : Window(377, 454, platform::WindowKind::Document, "Animation") {
    cnvFrog = new platform::Canvas(this, 20, 200, 84, 60, platform::Picture::Named("imgFrog0"));
    tmrMove = new platform::Timer(this, 10);
    tmrMove->Action = [this] {
      ++tick;
      cnvFrog->Move(20 + (tick * 2) % 260, 200);
      if (refresh) Refresh();
    };
  }
  void Event_Open() override {
    SetBackColor(platform::RGB(87, 151, 184));
    tmrMove->SetMode(platform::Timer::Multiple);
  }
  platform::Canvas* cnvFrog;
  platform::Timer* tmrMove;
  int tick = 0;
  bool refresh = false;
};

}  // namespace

int main(int argc, char** argv) {
  platform::InitApplication(argc, argv);
  frmAnim& w = platform::Implicit<frmAnim>::Get();
  w.refresh = argc > 1 && std::strcmp(argv[1], "refresh") == 0;
  return platform::RunApplication();
}
