#include "core/modVars.h"

namespace modVars {

platform::Color BC;
std::array<int, 12> IntervalLevelNotes{};
platform::Random XX;
int iCurrentPlayer = 0;
std::vector<std::string> sPlayerNames;
std::array<std::string, Counts::kPitches> sPitchKeys;
std::array<std::string, Counts::kChords> sChordKeys;
int iKeyboardShorties = 0;
std::string sGenericOKCancel;
int iGenericOKCancelBug = 0;
bool bGenericOKCancel = false;
bool bStarter = false;

std::array<std::string, Counts::kInstruments> sInstrumentList;
std::vector<bool> bInstrumentRandom;
std::vector<int> iRandomInstruments{0};
int iInstrumentChoice = 0;
std::array<std::array<int, 4>, Counts::kChords> KordTones{};
std::array<std::array<int, 4>, Counts::kChords> KordProperties{};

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
std::array<int, 2> HarmonyGamesPlayed{};
std::array<int, 6> iNumBenchH{};
std::array<std::array<int, 12>, 6> iTestCorrectH{};

bool ChordAutoPlay = false;
bool ChordRememberLevel = false;
int iChordLevelChoice = 0;
int iChordHeightTolerance = 0;
bool bChordClockwise = false;
int iChordWheelTop = 0;
int iChordFlyCount = 0;
int iChordLevel = 0;

int iStzInstrument = 0;
bool bStzAnimOff = false;
bool bStzInstRand = false;
int iStzSpeed = 0;
std::array<std::string, Counts::kPitches> sStzTriggers;
int iStzCurrentPitch = 0;
int iStzCurrentLevel = 0;
bool bStzPitchRand = false;
bool bNoteShorties = false;
int iPlimSpeed = 0;
int iPlimLevel = 0;

void ResetToStart() {
  BC = {};
  IntervalLevelNotes = {};
  XX = platform::Random();
  iCurrentPlayer = 0;
  sPlayerNames.clear();
  sPitchKeys = {};
  sChordKeys = {};
  iKeyboardShorties = 0;
  sGenericOKCancel.clear();
  iGenericOKCancelBug = 0;
  bGenericOKCancel = false;
  bStarter = false;

  sInstrumentList = {};
  bInstrumentRandom.clear();
  iRandomInstruments = {0};
  iInstrumentChoice = 0;
  KordTones = {};
  KordProperties = {};

  HarmonyGameLevel = 0;
  HarmonyGameType = 0;
  HarmonyRememberLevel = false;
  HarmonyChordSpeed = false;
  HarmonyAnimSpeed = 0;
  HarmonyAnimRuf = 0;
  HarmonySingOct = 0;
  HarmonyInst = 0;
  bHarmonyInstRandy = false;
  HarmonyPretestShown = false;
  HarmonyGamesPlayed = {};
  iNumBenchH = {};
  iTestCorrectH = {};

  ChordAutoPlay = false;
  ChordRememberLevel = false;
  iChordLevelChoice = 0;
  iChordHeightTolerance = 0;
  bChordClockwise = false;
  iChordWheelTop = 0;
  iChordFlyCount = 0;
  iChordLevel = 0;

  iStzInstrument = 0;
  bStzAnimOff = false;
  bStzInstRand = false;
  iStzSpeed = 0;
  sStzTriggers = {};
  iStzCurrentPitch = 0;
  iStzCurrentLevel = 0;
  bStzPitchRand = false;
  bNoteShorties = false;
  iPlimSpeed = 0;
  iPlimLevel = 0;
}

}  // namespace modVars
