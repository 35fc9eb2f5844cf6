#pragma once
// Choosing, naming and adding players, on a working copy of the name list.

#include <string>
#include <vector>

#include "platform/base/Array.h"
#include "platform/ui/Ui.h"

class dlgSelectPlayer : public platform::Window {
 public:
  dlgSelectPlayer();

  void Event_Open() override;
  void SaveName();
  void PlayerSwap(int step);
  void PlayerAdd();
  void ButtonUps();
  void ClozeWindow(int ok);

  bool cnvArrow_MouseDown(int index, int x, int y);
  void cnvArrow_MouseUp(int index, int x, int y);
  void cnvArrow_MouseExit(int index);
  bool cnvCloze_MouseDown(int index, int x, int y);
  void cnvCloze_MouseUp(int index, int x, int y);
  void cnvCloze_MouseExit(int index);

  // The players file holds a name in at most 255 bytes; longer names are cut there.
  static std::string LimitName(const std::string& name);

  int iPlayerCount = 0;
  int iOrigPlayer = 0;
  std::vector<std::string> sTempNames;
  // The field's text for the name it was last given: a name the player leaves as shown keeps
  // its stored bytes, also bytes the field can only show as replacement characters.
  std::string sShownName;
  void ShowName(const std::string& name);

  platform::TextField* txtPlayerName;
  platform::Array<platform::Canvas*, 2> cnvArrow{};
  platform::PushButton* cmdAdd;
  platform::Array<platform::Canvas*, 2> cnvCloze{};
};
