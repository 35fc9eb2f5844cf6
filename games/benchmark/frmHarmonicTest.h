#pragma once
// The interval benchmark: 60 items a run in one of six kinds, answered with interval tiles that
// glide into answer slots; a finished run is appended to the kind's benchmark file.
//
// Shown from the interval game: platform::Implicit<frmHarmonicTest>::Get() (created and opened
// afresh after a close). It leaves through its own commands only.

#include <string>

#include "platform/audio/NotePlayer.h"
#include "platform/base/Array.h"
#include "platform/ui/Ui.h"

class frmHarmonicTest : public platform::Window {
 public:
  frmHarmonicTest();
  ~frmHarmonicTest() override;

  // --- window events
  void Event_Open() override;
  bool Event_KeyDown(const std::string& key) override;

  // --- the test cycle
  void ResetHTest(bool bSave);
  void ChangeFormTitle();
  void FlipSolfege(bool bSolfege);
  void PressSubmit();
  void StartNotes();
  void PickRandomNotes();
  void SubmitNotes();

  // --- sounds
  void PlayChords();
  void PlayNotes();

  // --- tiles, slots and their motion
  bool LabelWanted() const;
  bool IsMoving() const;
  void MoveLabel(int n);
  void ReplaceLabels();
  bool cnvLabel_MouseDown(int index, int x, int y);
  void cnvLabel_MouseUp(int index, int x, int y);
  bool cnvMover_MouseDown(int index, int x, int y);
  void cnvMover_MouseUp(int index, int x, int y);

  // --- keys, messages, button
  static std::string ChangeMessage(int n);
  void FlipPlayRec(bool bPressed);
  bool PlayNext_MouseDown(platform::Control& pressed, int x, int y);
  void PlayNext_MouseUp(platform::Control& pressed, int x, int y);

  // --- commands
  void _mnuKind_Action(int kind);  // the six kind items
  void _mnuScores_Action();
  void _mnuQuit_Action();
  void _mnuAutoPlayH_Action();
  void _mnuAutoDrop_Action();
  void _mnuChordsSlow_Action();
  void _mnuChordsFast_Action();
  void _mnuHint_Action();
  void _mnuIBenchHelp_Action();
  void _mnuAbout_Action();

  // A release at (x, y) lies inside the control; its right and bottom edges count as inside.
  static bool Inside(const platform::Control& c, int x, int y);
  // The name of a kind in the title: "Two Notes" ... "Double Notes Advanced".
  static std::string KindName(int kind);
  // Whether the kind answers in two slots.
  static bool DoubleKind(int kind) { return kind == 4 || kind == 5; }

  // --- window properties
  bool bNotesPlayed = false;
  platform::Array<int, 2> iNoteGuess{0, 0};
  platform::Array<int, 2> iTestNotes{0, 0};
  int iPreviousTest = 0;
  int iKeySignature = 0;
  int iChordCycle = 0;
  int iReplaceCycle = 0;
  int iMover = 0;
  bool bResettingNow = false;
  // A reset's message stays until the next item starts.
  bool bFreshRun = false;

  // --- controls
  platform::Array<platform::Line*, 11> linLine{};
  platform::Array<platform::StaticText*, 12> txtShortcut{};
  platform::Array<platform::StaticText*, 12> txtDegree{};
  platform::Array<platform::Canvas*, 12> cnvLabel{};
  platform::Array<platform::RectangleShape*, 2> recChoix{};
  platform::Canvas* cnvBasket;
  platform::Canvas* cnvPlayNext;
  platform::RectangleShape* recPlayNext;
  platform::StaticText* txtPlayNext;
  platform::StaticText* txtItems;
  platform::StaticText* txtRemaining;
  platform::StaticText* txtMessage;
  platform::RectangleShape* recHint;
  platform::StaticText* StaticText1;
  platform::Array<platform::Canvas*, 2> cnvMover{};
  platform::NotePlayer notIntervals;
  platform::Timer* tmrPlayNotes;
  platform::Timer* tmrMoveLabel;
  platform::Timer* tmrPlayChord;
  platform::Timer* tmrReplaceLabels;

  // --- menu bar mnuHarmonicTest
  platform::MenuItem* mnuGame;
  platform::MenuItem* mnuTwo;
  platform::MenuItem* mnuOne;
  platform::MenuItem* mnuTwoA;
  platform::MenuItem* mnuOneA;
  platform::MenuItem* mnuDouble;
  platform::MenuItem* mnuDoubleA;
  platform::MenuItem* mnuScores;
  platform::MenuItem* mnuQuit;
  platform::MenuItem* mnuOptions;
  platform::MenuItem* mnuAutoPlayH;
  platform::MenuItem* mnuAutoDrop;
  platform::MenuItem* mnuChordsSlow;
  platform::MenuItem* mnuChordsFast;
  platform::MenuItem* mnuHelpIB;
  platform::MenuItem* mnuHint;
  platform::MenuItem* mnuIBenchHelp;
  platform::MenuItem* mnuAbout;

 private:
  void BuildLayout();
  void BuildMenuBar();
  // Ends the item in progress without counting it: its timers stop and its notes end.
  void AbandonItem();
  int DrawOne();
  bool bPlaySunken = false;  // the Play Next button is drawn pressed
};
