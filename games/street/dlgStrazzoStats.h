#pragma once
// The street game's statistics: for one pitch class and a period of days, the games played and
// four bars (misses and false alarms as shares of the errors, all errors and right answers as
// shares of every answer). Shown modally from Game Statistics once a game is recorded.

#include "platform/base/Array.h"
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

  platform::Array<platform::PopupMenu*, 2> lstDait{};
  platform::Canvas* cnvEgg = nullptr;
  platform::Array<platform::Canvas*, 2> cnvArrow{};
  platform::Array<platform::PictureStore, 4> welArrow;
  platform::Canvas* cnvCancel = nullptr;
  platform::StaticText* lblGameQtyTag = nullptr;
  platform::StaticText* lblGameQty = nullptr;
  platform::Array<platform::RectangleShape*, 2> recDiv{};
  platform::Array<platform::RectangleShape*, 4> recStat{};
  platform::Array<platform::StaticText*, 4> lblStat{};
  platform::Array<platform::StaticText*, 4> lblStatTag{};

 private:
  platform::Array<int, 2> shownRow_{};  // each list's row when the statistics were last drawn
};
