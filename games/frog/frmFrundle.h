#pragma once
// The chord frog game "Frundle": a frog crosses a pond on six lily pads, one chord per hop,
// named by its chord tile or its key; distance, levels, flies, the Super Fly Challenge and a
// pitch-circle round once a game. The window's code lies beside this header, one file per
// concern (layout, hop cycle, chord sound, keys, frog, tiles, pitch round and circle, records,
// flies, starting level, menus).

#include <string>
#include <vector>

#include "core/Counts.h"
#include "platform/audio/NotePlayer.h"
#include "platform/base/Array.h"
#include "platform/ui/Ui.h"

class frmFrundle : public platform::Window {
 public:
  frmFrundle();
  ~frmFrundle() override;

  // ---- events
  void Event_Open() override;
  void Event_Close() override;
  bool Event_KeyDown(const std::string& key) override;

  // ---- hop cycle
  void NewChordGame();
  void NextChord();
  bool Aktive();
  void CheckAnswer();
  void FrogLand(int step);
  void LandingStep(int step);
  int ActualLevel() const;
  void ScoreAdd(int points);
  void ChordLevelUp();
  void ChordGameOver();
  void NextSwap(bool bNextOn);
  bool VerifyNextButton();
  void RepeatChord();
  bool cnvNext_MouseDown(int x, int y);
  void cnvNext_MouseUp(int x, int y);
  bool cnvRepeat_MouseDown(int x, int y);
  void cnvRepeat_MouseUp(int x, int y);
  void tmrNextDelay_Action();

  // ---- chord choice and sound
  void ChordChoose();
  void ChordPlay(bool bStop);
  void StopAllNotes();
  void tmrChords_Action();

  // ---- keys
  void PressKey(const std::string& key);

  // ---- frog and pads
  void FrogJump();
  void FrogSwap(bool bJump);
  void FrogReset();
  void PadRotate();
  void tmrFrog_Action();

  // ---- chord tiles and the answer display
  void TileReset();
  void TileFlash(bool bStop);
  void ChordComponentShow(int chord);
  void ShowNotes(bool bShow);
  void cnvChord_MouseEnter(int index);
  void cnvChord_MouseExit(int index);
  bool cnvChord_MouseDown(int index, int x, int y);
  void cnvChord_MouseUp(int index, int x, int y);
  void tmrFlash_Action();
  bool cnvAnswer_MouseDown(int x, int y);
  void cnvAnswer_MouseUp(int x, int y);

  // ---- pitch-circle round
  // Starts the round's drop when no round runs; whether it started.
  bool PitchRoundBegin();
  void PitchFrameDrop();
  void PitchChoose();
  void PitchSelect(int p);
  void PitchPlay(bool bOn);
  bool PitchOn() const;
  bool PitchTileDown(int i);
  void PitchTileUp(int i, int height, int width, int x, int y);
  void tmrPitchRaise_Action();
  void tmrPitches_Action();
  void tmrPitchDelay_Action();
  bool cnvPitchAnswer_MouseDown(int x, int y);
  void cnvPitchAnswer_MouseUp(int x, int y);

  // ---- pitch circle arrangement
  void PopPoz();
  void PopWheel();
  void PitchSwap(bool bShow, bool bAll);
  void _mnuWheelClockwise_Action(int index);
  void _mnuWheelTop_Action(int index);

  // ---- records and top ten
  void ChordStatsAdd();
  void CheckNewHigh();
  void HighScoreShow();

  // ---- flies and the challenge
  void FlyCheck();
  void FlyChange(int n);
  bool cnvBigBug_MouseDown(int x, int y);
  void cnvBigBug_MouseUp(int x, int y);
  void ChallengeBegin();
  void ChallengeFinish();

  // ---- starting distance
  void ChordLevelSet(int delta);
  bool cnvLevelArrow_MouseDown(int index, int x, int y);
  void cnvLevelArrow_MouseUp(int index, int x, int y);
  void _mnuChordLevel_Action();
  void _mnuLevelRecall_Action();

  // ---- menus
  void ChordMenuSet();
  void _mnuChordStats_Action();
  void _mnuCGameSwitch_Action(int index);
  void _mnuChordQuit_Action();
  void _mnuChordAuto_Action();
  void _mnuChordKeyboard_Action();
  void _mnuChordScores_Action();
  void _mnuChordInstructions_Action();
  void _mnuChordForum_Action();
  void _mnuChordAbout_Action();

