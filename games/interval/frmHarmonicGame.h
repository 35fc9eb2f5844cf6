#pragma once
// Quarrow, the interval cargo game: boxes carry played intervals or notes through a small
// factory; the player labels them with interval tiles (or cargo tiles), right boxes are
// stacked and shipped, wrong ones pile up until the fifth ends the game.
//
// The window's code is split by concern: layout (controls), lifecycle (open, close, switch,
// keys, game start and end), ladder, timers and speed, menus, sound, motion, labels and
// scoring, loading, trash, cargo.

#include <string>
#include <vector>

#include "platform/audio/NotePlayer.h"
#include "platform/base/Array.h"
#include "platform/ui/Ui.h"

class frmHarmonicGame : public platform::Window {
 public:
  frmHarmonicGame();
  ~frmHarmonicGame() override;

  // --- events (lifecycle)
  void Event_Open() override;
  void Event_Close() override;
  bool Event_KeyDown(const std::string& key) override;
  void Event_EnableMenuItems() override;
  bool cnvSwitch_MouseDown(int x, int y);
  void cnvSwitch_MouseUp(int x, int y);

  void ChangeGame(int gameType);
  void GameOver();
  void RestartGame();
  void ResetVars();

  // --- ladder
  void ChangeLevel(int level);
  void ChangeCaption();
  static int TopHLevel();

  // --- timers and speed
  double GetSpeed() const;
  void ChangeSpeed();
  void ChangeRuf(int r);
  int Mov(int n) const;

  // --- sound
  void NextBox();
  void PickRandomNotes();
  void PlayInterval();
  void PlaySecondNote();
  void StopIntervals();
  void CadencePicker();
  void RepeatSound();
  void ChangeChordSpeed(bool bFast);
  void ChangeHInstrument(int n);

  // --- motion
  void SetBoxDrop(int n);
  void DropBox();
  void TubeSpit();
  int WhichConveyor() const;
  void ChordBox(bool bOnBelt);
  void SlideBox();
  void FlipConveyor(int k);
  void ReplaceBox();
  void CheckBoxInPlay();
  void NoLoader();

  // --- labels and scoring
  bool cnvLabel_MouseDown(int index, int x, int y);
  void cnvLabel_MouseUp(int index, int x, int y);
  bool cnvBoxMain_MouseDown(int x, int y);
  void cnvBoxMain_MouseUp(int x, int y);
  void SelectLabel(int i);
  void LabelMover();
  void CheckAnswer();
  bool CheckGuess() const;
  void BounceBox();
  void LabelReplace();
  void LabelOnOff(int i, bool bOn);
  void ScoreAdd(int n);
  bool JustWaiting() const;

  // --- loading and the claw
  void MoveLoaded();
  void ClawReturn();

  // --- trash and punch glove
  void PunchOut();
  void TrashPlop();
  void DumpTrash();

  // --- cargo
  bool cnvLabelX_MouseDown(int index, int x, int y);
  void cnvLabelX_MouseUp(int index, int x, int y);
  bool cnvXMover_MouseDown(int index, int x, int y);
  void cnvXMover_MouseUp(int index, int x, int y);
  void ShowCargo();
  void CargoOnOff(int i, bool bOn);
  void SelectCargo(int i);
  void CargoMover();
  void CargoReplace();
  void LoadCargo();
  void SpitLabel();
  void CargoUndo();

  // --- menu handlers
  void _mnuRestartGame_Action();
  void _mnuHarmonyLevel_Action();
  void _mnuHRemember_Action();
  void _mnuTest_Action();
  void _mnuHGameSwitch_Action(int index);
  void _mnuHQuit_Action();
  void _mnuAutoInterval_Action();
  void _mnuRepeatInterval_Action();
  void _mnuHKeyboard_Action();
  void _mnuInstPiano_Action();
  void _mnuInstGuitar_Action();
  void _mnuInstOther_Action();
  void _mnuHInstRandy_Action();
  void _mnuHRandSelect_Action();
  void _mnuFast_Action();
  void _mnuSlow_Action();
  void _mnuGameSlower_Action();
  void _mnuGameFaster_Action();
  void _mnuAnimSmooth_Action();
  void _mnuAnimRuf_Action();
  void _mnuHarmonicScores_Action();
  void _mnuMessages_Action();
  void _mnuHelpLaunch_Action();
  void _mnuHForum_Action();
  void _mnuAbout_Action();

  // --- controls
  platform::Canvas* cnvFactory;  // the factory hall behind everything; takes no clicks
  platform::Canvas* cnvSwitch;
  platform::Array<platform::Canvas*, 12> cnvLabel{};
  platform::Array<platform::Canvas*, 12> cnvLabelX{};
  platform::Canvas* cnvBoxMain;
  std::vector<platform::Canvas*> cnvBox;       // (0..CountBox)
  std::vector<platform::Canvas*> cnvLabelBox;  // (0..CountBox)
  platform::Canvas* cnvLabelMain;
  platform::Canvas* cnvLabelSpit;
  platform::Array<platform::Canvas*, 2> cnvXMover{};
  platform::Canvas* cnvLid;
  platform::Array<platform::Canvas*, 2> cnvClaw{};
  platform::Array<platform::Canvas*, 6> cnvConveyor{};
  platform::Array<platform::Canvas*, 2> cnvSign{};
  platform::Canvas* cnvDropTube;
  platform::Canvas* cnvPunchTube;
  platform::Canvas* cnvPunchGlove;
  platform::Array<platform::Line*, 7> linBox{};
  platform::StaticText* txtLevel;
  platform::StaticText* StaticText1;
  platform::StaticText* txtScore;
  platform::RectangleShape* recScore;
  platform::Line* Line5;
  platform::Separator* Separator1;
  platform::StaticText* txtMessage;
  platform::StaticText* txtGameOver;
  platform::StaticText* txtBonus;
  platform::StaticText* txtBonus2;
  platform::StaticText* txtDouble;
  platform::StaticText* txtDouble2;
  platform::Array<platform::PictureStore, 12> welTiles, welTilesOff, welTilesX, welTilesXOff;
  platform::NotePlayer notIntervals;

