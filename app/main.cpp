// Tonquill: the application object's start-up, the splash, then the event loop.
#include "core/PictureFamilies.h"
#include "core/TQL.h"
#include "games/Registry.h"
#include "launcher/dlgAbout.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Ui.h"

int main(int argc, char** argv) {
  platform::InitApplication(argc, argv);
  PictureFamilies::Register();
  RegisterAllGames();
  TQL::Event_Open();
  dlgAbout::ShowBox();  // the splash; its first close shows the launcher
  // The sound libraries and the SoundFont load while the splash shows. Loading libraries
  // holds the loader's lock, which the splash's own first steps wait for: start after them.
  platform::AfterFirstPaint(platform::StartAudio);
  int code = platform::RunApplication();
  platform::ShutdownApplication();
  return code;
}
