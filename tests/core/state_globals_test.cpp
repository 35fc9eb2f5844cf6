#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/FileRules.h"
#include "core/GameId.h"
#include "core/TQL.h"
#include "core/modActions.h"
#include "core/modHTestVars.h"
#include "core/modInputOutput.h"
#include "core/modScores.h"
#include "core/modVars.h"
#include "tests/support/base/MessageRecorder.h"
#include "tests/support/base/TempPrefsFolder.h"

// Bounds are inclusive upper bounds: (0..11) holds 12 entries.
TEST(StateGlobals, StartValuesAndBounds) {
  modVars::ResetToStart();
  modScores::ResetToStart();
  modHTestVars::ResetToStart();
  EXPECT_TRUE(modVars::sPlayerNames.empty());
  EXPECT_TRUE(modVars::bInstrumentRandom.empty());
  EXPECT_EQ(modVars::iRandomInstruments, std::vector<int>{0});
  EXPECT_EQ(modVars::sInstrumentList.size(), 76u);
  EXPECT_EQ(modVars::sChordKeys.size(), 75u);
  EXPECT_EQ(modVars::iTestCorrectH.size() * modVars::iTestCorrectH[0].size(), 72u);
  EXPECT_EQ(modVars::KordTones.size() * modVars::KordTones[0].size(), 300u);
  ASSERT_EQ(modScores::dChordStats.size(), 1u);
  EXPECT_EQ(modScores::dChordStats[0], modScores::ChordStatsRecord{});
  EXPECT_EQ(modScores::dStzTop.size() * modScores::dStzTop[0].size() * 3, 390u);
  for (const auto& p : modScores::dStzStats) EXPECT_EQ(p.size(), 1u);
  EXPECT_EQ(modScores::iChordTop.size(), 10u);
  EXPECT_EQ(modHTestVars::iPitchesAvailable.size(), 12u);
  EXPECT_EQ(modVars::HarmonyGameLevel, 0);
  EXPECT_FALSE(modVars::bStarter);
  EXPECT_EQ(modHTestVars::sUserNameH, "");
}

namespace {

// Moves a global away from its start value, whatever its kind.
void Change(int& v) {
  v += 7;
}
void Change(bool& v) {
  v = !v;
}
void Change(double& v) {
  v += 0.5;
}
void Change(std::string& v) {
  v += "x";
}
void Change(platform::Color& v) {
  v = platform::RGB(v.r + 1, 2, 3);
}
void Change(platform::Random& v) {
  v.Seed(99);
}
void Change(std::vector<bool>& v) {
  v.flip();
  v.push_back(true);
}
template <class T>
void Change(std::vector<T>& v);
template <class T, std::size_t N>
void Change(std::array<T, N>& a) {
  for (auto& x : a) Change(x);
}
template <class T>
void Change(std::vector<T>& v) {
  for (auto& x : v) Change(x);
  v.emplace_back();
}

// Every global of a module by the name the program uses, handed to f at once.
template <class F>
void ModVars(F f) {
  using namespace modVars;
  f(BC, IntervalLevelNotes, XX, iCurrentPlayer, sPlayerNames, sPitchKeys, sChordKeys,
    iKeyboardShorties, sGenericOKCancel, iGenericOKCancelBug, bGenericOKCancel, bStarter,
    sInstrumentList, bInstrumentRandom, iRandomInstruments, iInstrumentChoice, KordTones,
    KordProperties, HarmonyGameLevel, HarmonyGameType, HarmonyRememberLevel, HarmonyChordSpeed,
    HarmonyAnimSpeed, HarmonyAnimRuf, HarmonySingOct, HarmonyInst, bHarmonyInstRandy,
    HarmonyPretestShown, HarmonyGamesPlayed, iNumBenchH, iTestCorrectH, ChordAutoPlay,
    ChordRememberLevel, iChordLevelChoice, iChordHeightTolerance, bChordClockwise, iChordWheelTop,
    iChordFlyCount, iChordLevel, iStzInstrument, bStzAnimOff, bStzInstRand, iStzSpeed, sStzTriggers,
    iStzCurrentPitch, iStzCurrentLevel, bStzPitchRand, bNoteShorties, iPlimSpeed, iPlimLevel);
}
template <class F>
void ModScores(F f) {
  using namespace modScores;
  f(iHarmonicScores, sHarmonicDates, iHarmonicLevels, sHarmonicScores, dChordStats,
    iChordStatsPlayer, iChordTop, iStzLevels, iStzChix, dStzTop, dStzStats, iStzStatShot);
}
template <class F>
void ModHTestVars(F f) {
  using namespace modHTestVars;
  f(sUserNameH, iWhichTest, iPitchesAvailable, iTestItems);
}

const auto kChangeAll = [](auto&... v) { (Change(v), ...); };

// Whether every global named lies in the module's one state, which the reset makes afresh.
template <class S>
auto InState(const S& s) {
  return [&s](const auto&... v) {
    const auto lo = reinterpret_cast<std::uintptr_t>(&s);
    const auto in = [lo](const void* p) {
      const auto a = reinterpret_cast<std::uintptr_t>(p);
      return a >= lo && a < lo + sizeof(S);
    };
    EXPECT_TRUE((in(&v) && ...));
  };
}

// Whether a module's state is the one a program starts with.
template <class S>
bool AtStart(const S& s) {
  return s == S{};
}
// A fresh generator is seeded from entropy: only its making counts.
bool AtStart(const modVars::State& s) {
  modVars::State fresh;
  fresh.XX = s.XX;
  return s == fresh;
}

}  // namespace

