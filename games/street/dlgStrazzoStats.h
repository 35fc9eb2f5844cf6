#pragma once
// The street game's statistics: for one pitch class and a period of days, the games played and
// four bars (misses and false alarms as shares of the errors, all errors and right answers as
// shares of every answer). Shown modally from Game Statistics once a game is recorded.

#include <array>

#include "platform/ui/Ui.h"

class dlgStrazzoStats : public platform::Window {
 public:
  dlgStrazzoStats();
  void Event_Open() override;
  bool Event_KeyDown(const std::string& key) override;

  void IncrementPitch(int step);
  void PitchStatFill();
  void PitchStatCalc();
  void lstDait_Change(int index);
  bool cnvArrow_MouseDown(int index, int x, int y);
  void cnvArrow_MouseUp(int index, int x, int y);
  bool cnvCancel_MouseDown(int x, int y);
  void cnvCancel_MouseUp(int x, int y);

  int iPitchShowing = 0;
  int iJunk = 0;

  std::array<platform::PopupMenu*, 2> lstDait{};
  platform::Canvas* cnvEgg = nullptr;
  std::array<platform::Canvas*, 2> cnvArrow{};
  std::array<platform::PictureStore, 4> welArrow;
  platform::Canvas* cnvCancel = nullptr;
  platform::StaticText* lblGameQtyTag = nullptr;
  platform::StaticText* lblGameQty = nullptr;
  std::array<platform::RectangleShape*, 2> recDiv{};
  std::array<platform::RectangleShape*, 4> recStat{};
  std::array<platform::StaticText*, 4> lblStat{};
  std::array<platform::StaticText*, 4> lblStatTag{};

 private:
  std::array<int, 2> shownRow_{};  // each list's row when the statistics were last drawn
};
