#pragma once
// The street pitch game "Absolute Pitch Strazzo": five query eggs each play a sound that may
// hold the target pitch class, the player colours those that do and presses GO, and the number
// judged right walks a chick across the street. The window's code lies beside this header, one
// file per concern (layout, round cycle, eggs and keys, chicks and scoring, scene and sign,
// query ladder, sound structures, egg sounds, sequencer, melodies, menus).

#include <string>
#include <vector>

#include "core/Counts.h"
#include "platform/audio/MediaPlayer.h"
#include "platform/audio/NotePlayer.h"
#include "platform/base/Array.h"
#include "platform/ui/Ui.h"

class frmStrazzo : public platform::Window {
 public:
  // A tone-list row: note (or offset), start tick, duration in ticks, velocity.
  using ToneRow = platform::Array<int, 4>;
  using ToneList = platform::Array<ToneRow, 37>;
  // A structure row: offset from the reference tone, start tick, duration in ticks.
  using QryRow = platform::Array<int, 3>;

  frmStrazzo();
  ~frmStrazzo() override;

  // ---- events
  void Event_Open() override;
  void Event_Close() override;
  bool Event_KeyDown(const std::string& key) override;
  bool cnvGo_MouseDown(int x, int y);
  void cnvGo_MouseUp(int x, int y);

  // ---- round cycle
  void InitPitchStz();
  void GoButton();
  bool VerifyGoBut();
  bool AnyTimersOn() const;
  void GameStart();
  void GiveRandPitch();
  void EggPop();
  void EggSubmit();
  void ScoreReset();
  void ScoreShow();
  void GameZap(bool bFull);
  void PitchSwitch();
  void InstrumentPick(int mode);

  // ---- eggs, brush and keys
  bool cnvEggBut_MouseDown(int index, int x, int y);
  void cnvEggBut_MouseUp(int index, int x, int y);
  bool cnvBrush_MouseDown(int x, int y);
  void cnvBrush_MouseUp(int x, int y);
  bool VerifyEggBut(int i);
  void EggClick(int i);
  void EggPaint();
  void EggReset();
  void EggClear();
  void StzPressKey(const std::string& key);

  // ---- chicks, scoring and the end of a game
  void ChickReset();
  void ChickWalk();
  void ChickUp();
  void ChickZap();
  void HandFlash();
  void ScoreAdd(int points);
  void GameEnd(bool bWon);
  void ScoreTopCheck();
  void tmrWalk_Action();
  void tmrHandFlash_Action();

  // ---- scene and sign
  void StzImgReset();
  void MakeStreetNum(int n);

  // ---- query ladder and its words
  void BuildQryNames();
  int IsInterval(int index) const;
  bool IsProg(int index) const;
  int ChordLookPlayOrder(int index) const;
  int ChordLookNotePos(int index) const;
  int ChordLookType(int index) const;
  int ChordLookStructure(int index, bool bTriad) const;
  std::vector<platform::Array<int, 3>> ChordParse(const std::string& text, int bIntro) const;

  // ---- sound structures and the eggs' sounds
  void BuildChords();
  void BuildQrySounds();
  void EggSdChoose(bool bTarget, int egg);
  // The two halves of that choice: the query index for the level, and the egg's tone list of
  // a query for a pitch class with or without the target.
  int EggQuery();
  void EggSdFill(bool bTarget, int egg, int i);

  // ---- tone sequencer
  void PlayClearBuffer();
  void PlaySdLoader(int i, bool bMelody);
  void PlayTones();
  void PlaySpeedChg(int i);
  void InstrumentPickRandom();
  void tmrStzPlayer_Action();

  // ---- target melodies
  void BuildMIDIMelodies();
  void BuildMelodyWords();
  bool PlayMelodyMIDI(int p);
  void PlayMelody();

  // ---- menus
  void _mnuStzStats_Action();
  void _mnuStzPitchCx_Action();
  void _mnuStzLvl_Action();
  void _mnuStzPitchRand_Action();
  void _mnuStzGameSwitch_Action(int index);
  void _mnuStzGameEnd_Action();
  void _mnuStzQuit_Action();
  void _mnuStzAnim_Action();
  void _mnuStzSpeed_Action(int index);
  void _mnuStzInst_Action(int index);
  void _mnuStzInstRandCx_Action();
  void _mnuStzScores_Action();
  void _mnuStzInstrux_Action();
  void _mnuStzForum_Action();
  void _mnuStzAbout_Action();

  // ---- state of the game and of the round
  bool bStzGameOn = false;
  platform::Array<int, 6> iEggColor{};
  platform::Array<int, 5> iEggAnswers{};
  int iNumLit = -1;
  platform::Array<bool, 5> bOneEgg{};
  platform::Array<bool, 5> bProgPop{};
  bool bStatShot = false;
  bool bTargPlayed = false;
  int iGameScore = 0;
  int iTriesLeft = 0;
  int iCurrentChick = 0;
  int iChickPosition = 0;
  int iChikTryCount = 0;
  int iChickWalkDir = 0;
  int iChickWalkSpc = 0;
  int iChickWalkCycle = 0;
  int iFlashCycle = 0;
  // Chicks across per pitch class in the game now on, taken back when it is abandoned.
  platform::Array<int, 12> iGameChix{};

