#pragma once
// The frog game's ten best games: date, score and distance, with the tile of the player's
// unlocked starting level. Shown modally from the frog game's High Scores command.

#include <array>

#include "platform/ui/Ui.h"

class dlgChordScores : public platform::Window {
 public:
  dlgChordScores();
  void Event_Open() override;
  bool Event_KeyDown(const std::string& key) override;
  bool cnvOK_MouseDown(int x, int y);
  void cnvOK_MouseUp(int x, int y);

  std::array<platform::StaticText*, 3> lblHeading{};
  std::array<platform::StaticText*, 10> lblDates{};
  std::array<platform::StaticText*, 10> lblSkor{};
  std::array<platform::StaticText*, 10> lblDistance{};
  std::array<platform::Canvas*, 2> cnvShowy{};
  platform::Canvas* cnvOK = nullptr;
};
