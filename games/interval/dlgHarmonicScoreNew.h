#pragma once
// A new interval high score: its name is asked, the entry placed into the top ten and saved.

#include "platform/ui/Ui.h"

class dlgHarmonicScoreNew : public platform::Window {
 public:
  dlgHarmonicScoreNew();

  void Event_Open() override;
  void cmdOK_Action();
  void SaveHarmonicScore();

  // The place 0..9 a new score takes in a descending table (an equal score goes below), or 10.
  static int PlaceOf(int score, int gameType);
  // The name as it is stored: without surrounding blanks, "Mr. Nobody" when empty, and never
  // longer than a data-file string holds.
  static std::string StoredName(const std::string& typed);

  platform::StaticText* StaticText1;
  platform::StaticText* txtSkor;
  platform::StaticText* StaticText2;
  platform::TextField* txtName;
  platform::PushButton* cmdOK;
  // The player's name as stored and as the field showed it: kept byte for byte unless edited.
  std::string sPlayerName, sShownName;
};
