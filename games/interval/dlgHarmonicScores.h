#pragma once
// The ten best interval games of the current sub-game.

#include "platform/base/Array.h"
#include "platform/ui/Ui.h"

class dlgHarmonicScores : public platform::Window {
 public:
  dlgHarmonicScores();

  void Event_Open() override;
  void cmdOK_Action();

  platform::Array<platform::StaticText*, 1> txtGame{};
  platform::Separator* linLevel;
  platform::Array<platform::StaticText*, 10> txtDate{}, txtLevel{}, txtName{}, txtScore{};
  platform::PushButton* cmdOK;
};
