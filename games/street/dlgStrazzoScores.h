#pragma once
// The street game's ten best games of the current pitch class, or of random-pitch play while
// that mode is on: date, score and road. Shown modally from High Scores.

#include "launcher/dlgHighScores.h"

class dlgStrazzoScores : public dlgHighScores {
 public:
  dlgStrazzoScores();
  void Event_Open() override;
};
