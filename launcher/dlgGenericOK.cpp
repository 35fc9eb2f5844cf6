/*
 * Puts a question whose text and picture number are read from modVars in Event_Open, so both must
 * be set before the box opens. Each button stores its answer in modVars::bGenericOKCancel before
 * it calls Close, so the answer is in place by the time the window goes.
 */
#include "launcher/dlgGenericOK.h"

#include "core/PictureFamilies.h"
#include "core/modVars.h"

dlgGenericOK::dlgGenericOK() : Window(300, 136, platform::WindowKind::ModalDialog, "TQL") {
  PictureFamilies::Register();
  cnvBug =
      new platform::Canvas(this, 15, 14, 58, 58, platform::Picture::Named("imgChordPitchBig00"));
  txtWarning = new platform::StaticText(this, 85, 14, 201, 73, "Label:");
  txtWarning->SetFont("Arial", 12);
  txtWarning->SetMultiline(true);
  cmdCancel = new platform::PushButton(this, 53, 99, 69, 20, "Cancel");
  cmdCancel->SetCancel(true);
  cmdCancel->Action = [this] { cmdCancel_Action(); };
  cmdOK = new platform::PushButton(this, 179, 99, 69, 20, "OK");
  cmdOK->SetDefault(true);
  cmdOK->Action = [this] { cmdOK_Action(); };
}

void dlgGenericOK::Event_Open() {
  SetBackColor(modVars::BC);
  // Any number other than 1 or 2 keeps the picture given in the constructor.
  if (modVars::iGenericOKCancelBug == 1) cnvBug->SetBackdrop("imgChord101");
  if (modVars::iGenericOKCancelBug == 2) cnvBug->SetBackdrop("imgBox");
  txtWarning->SetText(modVars::sGenericOKCancel);
}

void dlgGenericOK::cmdOK_Action() {
  modVars::bGenericOKCancel = true;
  Close();
}

void dlgGenericOK::cmdCancel_Action() {
  modVars::bGenericOKCancel = false;
  Close();
}
