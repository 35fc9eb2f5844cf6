// Tonquill: the application object's start-up, the splash, then the event loop.
#include "core/PictureFamilies.h"
#include "core/TQL.h"
#include "games/Registry.h"
#include "launcher/dlgAbout.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Ui.h"

int main(int argc, char** argv) {
  platform::InitApplication(argc, argv);
  platform::StartAudio();  // the SoundFont loads while the splash shows
  PictureFamilies::Register();
  RegisterAllGames();
  TQL::Event_Open();
  dlgAbout::ShowBox();  // the splash; its first close shows the launcher
  int code = platform::RunApplication();
  platform::ShutdownApplication();
  return code;
}