  // ---- state
  platform::Array<int, 5> KordPlaying{};  // (0..4): tones, then the chord asked (-1 none)
  int iGuessNum = 0;
  int iErrKord = 0;
  bool BadAnswer = false;
  bool bHopOff = false;
  bool bGameOn = false;
  bool bChallengeOn = false;
  int iHopsToGo = 0;
  int iCurrentDistance = 0;
  int iPlayerScore = 0;
  int iFrogPosition = 0;
  bool bFrogDir = false;
  bool bFrogHop = false;
  int iFrogCycle = 0;
  int iPadRotation = 0;
  int iFlashTile = 0;
  std::vector<platform::Array<int, 3>> KordAnswers;  // (n, 0..2): asked, answered, level
  int iPitchSkorHolder = 0;
  int iPitchPlaying = 0;
  std::vector<int> iPitchPlayers = std::vector<int>(24, 0);  // (0..23) at creation
  bool bPitchRaise = false;
  platform::Array<bool, 25> bPitchAnswers{};  // (0..24)
  int iPitchOctave = 0;
  bool bPitchGuessTime = false;
  platform::Array<int, 4> iPitchGuess{};  // (0..3)
  int iPitchGuessCount = 0;
  int iPitchGuessCycle = 0;
  platform::Array<platform::Array<int, 2>, 12> iTilePoz{};  // (0..11, 0..1)

  // ---- controls
  platform::Canvas* cnvPond = nullptr;
  platform::Array<platform::Canvas*, 6> cnvPad{};
  platform::Array<platform::PictureStore, 10> welPads;
  platform::Canvas* cnvFrog = nullptr;
  platform::Array<platform::PictureStore, 6> welFrogFront;
  platform::Array<platform::PictureStore, 6> welFrogBack;

  platform::Array<platform::RoundRectangle*, 4> recInfo{};  // 1..3 used
  platform::Array<platform::StaticText*, 4> lblCaption{};   // "Score", "Distance", "m"
  platform::StaticText* lblHops = nullptr;
  platform::StaticText* lblHopsText = nullptr;
  platform::StaticText* lblScore = nullptr;
  platform::StaticText* lblDistance = nullptr;
  platform::StaticText* lblCheer = nullptr;

  platform::Canvas* cnvNext = nullptr;
  platform::Array<platform::StaticText*, 2> lblPlay{};
  platform::Canvas* cnvRepeat = nullptr;
  platform::Array<platform::StaticText*, 2> lblRepeat{};

  platform::Canvas* cnvAnswer = nullptr;
  platform::Array<platform::Canvas*, 4> cnvNote{};
  platform::Array<platform::Canvas*, Counts::kChords> cnvChord{};
  platform::Array<platform::PictureStore, Counts::kChords> welChord;
  platform::Canvas* cnvTileGlow = nullptr;
  platform::Array<platform::PictureStore, 11> welTileGlow;

  platform::Array<platform::Canvas*, 13> cnvTilePitch{};
  platform::Array<platform::PictureStore, 12> welPitch, welPitchLit, welPitchOff;
  platform::Array<platform::PictureStore, 12> welBigPitch, welBigPitchLit, welBigPitchOff;
  platform::Oval* ovlPitchFrame = nullptr;
  platform::Array<platform::Canvas*, 12> cnvTilePitchBig{};
  platform::Canvas* cnvPitchAnswer = nullptr;

  platform::Array<platform::Canvas*, 24> cnvFly{};
  platform::Canvas* cnvBigBug = nullptr;
  platform::Array<platform::Canvas*, 2> cnvLevelArrow{};

  platform::NotePlayer notChords;

  platform::Timer* tmrChords = nullptr;
  platform::Timer* tmrNextDelay = nullptr;
  platform::Timer* tmrFrog = nullptr;
  platform::Timer* tmrFlash = nullptr;
  platform::Timer* tmrPitchRaise = nullptr;
  platform::Timer* tmrPitches = nullptr;
  platform::Timer* tmrPitchDelay = nullptr;

  // ---- menu bar mnuChords
  platform::MenuItem* mnuChordGame = nullptr;
  platform::MenuItem* mnuChordStats = nullptr;
  platform::MenuItem* mnuChordLevel = nullptr;
  platform::MenuItem* mnuLevelRecall = nullptr;
  platform::Array<platform::MenuItem*, 3> mnuCGameSwitch{};
  platform::MenuItem* mnuChordQuit = nullptr;
  platform::MenuItem* mnuChordOptions = nullptr;
  platform::MenuItem* mnuChordAuto = nullptr;
  platform::MenuItem* mnuChordKeyboard = nullptr;
  platform::MenuItem* mnuChordWheel = nullptr;
  platform::Array<platform::MenuItem*, 2> mnuWheelClockwise{};
  platform::Array<platform::MenuItem*, 12> mnuWheelTop{};
  platform::MenuItem* mnuChordHelp = nullptr;
  platform::MenuItem* mnuChordScores = nullptr;
  platform::MenuItem* mnuChordInstructions = nullptr;
  platform::MenuItem* mnuChordForum = nullptr;
  platform::MenuItem* mnuChordAbout = nullptr;

 private:
  void DropRunningGame();
  void BuildScene();
  void BuildInfo();
  void BuildButtons();
  void BuildTiles();
  void BuildPitchCircle();
  void BuildFlies();
  void BuildMenus();
  void StartTimer(platform::Timer* t);
  // The chord's tile picture, for any index (the table's ends bound it).
  const platform::Picture& ChordPicture(int chord) const;
  bool TileShowsChord(int index) const;
};
