#pragma once
// The street pitch game "Absolute Pitch Strazzo": five query eggs each play a sound that may
// hold the target pitch class, the player colours those that do and presses GO, and the number
// judged right walks a chick across the street. The window's code lies beside this header, one
// file per concern (layout, round cycle, eggs and keys, chicks and scoring, scene and sign,
// query ladder, sound structures, egg sounds, sequencer, melodies, menus).

#include <array>
#include <string>
#include <vector>

#include "core/Counts.h"
#include "platform/audio/MediaPlayer.h"
#include "platform/audio/NotePlayer.h"
#include "platform/ui/Ui.h"

class frmStrazzo : public platform::Window {
 public:
  // A tone-list row: note (or offset), start tick, duration in ticks, velocity.
  using ToneRow = std::array<int, 4>;
  using ToneList = std::array<ToneRow, 37>;
  // A structure row: offset from the reference tone, start tick, duration in ticks.
  using QryRow = std::array<int, 3>;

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
  std::vector<std::array<int, 3>> ChordParse(const std::string& text, int bIntro) const;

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
  std::array<int, 6> iEggColor{};
  std::array<int, 5> iEggAnswers{};
  int iNumLit = -1;
  std::array<bool, 5> bOneEgg{};
  std::array<bool, 5> bProgPop{};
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
  std::array<int, 12> iGameChix{};

  // ---- sound tables
  int iStzLvlRelease = 0;
  std::vector<std::string> sSdQryNames = std::vector<std::string>(1);  // one empty element
  std::vector<std::vector<QryRow>> iSdQryStructures;                   // (query, row, field)
  std::array<std::array<int, 2>, 5> iSdTriads{};
  std::array<std::array<int, 3>, 7> iSdSevenths{};
  std::array<int, 2> iStzOctLoop{};
  // An egg's list holds a progression's every tone too, so it is as long as the buffer.
  std::array<ToneList, 5> iTonePlayEgg{};
  ToneList iTonePlayBuffer{};
  std::array<std::array<int, 2>, 30> iPlayingTones{};
  int iPlayTempPos = 0;
  int iOneBeat = 0;
  std::array<ToneList, Counts::kPitches> iSdMelody{};
  std::array<std::string, Counts::kPitches> fTriggers;  // a melody file's path, "" for none

  // ---- controls
  platform::RectangleShape* recStreet = nullptr;
  std::array<platform::RectangleShape*, 2> recShoulder{};
  std::array<platform::Canvas*, 4> cnvStrip{};  // 1..3
  platform::Canvas* cnvLight = nullptr;
  std::array<platform::Canvas*, 2> cnvStand{};
  platform::Canvas* cnvPlug = nullptr;
  platform::RectangleShape* recEggBox = nullptr;
  platform::Canvas* cnvSign = nullptr;
  std::array<platform::Canvas*, 6> cnvChik{};
  platform::Canvas* cnvGo = nullptr;
  std::array<platform::Canvas*, 2> cnvWalk{};
  platform::Canvas* cnvStz = nullptr;
  platform::Canvas* cnvThs = nullptr;
  std::array<platform::Canvas*, 4> cnvNumGn{};
  std::array<platform::Canvas*, 6> cnvEggBut{};
  std::array<platform::Canvas*, 5> cnvNumBlue{};
  platform::Canvas* cnvMelodySign = nullptr;
  platform::StaticText* lblMessages = nullptr;
  std::array<platform::StaticText*, 4> lblSkorTag{};  // 0, 2, 3
  std::array<platform::StaticText*, 3> lblSkor{};
  platform::Canvas* cnvChikWalk = nullptr;
  platform::Canvas* cnvBrush = nullptr;
  platform::NotePlayer notStrazzo;
  platform::MediaPlayer movMelodies;
  platform::Timer* tmrHandFlash = nullptr;
  platform::Timer* tmrWalk = nullptr;
  platform::Timer* tmrStzPlayer = nullptr;

  // ---- picture stores
  std::array<platform::PictureStore, 6> welChik;
  std::array<platform::PictureStore, 2> welGo;
  std::array<platform::PictureStore, 13> welEggUp, welEggDn;
  std::array<platform::PictureStore, 5> welNumBlueLit, welNumBlueUnlit;
  std::array<platform::PictureStore, 10> welPurpNumLit, welPurpNumUnlit;
  std::array<platform::PictureStore, 10> welNumGn;
  std::array<platform::PictureStore, 4> welThs;
  std::array<platform::PictureStore, 13> welStz;
  std::array<platform::PictureStore, 4> welChikWalk, welChikWalkBak;

  // ---- menu bar mnuStrazzo, one for the whole run
  platform::MenuItem* mnuStzGame = nullptr;
  platform::MenuItem* mnuStzStats = nullptr;
  platform::MenuItem* mnuStzPitchCx = nullptr;
  platform::MenuItem* mnuStzLvl = nullptr;
  platform::MenuItem* mnuStzPitchRand = nullptr;
  std::array<platform::MenuItem*, 3> mnuStzGameSwitch{};
  platform::MenuItem* mnuStzGameEnd = nullptr;
  platform::MenuItem* mnuStzQuit = nullptr;
  platform::MenuItem* mnuStzOpts = nullptr;
  platform::MenuItem* mnuStzAnim = nullptr;
  std::array<platform::MenuItem*, 3> mnuStzSpeed{};
  std::array<platform::MenuItem*, 4> mnuStzInst{};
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
