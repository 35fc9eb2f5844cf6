#pragma once
// A small OK / Cancel question: text and picture from modVars, the answer back in modVars.

#include "platform/ui/Ui.h"

class dlgGenericOK : public platform::Window {
 public:
  dlgGenericOK();

  void Event_Open() override;
  void cmdOK_Action();
  void cmdCancel_Action();

  platform::Canvas* cnvBug;
  platform::StaticText* txtWarning;
  platform::PushButton* cmdCancel;
  platform::PushButton* cmdOK;
};
