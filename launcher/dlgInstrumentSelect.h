#pragma once
// Choosing one instrument, or the set used for random instruments (modVars.iInstrumentChoice).

#include "platform/ui/Ui.h"

class dlgInstrumentSelect : public platform::Window {
 public:
  dlgInstrumentSelect();

  void Event_Open() override;
  void cmdOK_Action();
  bool lstInstrumentsRand_CellClick(int row, int column, int x, int y);

  platform::ListBox* lstInstruments;
  platform::ListBox* lstInstrumentsRand;
  platform::PushButton* cmdOK;
};
