#pragma once
// The street game's starting level: any road from 1 to the highest reached on the current
// pitch, chosen by arrows or typed digits on a small copy of the street sign.

#include "platform/base/Array.h"
#include "platform/ui/Ui.h"

class dlgStrazzoLevel : public platform::Window {
 public:
  dlgStrazzoLevel();
  void Event_Open() override;
  bool Event_KeyDown(const std::string& key) override;

  void LevelIncrement(int step);
  void LevelSet();
  void Cansel();
  void MakeLvlNum();
  void CheckArrows();
  bool cnvPitchEgg_MouseDown(int index, int x, int y);
  void cnvPitchEgg_MouseUp(int index, int x, int y);
  bool cnvArrowLvl_MouseDown(int index, int x, int y);
  void cnvArrowLvl_MouseUp(int index, int x, int y);

  int iNewLvl = 0;
  int iTopLvl = 0;
  bool bNumType = false;

  platform::Array<platform::Canvas*, 2> cnvPitchEgg{};
  platform::Array<platform::Canvas*, 2> cnvArrowLvl{};
  platform::Canvas* cnvSignLvl = nullptr;
  platform::Array<platform::Canvas*, 4> cnvNumGn{};
  platform::Canvas* cnvThs = nullptr;
  platform::Canvas* cnvStz = nullptr;
  platform::Array<platform::PictureStore, 6> welArrow;
};
