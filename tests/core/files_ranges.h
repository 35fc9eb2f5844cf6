#pragma once
// Every value read from a data file that indexes, picks or sizes something, with its range.
// The file tests and the fuzz targets share this one list.

#include <string>

#include "core/FileRules.h"
#include "core/modScores.h"
#include "core/modVars.h"

namespace tqfiles {

// The name of the first global out of its range, or "" when all are in range.
inline std::string OutOfRange() {
  using namespace modVars;
  auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
  if (sPlayerNames.empty() || sPlayerNames.size() > 4096) return "sPlayerNames";
  if (!in(iCurrentPlayer, 0, static_cast<int>(sPlayerNames.size()) - 1)) return "iCurrentPlayer";
  if (!in(HarmonyGameType, 0, 1)) return "HarmonyGameType";
  if (!in(HarmonyGameLevel, 0, FileRules::kMaxLevel)) return "HarmonyGameLevel";
  if (!in(HarmonyAnimSpeed, -10, 10)) return "HarmonyAnimSpeed";
  if (!in(HarmonyAnimRuf, 0, 2)) return "HarmonyAnimRuf";
  if (!in(HarmonyInst, 0, 76)) return "HarmonyInst";
  if (!in(iStzInstrument, 0, 76)) return "iStzInstrument";
  if (!in(iChordWheelTop, 0, 11)) return "iChordWheelTop";
  if (!in(iChordLevelChoice, 0, 70)) return "iChordLevelChoice";
  if (!in(iStzSpeed, 0, 2)) return "iStzSpeed";
  if (!in(iPlimSpeed, 0, 2)) return "iPlimSpeed";
  if (!in(iStzCurrentPitch, 0, 11)) return "iStzCurrentPitch";
  if (!in(iStzCurrentLevel, 0, FileRules::kMaxLevel)) return "iStzCurrentLevel";
  if (!in(iChordLevel, 0, 70)) return "iChordLevel";  // iChordLevel + 4 is a chord
  if (!in(iChordFlyCount, 0, 24)) return "iChordFlyCount";
  if (!in(iPlimLevel, 0, FileRules::kMaxLevel)) return "iPlimLevel";
  for (int n : iNumBenchH)
    if (n < 0) return "iNumBenchH";
  if (bInstrumentRandom.size() != 76) return "bInstrumentRandom";
  for (const auto& r : modScores::dChordStats)
    for (std::size_t row = 1; row <= 3; ++row)
      for (double v : r[row])
        if (!(v >= 0 && v <= 74 && v == static_cast<int>(v))) return "dChordStats";
  for (int l : modScores::iStzLevels)
    if (!in(l, 0, FileRules::kMaxLevel)) return "iStzLevels";
  for (int c : modScores::iStzChix)
    if (c < 0) return "iStzChix";
  for (const auto& t : modScores::iHarmonicLevels)
    for (int l : t)
      if (l < 0) return "iHarmonicLevels";
  for (int g : HarmonyGamesPlayed)
    if (g < 0) return "HarmonyGamesPlayed";
  for (const auto& p : modScores::dStzStats)
    if (p.empty() || p.size() != modScores::dStzStats[0].size()) return "dStzStats";
  return {};
}

}  // namespace tqfiles
