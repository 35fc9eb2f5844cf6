#pragma once
// Shared settings, key maps, players and game state. Arrays keep inclusive upper bounds:
// an array (0..11) has 12 entries.

#include <string>
#include <vector>

#include "core/Counts.h"
#include "platform/base/Array.h"
#include "platform/base/Color.h"
#include "platform/base/Random.h"

namespace modVars {

// Every global of this module, with its value at program start (before start-up runs). The
// program starts with one State; ResetToStart puts a fresh one in its place. The code reads
// and writes each global by its own name below, as a plain variable.
struct State {
  // Appearance, start-up tables, players, key maps, dialog parameters
  platform::Color BC;                             // RGB(87, 151, 184) after start-up
  platform::Array<int, 12> IntervalLevelNotes{};  // (0..11)
  platform::Random XX;                            // the shared generator; made afresh at start-up
  int iCurrentPlayer = 0;
  std::vector<std::string> sPlayerNames;                      // starts with no entry
  platform::Array<std::string, Counts::kPitches> sPitchKeys;  // (0..11)
  platform::Array<std::string, Counts::kChords> sChordKeys;   // (0..74)
  int iKeyboardShorties = 0;
  std::string sGenericOKCancel;
  int iGenericOKCancelBug = 0;
  bool bGenericOKCancel = false;
  bool bStarter = false;

  // Instruments and the chord table
  platform::Array<std::string, Counts::kInstruments>
      sInstrumentList;                     // (0..75); index + 1 = instrument number
  std::vector<bool> bInstrumentRandom;     // starts empty; sized to 76 at start-up
  std::vector<int> iRandomInstruments{0};  // starts with one entry 0
  int iInstrumentChoice = 0;
  platform::Array<platform::Array<int, 4>, Counts::kChords> KordTones{};       // (74, 3)
  platform::Array<platform::Array<int, 4>, Counts::kChords> KordProperties{};  // (74, 3)

  // Interval game and interval benchmark
  int HarmonyGameLevel = 0;
  int HarmonyGameType = 0;
  bool HarmonyRememberLevel = false;
  bool HarmonyChordSpeed = false;
  int HarmonyAnimSpeed = 0;
  int HarmonyAnimRuf = 0;
  int HarmonySingOct = 0;
  int HarmonyInst = 0;
  bool bHarmonyInstRandy = false;
  bool HarmonyPretestShown = false;
  platform::Array<int, 2> HarmonyGamesPlayed{};                  // (1)
  platform::Array<int, 6> iNumBenchH{};                          // (5)
  platform::Array<platform::Array<int, 12>, 6> iTestCorrectH{};  // (5, 11)

  // Chord frog game
  bool ChordAutoPlay = false;
  bool ChordRememberLevel = false;
  int iChordLevelChoice = 0;
  int iChordHeightTolerance = 0;
  bool bChordClockwise = false;
  int iChordWheelTop = 0;
  int iChordFlyCount = 0;
  int iChordLevel = 0;

  // Street pitch game and chord stream game
  int iStzInstrument = 0;
  bool bStzAnimOff = false;
  bool bStzInstRand = false;
  int iStzSpeed = 0;
  platform::Array<std::string, Counts::kPitches> sStzTriggers;  // (0..11)
  int iStzCurrentPitch = 0;
  int iStzCurrentLevel = 0;
  bool bStzPitchRand = false;
  bool bNoteShorties = false;
  int iPlimSpeed = 0;
  int iPlimLevel = 0;

  bool operator==(const State&) const = default;
};
extern State state;

inline auto& BC = state.BC;
inline auto& IntervalLevelNotes = state.IntervalLevelNotes;
inline auto& XX = state.XX;
inline auto& iCurrentPlayer = state.iCurrentPlayer;
inline auto& sPlayerNames = state.sPlayerNames;
inline auto& sPitchKeys = state.sPitchKeys;
inline auto& sChordKeys = state.sChordKeys;
inline auto& iKeyboardShorties = state.iKeyboardShorties;
inline auto& sGenericOKCancel = state.sGenericOKCancel;
inline auto& iGenericOKCancelBug = state.iGenericOKCancelBug;
inline auto& bGenericOKCancel = state.bGenericOKCancel;
inline auto& bStarter = state.bStarter;

inline auto& sInstrumentList = state.sInstrumentList;
inline auto& bInstrumentRandom = state.bInstrumentRandom;
inline auto& iRandomInstruments = state.iRandomInstruments;
inline auto& iInstrumentChoice = state.iInstrumentChoice;
inline auto& KordTones = state.KordTones;
inline auto& KordProperties = state.KordProperties;

inline auto& HarmonyGameLevel = state.HarmonyGameLevel;
inline auto& HarmonyGameType = state.HarmonyGameType;
inline auto& HarmonyRememberLevel = state.HarmonyRememberLevel;
inline auto& HarmonyChordSpeed = state.HarmonyChordSpeed;
inline auto& HarmonyAnimSpeed = state.HarmonyAnimSpeed;
inline auto& HarmonyAnimRuf = state.HarmonyAnimRuf;
inline auto& HarmonySingOct = state.HarmonySingOct;
inline auto& HarmonyInst = state.HarmonyInst;
inline auto& bHarmonyInstRandy = state.bHarmonyInstRandy;
inline auto& HarmonyPretestShown = state.HarmonyPretestShown;
inline auto& HarmonyGamesPlayed = state.HarmonyGamesPlayed;
inline auto& iNumBenchH = state.iNumBenchH;
inline auto& iTestCorrectH = state.iTestCorrectH;

inline auto& ChordAutoPlay = state.ChordAutoPlay;
inline auto& ChordRememberLevel = state.ChordRememberLevel;
inline auto& iChordLevelChoice = state.iChordLevelChoice;
inline auto& iChordHeightTolerance = state.iChordHeightTolerance;
inline auto& bChordClockwise = state.bChordClockwise;
inline auto& iChordWheelTop = state.iChordWheelTop;
inline auto& iChordFlyCount = state.iChordFlyCount;
inline auto& iChordLevel = state.iChordLevel;

inline auto& iStzInstrument = state.iStzInstrument;
inline auto& bStzAnimOff = state.bStzAnimOff;
inline auto& bStzInstRand = state.bStzInstRand;
inline auto& iStzSpeed = state.iStzSpeed;
inline auto& sStzTriggers = state.sStzTriggers;
inline auto& iStzCurrentPitch = state.iStzCurrentPitch;
inline auto& iStzCurrentLevel = state.iStzCurrentLevel;
inline auto& bStzPitchRand = state.bStzPitchRand;
inline auto& bNoteShorties = state.bNoteShorties;
inline auto& iPlimSpeed = state.iPlimSpeed;
inline auto& iPlimLevel = state.iPlimLevel;

// Puts every global of this module back to its value at program start (before start-up runs).
void ResetToStart();

}  // namespace modVars
