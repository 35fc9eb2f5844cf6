#pragma once
// The small window whose bar shows how far a recomputation of the statistics has gone.

#include "platform/ui/Ui.h"

class dlgChordStatsLoading : public platform::Window {
 public:
  // The bar's full width: the window's width less its left and a right margin of 10.
  static constexpr int kFullBar = 301 - 10 - 10;

  dlgChordStatsLoading();
  void Event_Open() override;

  platform::StaticText* lblAnswered;
  platform::RectangleShape* recProgress;
};
