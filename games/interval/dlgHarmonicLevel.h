#pragma once
// Choosing the interval game's level: step up to the best level reached, or down to 1.

#include "platform/ui/Ui.h"

class dlgHarmonicLevel : public platform::Window {
 public:
  dlgHarmonicLevel();

  void Event_Open() override;
  bool Event_KeyDown(const std::string& key) override;
  void spnChordLevel_Up();
  void spnChordLevel_Down();
  void cmdSetLevel_Action();
  void cmdCancel_Action();
  void LevelIncrement(int nStep);
  void ChangeImage();

  // The tier name of a level as this dialog shows it.
  static std::string TierName(int level);

  int StartingLevel = 0;
  platform::RectangleShape* Rectangle1;
  platform::Canvas* cnvLevelBox;
  platform::Canvas* cnvLevelLabel;
  platform::LittleArrows* spnChordLevel;
  platform::StaticText* txtLevel;
  platform::StaticText* lblLevelType;
  platform::PushButton* cmdCancel;
  platform::PushButton* cmdSetLevel;
};
