#pragma once
// The chord stream game "Plimmer": a stream of 25 chords is played, the player answers each in
// a box on the rows of five vessels, and the vessels are launched against the stream played
// again. The window's code lies beside this header, one file per concern (layout, game cycle,
// ladder and composition, playback and speed, launch with win and loss, boxes and dots,
// palette and help chord, keys, menus).

#include <string>

#include "core/Counts.h"
#include "platform/audio/NotePlayer.h"
#include "platform/base/Array.h"
#include "platform/ui/Ui.h"

class frmPlimmer : public platform::Window {
 public:
  // A stream slot (a chord, sounded as a block or broken in the order of its tones) or an
  // answer box (empty, a chord placed in it, or notes typed into it).
  struct Row {
    // The kinds of a row: a slot's chord is a block or broken; a box holds nothing, a chord
    // of its slot's kind, notes being typed, or typed notes complete (broken slots only).
    static constexpr int kEmpty = 0;
    static constexpr int kBlock = 1;
    static constexpr int kBroken = -1;
    static constexpr int kTyped = -2;
    static constexpr int kTyping = -3;

    // Indices into the chord's spelled tones, in the order they sound, -1 where the chord has
    // none; typed notes (note numbers, 0 after the last) in a box of typed notes.
    platform::Array<int, 4> tones{};
    int chord = 0;  // the chord's index; -1 in a box of complete typed notes
    int kind = kEmpty;

    constexpr Row() = default;
    constexpr Row(const decltype(tones)& t, int c, int k) : tones(t), chord(c), kind(k) {}
    // The six numbers of a row as they read: four tones, the chord, the kind.
    constexpr Row(int t0, int t1, int t2, int t3, int c, int k)
        : tones{t0, t1, t2, t3}, chord(c), kind(k) {}

    bool HoldsTypedNotes() const { return kind == kTyped || kind == kTyping; }
    bool operator==(const Row&) const = default;
  };
  static constexpr int kSlots = 25;

  frmPlimmer();
  ~frmPlimmer() override;

  // ---- window and game cycle
  void Event_Open() override;
  bool Event_KeyDown(const std::string& key) override;
  void InitPlimForm();
  void InitPix();
  void GameCancel();
  void GameCleanup();
  void ButtonImageReset();
  void BoxesAreDun();
  bool cnvNext_MouseDown(int x, int y);
  void cnvNext_MouseUp(int x, int y);
  bool cnvRepeat_MouseDown(int x, int y);
  void cnvRepeat_MouseUp(int x, int y);
  bool cnvSpk_MouseDown(int x, int y);
  void cnvSpk_MouseUp(int x, int y);
  bool cnvReset_MouseDown(int x, int y);
  void cnvReset_MouseUp(int x, int y);
  bool cnvDefeat_MouseDown(int x, int y);
  void cnvDefeat_MouseUp(int x, int y);

  // ---- level ladder and composition
  int PermIntoNotBox(int level);
  void FillNotBox(int k);
  void SpinNotBox();
  void MakeStream();
  bool IsCustomGame();
  void LevelChange(int step);
  void LevelShift(int direction);

  // ---- playback and speed
  void StreamActivate();
  bool StreamNext();
  void PlayOne();
  void StopOne();
  void PlayCur();
  void PlimSpeed(int speed);

  // ---- launch, vessels, win and loss
  void LaunchPlims();
  void InitPlimCnvs();
  void PlimMove();
  void GameWin();
  void GameLose();
  void PlayLose();
  // Ends the notes of the replay's last step (the box's side); run by tmrLoseEnd a step after
  // it, or at once by StopOne when another sound starts sooner.
  void LoseSoundEnd();
  void CheatFill();

  // ---- answer boxes and note dots
  void InitBoxes();
  void SwitchBox(int b);
  // An entry half typed into the current box is given up: the box gets back a block chord or
  // complete typed notes it held before, and is emptied otherwise.
  void AbandonEntry();
  void ZapBox(int b);
  // The zap button and Delete: the current box is emptied and an entry typed into it ends.
  void ZapCurrentBox();
  void PopBox();
  void PopDots(int b);
  void BoxRestore();
  bool BoxLive(int b);
  void BoxDrop(int b, bool sunk);
  void BoxLighter(int b, bool lit);
  static int DotWelFromMIDI(int n);
  bool recChord_MouseDown(int index, int x, int y);
  void recChord_MouseUp(int index, int x, int y);
  bool cnvZap_MouseDown(int x, int y);
  void cnvZap_MouseUp(int x, int y);

  // ---- chord palette and help chord
  void InitChordCx();
  void ShowCxTiles();
  void ChordCxClick(int k);
  void ShowHelpChord(int level);
  bool cnvChordCx_MouseDown(int k, int x, int y);
  void cnvChordCx_MouseUp(int k, int x, int y);
  void cnvChordCx_MouseEnter(int k);
  void cnvChordCx_MouseExit(int k);

  // ---- keys
  void PressKey(const std::string& key);
  void TypeDot(const std::string& key);
  int TypeCheckChord();
  void ClearDotBuffer();
  void KeyboardShortiesN();

  // ---- menus and level arrows
  void SetArrowImg();
  bool cnvArrowNav_MouseDown(int index, int x, int y);
  void cnvArrowNav_MouseUp(int index, int x, int y);
  void _mnuNGameSwitch_Action(int index);
  void _mnuNoteQuit_Action();
  void _mnuPlimSpeed_Action(int index);
  void _mnuPlimKeys_Action();
  void _mnuNoteSingles_Action();
  void _mnuNInstrux_Action();
  void _mnuNForum_Action();
  void _mnuNAbout_Action();

