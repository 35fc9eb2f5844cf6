#pragma once
// The ten best interval games of the current sub-game.

#include <array>

#include "platform/ui/Ui.h"

class dlgHarmonicScores : public platform::Window {
 public:
  dlgHarmonicScores();

  void Event_Open() override;
  void cmdOK_Action();

  std::array<platform::StaticText*, 1> txtGame{};
  platform::Separator* linLevel;
  std::array<platform::StaticText*, 10> txtDate{}, txtLevel{}, txtName{}, txtScore{};
  platform::PushButton* cmdOK;
};