  // --- timers
  platform::Timer* tmrMoveLabel;
  platform::Timer* tmrBounceBox;
  platform::Timer* tmrDropBox;
  platform::Timer* tmrPlayInterval;
  platform::Timer* tmrSlideBox;
  platform::Timer* tmrMainChord;
  platform::Timer* tmrReplaceLabel;
  platform::Timer* tmrMoveLoaded;
  platform::Timer* tmrClawReturn;
  platform::Timer* tmrTubeSpit;
  platform::Timer* tmrTubeYank;
  platform::Timer* tmrDumpTrash;
  platform::Timer* tmrMoveCargo;
  platform::Timer* tmrReplaceCargo;
  platform::Timer* tmrLoadCargo;
  platform::Timer* tmrSpitLabel;
  platform::Timer* tmrPunchOut;
  platform::Timer* tmrPunchBack;
  platform::Timer* tmrTrashPlop;
  platform::Timer* tmrOneNoteDelay;
  platform::Timer* tmrShutUp;
  platform::Timer* tmrBounceDelay;
  platform::Timer* tmrRepeatChord;
  platform::Timer* tmrCargoUndo;

  // --- menu items
  platform::MenuItem* FileMenu;
  platform::MenuItem* mnuRestartGame;
  platform::MenuItem* mnuHarmonyLevel;
  platform::MenuItem* mnuHRemember;
  platform::MenuItem* mnuTest;
  platform::Array<platform::MenuItem*, 3> mnuHGameSwitch{};
  platform::MenuItem* mnuHQuit;
  platform::MenuItem* mnuHarmonicOptions;
  platform::MenuItem* mnuAutoInterval;
  platform::MenuItem* mnuRepeatInterval;
  platform::MenuItem* mnuHKeyboard;
  platform::MenuItem* mnuInstPiano;
  platform::MenuItem* mnuInstGuitar;
  platform::MenuItem* mnuInstOther;
  platform::MenuItem* mnuHInstRandy;
  platform::MenuItem* mnuHRandSelect;
  platform::MenuItem* mnuHSpeed;
  platform::MenuItem* mnuFast;
  platform::MenuItem* mnuSlow;
  platform::MenuItem* mnuGameSlower;
  platform::MenuItem* mnuGameFaster;
  platform::MenuItem* mnuAnimSmooth;
  platform::MenuItem* mnuAnimRuf;
  platform::MenuItem* mnuHelp;
  platform::MenuItem* mnuHarmonicScores;
  platform::MenuItem* mnuMessages;
  platform::MenuItem* mnuHelpLaunch;
  platform::MenuItem* mnuHForum;
  platform::MenuItem* mnuAbout;

  // --- the state of one game
  bool bHGameOn = false;
  bool BoxInPlay = false;
  bool bLabelReady = false;
  int HarmonicScore = 0;
  int PileRejected = 0;
  int PileLoaded = 0;
  int PileLoadedRows = 0;
  int LoadCycle = 0;
  int CountBox = 0;
  platform::Array<int, 5> TrashBoxes{-1, -1, -1, -1, -1};
  int iLabelMoved = -1;
  platform::Array<int, 2> NoteGuess{-1, -1};
  int iRepeatCycle = -1;
  int iHarmonicKey = 60;
  int iIntervalTest = 0;
  int iIntervalTest2 = 0;
  int iLevCycle = 0;
  int BoxOct = 0;
  int iInstrument = 0;
  platform::Array<int, 2> iNowPlaying{};
  platform::Array<int, 4> iCadence{};
  int iCycleMove = 0;
  int BoxDestinationTop = 0;
  int BoxDestinationLeft = 0;
  int TrashDropCycle = 0;
  int iPlopCycle = 0;
  bool PunchTwo = false;
  platform::Array<int, 7> LocationLefts{17, 132, 232, 332, 196, 464, 287};
  platform::Array<int, 7> LocationTops{17, 54, 92, 201, 460, 460, 560};

 private:
  void BuildControls();
  void BuildTimers();
  void BuildMenus();
  // Period of a scaled timer at the current speed: never below 1 ms.
  int Scaled(int baseMs) const;
  // The slide and first-chord periods for the chord speed in force.
  void ApplyChordSpeed();
  // The ticks and the text of the instrument items for modVars::HarmonyInst.
  void ShowInstrument();
  // Keeps the moving pieces above resting boxes made later.
  void RestackScene();
  // One step of a tile's flight along the straight line to a target (a fifth of the way
  // across, at least a pixel); true once it stands on the target.
  bool FlightStep(platform::Canvas* c, int targetTop, int targetLeft);
  platform::Timer* MakeTimer(int periodMs, void (frmHarmonicGame::*step)());
};
