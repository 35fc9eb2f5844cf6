#pragma once
// The about box; at start-up it is the splash that closes by itself and shows the launcher.

#include "platform/base/Array.h"
#include "platform/ui/Ui.h"

class dlgAbout : public platform::Window {
 public:
  dlgAbout();

  // Shows the box (created afresh when it is not open).
  static void ShowBox();

  void Event_Open() override;
  void Event_Close() override;
  bool Event_KeyDown(const std::string& key) override;
  bool Event_MouseDown(int x, int y) override;
  void Event_MouseUp(int x, int y) override;
  void tmrClose_Action();

  platform::Array<platform::Canvas*, 9> cnvShow{};
  platform::Canvas* cnvForg;
  platform::Canvas* cnvPad;
  platform::StaticText* lblVersion;
  platform::Timer* tmrClose;
};
