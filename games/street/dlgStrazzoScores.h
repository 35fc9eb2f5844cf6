#pragma once
// The street game's ten best games of the current pitch class, or of random-pitch play while
// that mode is on: date, score and road. Shown modally from High Scores.

#include <array>

#include "platform/ui/Ui.h"

class dlgStrazzoScores : public platform::Window {
 public:
  dlgStrazzoScores();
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