  // ---- state
  int iCurrentBox = -1;
  int iTotalBoxes = kSlots - 1;
  int iChordPick = 0;
  platform::Array<Row, kSlots> iBoxChords{};     // each box's answer
  platform::Array<Row, kSlots> iStreamChords{};  // each slot's chord
  int iStreamCycle = 0;
  int iOneCycle = 0;
  Row iOnePlaying{};
  int iVolume = 127;
  bool bStreamOn = false;
  int iPlimCurrentLevel = 0;
  platform::Array<int, 4> iNotABox{};
  platform::Array<bool, Counts::kChords> bChordActive{};
  bool bGameActive = false;
  bool bGaveUp = false;
  bool bLaunch = false;
  int iPlimCycle = 0;
  int iLoseCycle = 0;
  platform::Array<Row, 2> iLoseChord{};  // the stream's side, the box's side; notes as tones
  int iTypeCycle = 0;
  platform::Array<int, 4> iBoxBuffer{};
  Row iBoxRestore{};
  bool bRestoreZap = false;
  platform::Array<int, 5> iPlimAnimal{};

  // ---- controls of the control panel and the game display
  platform::StaticText* lblMessages = nullptr;
  platform::Canvas* cnvNext = nullptr;
  platform::StaticText* lblStream = nullptr;
  platform::Canvas* cnvDefeat = nullptr;
  platform::StaticText* lblLevelCaption111 = nullptr;
  platform::Canvas* cnvReset = nullptr;
  platform::StaticText* lblLevelCaption11 = nullptr;
  platform::Canvas* cnvRepeat = nullptr;
  platform::StaticText* lblPlims = nullptr;
  platform::Array<platform::RectangleShape*, 2> recDiv{};
  platform::StaticText* lblLevel = nullptr;
  platform::Array<platform::Canvas*, 2> cnvArrowNav{};
  platform::Array<platform::StaticText*, 2> lblBlort{};
  platform::Array<platform::RoundRectangle*, 2> recLoser{};
  platform::Canvas* cnvLose = nullptr;
  platform::Array<platform::Canvas*, 5> cnvPlim{};
  platform::Canvas* cnvSpk = nullptr;
  platform::Timer* tmrNote = nullptr;
  platform::Timer* tmrLose = nullptr;
  platform::Timer* tmrLoseEnd = nullptr;  // one step after the replay's last: its sound ends
  platform::NotePlayer notNotes;

  // ---- the answer side
  platform::Array<platform::RectangleShape*, kSlots> recChord{};
  platform::Array<platform::Canvas*, kSlots> cnvChordPiq{};
  platform::Array<platform::Canvas*, 4 * kSlots> cnvDot{};
  platform::Canvas* cnvZap = nullptr;
  platform::RectangleShape* recChordBox = nullptr;
  platform::Array<platform::Canvas*, Counts::kChords> cnvChordCx{};
  platform::Array<platform::Canvas*, Counts::kChords> cnvChordStrike{};
  platform::Canvas* cnvHelpChord = nullptr;
  platform::Array<platform::Canvas*, 4> cnvHelpDot{};
  platform::StaticText* lblEquals = nullptr;
  platform::Array<platform::Canvas*, 4> cnvBufDot{};

  // ---- picture stores
  platform::Array<platform::PictureStore, Counts::kChords> welChord;
  platform::Array<platform::PictureStore, 37> welPitch;  // note - 48
  platform::Array<platform::PictureStore, 5> welPlimA, welPlimB;
  platform::Array<platform::PictureStore, 6> welArrowNav;

  // ---- menu bar mnuNotes (one for the whole run, see frmPlimmer_menus.cpp)
  platform::MenuItem* mnuNoteGame = nullptr;
  platform::Array<platform::MenuItem*, 3> mnuNGameSwitch{};
  platform::MenuItem* mnuNoteQuit = nullptr;
  platform::MenuItem* mnuPlimOptions = nullptr;
  platform::Array<platform::MenuItem*, 3> mnuPlimSpeed{};
  platform::MenuItem* mnuPlimKeys = nullptr;
  platform::MenuItem* mnuNoteSingles = nullptr;
  platform::MenuItem* mnuNHelp = nullptr;
  platform::MenuItem* mnuNInstrux = nullptr;
  platform::MenuItem* mnuNForum = nullptr;
  platform::MenuItem* mnuNAbout = nullptr;

  // The picture of a note's dot; notes without a picture of their own (typed below note 48,
  // or none) get the dark dot of their pitch class or the blank note.
  const platform::Picture& DotPicture(int note) const;
  // The tile of a chord; the blank tile for no chord.
  platform::Picture TilePicture(int chord) const;

 private:
  void BuildPanel();
  void BuildAnswerSide();
  void BuildMenus();
  // The preview and zap buttons over box b, shown when it holds something: they act on the
  // current box, so they stand wherever it is.
  void PlaceBoxTools(int b);
  // Notes of the stream's tone index t of chord k, 0 where there is none.
  static int ToneOf(int k, int t);
  // What a launched tick compares: whether the box differs from the stream at this tick.
  bool LaunchDiffers(int s, int t) const;
  // Whether chords a and b sound the same notes (rows 69 and 72 spell one chord twice).
  static bool SameNotes(int a, int b);
  void PlayRow(const platform::Array<int, 4>& notes, int velocity);
};
