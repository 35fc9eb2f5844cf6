#pragma once
// The launcher: the current player, four launch pads, the Game and Help menus, and the note
// player on which the interval game sounds its cadence chords.

#include <functional>

#include "core/GameId.h"
#include "platform/audio/NotePlayer.h"
#include "platform/base/Array.h"
#include "platform/ui/Ui.h"

class frmMain : public platform::Window {
 public:
  frmMain();
  ~frmMain() override;

  void Event_Open() override;
  bool Event_KeyDown(const std::string& key) override;

  void LaunchGame(GameId game);
  void PlayerChange();
  void PlayMainChord(int type);
  void StopMainNotes();
  // Once the sound is set up, tells the player once a run when it cannot sound, and what to
  // check (the splash calls it as the launcher first shows).
  void CheckSound();
  void tmrSoundCheck_Action();
  static void ForgetSoundNotice();  // tests: the next check may tell again

  bool cnvLaunch_MouseDown(int index, int x, int y);
  void cnvLaunch_MouseUp(int index, int x, int y);
  bool cnvPlayerSelect_MouseDown(int x, int y);
  void cnvPlayerSelect_MouseUp(int x, int y);
  void cnvPlayerSelect_MouseExit();
  void _mnuGameSelect_Action(int index);
  void _mnuPlayerSelect_Action();
  void _mnuMainQuit_Action();
  void _mnuWeb_Action();
  void _mnuAbout_Action();

  // The interval game tells the launcher its key (frmHarmonicGame.iHarmonicKey).
  static void SetHarmonicKeySource(std::function<int()> source);

  platform::StaticText* lblPlayerName;
  platform::Canvas* cnvPlayerSelect;
  platform::Array<platform::Canvas*, 5> cnvLaunch{};
  platform::NotePlayer notMain;
  platform::Timer* tmrSoundCheck;
  platform::Array<int, 4> NotesInPlay{0, 0, 0, 0};  // (0..3); -1 no note

  platform::MenuItem* FileMenu;
  platform::Array<platform::MenuItem*, 4> mnuGameSelect{};
  platform::MenuItem* mnuPlayerSelect;
  platform::MenuItem* mnuMainQuit;
  platform::MenuItem* mnuHelp;
  platform::MenuItem* mnuWeb;
  platform::MenuItem* mnuAbout;
};