  // ---- sound tables
  int iStzLvlRelease = 0;
  std::vector<std::string> sSdQryNames = std::vector<std::string>(1);  // one empty element
  std::vector<std::vector<QryRow>> iSdQryStructures;                   // (query, row, field)
  platform::Array<platform::Array<int, 2>, 5> iSdTriads{};
  platform::Array<platform::Array<int, 3>, 7> iSdSevenths{};
  platform::Array<int, 2> iStzOctLoop{};
  // An egg's list holds a progression's every tone too, so it is as long as the buffer.
  platform::Array<ToneList, 5> iTonePlayEgg{};
  ToneList iTonePlayBuffer{};
  platform::Array<platform::Array<int, 2>, 30> iPlayingTones{};
  int iPlayTempPos = 0;
  int iOneBeat = 0;
  platform::Array<ToneList, Counts::kPitches> iSdMelody{};
  platform::Array<std::string, Counts::kPitches> fTriggers;  // a melody file's path, "" for none

  // ---- controls
  platform::RectangleShape* recStreet = nullptr;
  platform::Array<platform::RectangleShape*, 2> recShoulder{};
  platform::Array<platform::Canvas*, 4> cnvStrip{};  // 1..3
  platform::Canvas* cnvLight = nullptr;
  platform::Array<platform::Canvas*, 2> cnvStand{};
  platform::Canvas* cnvPlug = nullptr;
  platform::RectangleShape* recEggBox = nullptr;
  platform::Canvas* cnvSign = nullptr;
  platform::Array<platform::Canvas*, 6> cnvChik{};
  platform::Canvas* cnvGo = nullptr;
  platform::Array<platform::Canvas*, 2> cnvWalk{};
  platform::Canvas* cnvStz = nullptr;
  platform::Canvas* cnvThs = nullptr;
  platform::Array<platform::Canvas*, 4> cnvNumGn{};
  platform::Array<platform::Canvas*, 6> cnvEggBut{};
  platform::Array<platform::Canvas*, 5> cnvNumBlue{};
  platform::Canvas* cnvMelodySign = nullptr;
  platform::StaticText* lblMessages = nullptr;
  platform::Array<platform::StaticText*, 4> lblSkorTag{};  // 0, 2, 3
  platform::Array<platform::StaticText*, 3> lblSkor{};
  platform::Canvas* cnvChikWalk = nullptr;
  platform::Canvas* cnvBrush = nullptr;
  platform::NotePlayer notStrazzo;
  platform::MediaPlayer movMelodies;
  platform::Timer* tmrHandFlash = nullptr;
  platform::Timer* tmrWalk = nullptr;
  platform::Timer* tmrStzPlayer = nullptr;

  // ---- picture stores
  platform::Array<platform::PictureStore, 6> welChik;
  platform::Array<platform::PictureStore, 2> welGo;
  platform::Array<platform::PictureStore, 13> welEggUp, welEggDn;
  platform::Array<platform::PictureStore, 5> welNumBlueLit, welNumBlueUnlit;
  platform::Array<platform::PictureStore, 10> welPurpNumLit, welPurpNumUnlit;
  platform::Array<platform::PictureStore, 10> welNumGn;
  platform::Array<platform::PictureStore, 4> welThs;
  platform::Array<platform::PictureStore, 13> welStz;
  platform::Array<platform::PictureStore, 4> welChikWalk, welChikWalkBak;

  // ---- menu bar mnuStrazzo, one for the whole run
  platform::MenuItem* mnuStzGame = nullptr;
  platform::MenuItem* mnuStzStats = nullptr;
  platform::MenuItem* mnuStzPitchCx = nullptr;
  platform::MenuItem* mnuStzLvl = nullptr;
  platform::MenuItem* mnuStzPitchRand = nullptr;
  platform::Array<platform::MenuItem*, 3> mnuStzGameSwitch{};
  platform::MenuItem* mnuStzGameEnd = nullptr;
  platform::MenuItem* mnuStzQuit = nullptr;
  platform::MenuItem* mnuStzOpts = nullptr;
  platform::MenuItem* mnuStzAnim = nullptr;
  platform::Array<platform::MenuItem*, 3> mnuStzSpeed{};
  platform::Array<platform::MenuItem*, 4> mnuStzInst{};
  platform::MenuItem* mnuStzInstRandCx = nullptr;
  platform::MenuItem* mnuStzHelp = nullptr;
  platform::MenuItem* mnuStzScores = nullptr;
  platform::MenuItem* mnuStzInstrux = nullptr;
  platform::MenuItem* mnuStzForum = nullptr;
  platform::MenuItem* mnuStzAbout = nullptr;

 private:
  void BuildScene();
  void BuildEggs();
  void BuildTexts();
  void BuildStores();
  void BuildMenus();
  void NumTag(int i, bool bLit);
  void StopWalkAndFlash();
  void DropGameChix();
};
