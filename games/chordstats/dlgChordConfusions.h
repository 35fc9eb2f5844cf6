#pragma once
// Which chords the player answered instead of one played chord, how often, and each one's
// share of the wrong answers, over the statistics window's period.

#include <utility>
#include <vector>

#include "platform/ui/Ui.h"

class dlgChordConfusions : public platform::Window {
 public:
  dlgChordConfusions();

  void Event_Open() override;
  bool Event_KeyDown(const std::string& key) override;
  bool cnvOK1_MouseDown(int x, int y);
  void cnvOK1_MouseUp(int x, int y);

  // The (answered chord, count) pairs of one played chord's confusion row, the largest count
  // first and equal counts by chord index.
  static std::vector<std::pair<int, int>> ConfusionList(const std::vector<int>& row);

  platform::StaticText* lblAnswered;
  std::vector<platform::Canvas*> cnvGuess;
  std::vector<platform::StaticText*> lblGuessNum;
  std::vector<platform::StaticText*> lblGuessPer;
  platform::Separator* sepSeppy;
  platform::StaticText* lblPlayed;
  platform::Canvas* cnvNowTile;
  platform::Canvas* cnvOK1;

 private:
  void Leave();
};
