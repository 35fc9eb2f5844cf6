/*
 * Runs one field list for both saving and loading, through the Exchange it is given. Loads go
 * straight into the shared globals or the caller's record, so a load replaces what memory held
 * field by field. The caller opens and positions the stream, and for preferences deals with the
 * version mark first. Inserting, removing or reordering a line shifts every later field in files
 * already written.
 */
#include "core/modInputOutputLayouts.h"

#include <algorithm>

#include "core/FileRules.h"
#include "core/modVars.h"

namespace modInputOutput::Layouts {

using FileRules::kMaxChordLevel;
using FileRules::kMaxFlies;
using FileRules::kMaxInstrument;
using FileRules::kMaxLevel;
constexpr int kMaxInt = 0x7FFFFFFF;

bool Prefs(Exchange& x) {
  using namespace modVars;
  x.Int32(HarmonyGameLevel, 0, kMaxLevel);
  x.Int32(HarmonyGameType, 0, 1);
  x.Boolean(HarmonyRememberLevel);
  x.Boolean(HarmonyChordSpeed);
  x.Int32(HarmonyAnimSpeed, -10, 10);
  x.Int32(HarmonyAnimRuf, 0, 2);
  x.Int32(HarmonySingOct);
  x.Int32(HarmonyInst, 0, kMaxInstrument);
  x.Boolean(ChordAutoPlay);
  x.Boolean(ChordRememberLevel);
  x.Int32(iChordLevelChoice, 0, kMaxChordLevel);
  x.Int32(iChordHeightTolerance, 0, kMaxLevel);
  x.Boolean(bChordClockwise);
  x.Int32(iChordWheelTop, 0, 11);
  for (std::size_t i = 0; i < bInstrumentRandom.size(); ++i) {
    bool b = bInstrumentRandom[i];  // a bit of a vector<bool> has no address
    x.Boolean(b);
    bInstrumentRandom[i] = b;
  }
  x.Boolean(bHarmonyInstRandy);
  for (auto& k : sPitchKeys) x.PString(k);
  for (auto& k : sChordKeys) x.PString(k);
  // Taken here, before the later fields, so a file that ends after its key maps still counts as
  // holding them; on false, IOPrefs puts the default keys back.
  const bool keysHeld = !x.PastEnd();
  x.Int32(iStzInstrument, 0, kMaxInstrument);
  x.Boolean(bStzAnimOff);
  x.Boolean(bStzInstRand);
  x.Int32(iStzSpeed, 0, 2);
  x.Boolean(bStzInstRand);  // stored twice; the second copy is the one kept
  for (auto& t : sStzTriggers) x.PString(t);
  x.Int32(iStzCurrentPitch, 0, 11);
  x.Int32(iStzCurrentLevel, 0, kMaxLevel);
  x.Boolean(bNoteShorties);
  x.Int32(iPlimSpeed, 0, 2);
  return keysHeld;
}

void Players(Exchange& x) {
  using modVars::sPlayerNames;
  int current = modVars::iCurrentPlayer;
  x.Int32(current);
  // The file stores the highest index, not the count: three names are stored as 2.
  int last = static_cast<int>(sPlayerNames.size()) - 1;
  x.Int32(last);
  if (x.Loading()) {
    // Every name takes at least its length byte, so the file bounds the list.
    auto room = static_cast<int>(std::clamp<std::int64_t>(x.BytesLeft(), 1, 4096));
    // With 5 bytes left, a stored 1000 becomes 4, so five names are made; the lower bound of 1
    // keeps at least one player.
    last = FileRules::Clamp(last, 0, room - 1);
    sPlayerNames.assign(static_cast<std::size_t>(last) + 1, std::string());
  }
  for (auto& p : sPlayerNames) x.PString(p);
  // Clamped only now, because the valid range depends on the list length read after it.
  if (x.Loading()) modVars::iCurrentPlayer = FileRules::Clamp(current, 0, last);
}

void HarmonicScores(Exchange& x) {
  using namespace modScores;
  for (std::size_t t = 0; t < 2; ++t) {
    for (std::size_t p = 0; p < 10; ++p) {
      x.Int32(iHarmonicScores[t][p]);
      x.PString(sHarmonicDates[t][p]);
      x.Int32(iHarmonicLevels[t][p], 0, kMaxLevel);
      x.PString(sHarmonicScores[t][p]);
    }
  }
  for (auto& g : modVars::HarmonyGamesPlayed) x.Int32(g, 0, kMaxInt);
}

void BenchHeader(Exchange& x, std::string& user, int& count) {
  x.PString(user);
  x.Int32(count);
}

// The smallest record is 53 bytes, the figure InitializeHBenches divides by: 1 for an empty date's
// length byte, 4 for played and 48 for twelve counts.
void Bench(Exchange& x, BenchRecord& r) {
  x.PString(r.date);
  x.Int32(r.played);
  for (int& c : r.correct) x.Int32(c);
}

void ChordRecord(Exchange& x, modScores::ChordStatsRecord& r) {
  // Only these three values of row 0 are stored; the other 150 of the 153 come from rows 1 to 3.
  x.Doubles(r[0].data(), 3);
  // Chords played and answered, and levels, index the chord table.
  for (std::size_t row = 1; row <= 3; ++row)
    x.Indices(r[row].data(), r[row].size(), 0, Counts::kLastChord);
}

void ChordLevels(Exchange& x) {
  x.Int32(modVars::iChordFlyCount, 0, kMaxFlies);
  x.Int32(modVars::iChordLevel, 0, kMaxChordLevel);
  for (auto& e : modScores::iChordTop)
    for (double& v : e) x.Double(v);
}

void PitchScores(Exchange& x) {
  using namespace modScores;
  for (int& v : iStzLevels) x.Int32(v, 0, kMaxLevel);
  for (int& v : iStzChix) x.Int32(v, 0, kMaxLevel);
  for (auto& t : dStzTop)
    for (auto& e : t)
      for (double& v : e) x.Double(v);
}

void Pitch(Exchange& x, PitchRecord& r) {
  // The range matters on load: IOPitchStats uses the pitch as an array index.
  x.Int32(r.pitch, 0, 11);
  x.Double(r.date);
  for (int& c : r.counts) x.Int32(c);
}

void Plimmer(Exchange& x) {
  x.Int32(modVars::iPlimLevel, 0, kMaxLevel);
}

}  // namespace modInputOutput::Layouts
