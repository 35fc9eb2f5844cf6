#pragma once
// The frog game's ten best games: date, score and distance, with the tile of the player's
// unlocked starting level. Shown modally from the frog game's High Scores command.

#include "launcher/dlgHighScores.h"

class dlgChordScores : public dlgHighScores {
 public:
  dlgChordScores();
  void Event_Open() override;
};
