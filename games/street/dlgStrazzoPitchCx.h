#pragma once
// The street game's pitch choice: twelve eggs, one a pitch class; C is always open, the other
// white keys open beyond the release level on C, the black keys once every white key reached it.

#include "platform/base/Array.h"
#include "platform/ui/Ui.h"

class dlgStrazzoPitchCx : public platform::Window {
 public:
  dlgStrazzoPitchCx();
  void Event_Open() override;
  bool Event_KeyDown(const std::string& key) override;

  void cnvPitchCx_MouseEnter(int index);
  void cnvPitchCx_MouseExit(int index);
  bool cnvPitchCx_MouseDown(int index, int x, int y);
  void cnvPitchCx_MouseUp(int index, int x, int y);
  bool Locked(int index) const;

  platform::Array<platform::Canvas*, 12> cnvPitchCx{};
  platform::StaticText* lblHighLvl = nullptr;

 private:
  platform::Array<bool, 12> locked_{};
};
