#pragma once
// Shared settings, key maps, players and game state. Arrays keep inclusive upper bounds:
// an array (0..11) has 12 entries.

#include <array>
#include <string>
#include <vector>

#include "core/Counts.h"
#include "platform/base/Color.h"
#include "platform/base/Random.h"

namespace modVars {

// Appearance, start-up tables, players, key maps, dialog parameters
extern platform::Color BC;                      // RGB(87, 151, 184) after start-up
extern std::array<int, 12> IntervalLevelNotes;  // (0..11)
extern platform::Random XX;                     // the shared generator; made afresh at start-up
extern int iCurrentPlayer;
extern std::vector<std::string> sPlayerNames;                 // starts with no entry
extern std::array<std::string, Counts::kPitches> sPitchKeys;  // (0..11)
extern std::array<std::string, Counts::kChords> sChordKeys;   // (0..74)
extern int iKeyboardShorties;
extern std::string sGenericOKCancel;
extern int iGenericOKCancelBug;
extern bool bGenericOKCancel;
extern bool bStarter;

// Instruments and the chord table
extern std::array<std::string, Counts::kInstruments>
    sInstrumentList;                         // (0..75); index + 1 = instrument number
extern std::vector<bool> bInstrumentRandom;  // starts empty; sized to 76 at start-up
extern std::vector<int> iRandomInstruments;  // starts with one entry 0
extern int iInstrumentChoice;
extern std::array<std::array<int, 4>, Counts::kChords> KordTones;       // (74, 3)
extern std::array<std::array<int, 4>, Counts::kChords> KordProperties;  // (74, 3)

// Interval game and interval benchmark
extern int HarmonyGameLevel;
extern int HarmonyGameType;
extern bool HarmonyRememberLevel;
extern bool HarmonyChordSpeed;
extern int HarmonyAnimSpeed;
extern int HarmonyAnimRuf;
extern int HarmonySingOct;
extern int HarmonyInst;
extern bool bHarmonyInstRandy;
extern bool HarmonyPretestShown;
extern std::array<int, 2> HarmonyGamesPlayed;             // (1)
extern std::array<int, 6> iNumBenchH;                     // (5)
extern std::array<std::array<int, 12>, 6> iTestCorrectH;  // (5, 11)

// Chord frog game
extern bool ChordAutoPlay;
extern bool ChordRememberLevel;
extern int iChordLevelChoice;
extern int iChordHeightTolerance;
extern bool bChordClockwise;
extern int iChordWheelTop;
extern int iChordFlyCount;
extern int iChordLevel;

// Street pitch game and chord stream game
extern int iStzInstrument;
extern bool bStzAnimOff;
extern bool bStzInstRand;
extern int iStzSpeed;
extern std::array<std::string, Counts::kPitches> sStzTriggers;  // (0..11)
extern int iStzCurrentPitch;
extern int iStzCurrentLevel;
extern bool bStzPitchRand;
extern bool bNoteShorties;
extern int iPlimSpeed;
extern int iPlimLevel;

// Puts every global of this module back to its value at program start (before start-up runs).
void ResetToStart();

}  // namespace modVars