// Every global of core moved away from its start, by the names the program uses, then the
// reset: each module is back as a program just started has it.
TEST(StateGlobals, TheResetPutsEveryGlobalOfCoreBackAtItsStart) {
  tqtest::TempPrefsFolder prefs;
  tqtest::MessageRecorder messages;
  TQL::ResetToStart();
  ModVars(InState(modVars::state));
  ModScores(InState(modScores::state));
  ModHTestVars(InState(modHTestVars::state));
  ModVars(kChangeAll);
  ModScores(kChangeAll);
  ModHTestVars(kChangeAll);
  const platform::Random changed = modVars::XX;
  EXPECT_FALSE(AtStart(modVars::state));
  EXPECT_FALSE(AtStart(modScores::state));
  EXPECT_FALSE(AtStart(modHTestVars::state));
  // The globals of core's other modules: the key maps' read mark, the file notices and
  // observer, the cadence hook, the game table.
  modVars::iCurrentPlayer = 0;
  modInputOutput::IOPrefs(false);
  ASSERT_TRUE(modInputOutput::KeyMapsRead());
  FileRules::ReportWriteFailure("TQLPrefs6");
  FileRules::ReportReadFailure("TQLPlayers");
  int written = 0;
  FileRules::SetWriteObserver([&](const std::string&) { ++written; });
  int stops = 0;
  modActions::SetStopMainNotes([&] { ++stops; });
  GameIds::detail::Register(GameIds::Frog, {[] {}, [] {}, [] { return false; }});
  ASSERT_EQ(messages.count(), 2u);

  TQL::ResetToStart();
  EXPECT_FALSE(modVars::XX == changed);  // made afresh
  EXPECT_TRUE(AtStart(modVars::state));
  EXPECT_TRUE(AtStart(modScores::state));
  EXPECT_TRUE(AtStart(modHTestVars::state));
  EXPECT_FALSE(modInputOutput::KeyMapsRead());
  FileRules::ReportWriteFailure("TQLPrefs6");  // told again, as in a new run
  FileRules::ReportReadFailure("TQLPlayers");
  EXPECT_EQ(messages.count(), 4u);
  modInputOutput::IOPrefs(true);
  EXPECT_EQ(written, 0);
  messages.Answer(platform::mb::Cancel);
  modActions::SwitchToGame(GameIds::Street, GameIds::Interval);
  EXPECT_EQ(stops, 0);
  EXPECT_FALSE(GameIds::IsRegistered(GameIds::Frog));
}
