#pragma once
// Shared set-up of the interval game's tests: a fresh preferences folder, the start-up run,
// virtual time, recorded message boxes, notes and web addresses, a scripted random number.

#include <gtest/gtest.h>

#include <deque>

#include "core/TQL.h"
#include "core/modScores.h"
#include "core/modVars.h"
#include "games/interval/frmHarmonicGame.h"
#include "launcher/frmMain.h"
#include "platform/audio/AudioSink.h"
#include "platform/base/Random.h"
#include "platform/ui/Ui.h"
#include "tests/support/base/MessageRecorder.h"
#include "tests/support/base/TempPrefsFolder.h"
#include "tests/support/ui/UiTest.h"

class IntervalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    modVars::ResetToStart();
    modScores::ResetToStart();
    TQL::Event_Open();
    modVars::bStarter = true;
    modVars::HarmonyPretestShown = true;  // no welcome unless a test asks for it
    frmHarmonicGame::Register();
    platform::SeedRnd(7);
  }
  void TearDown() override {
    tqtest::ResetUi();
    platform::SetRndSourceForTests({});
  }

  frmHarmonicGame& Game() { return platform::Implicit<frmHarmonicGame>::Get(); }

  // The random numbers RandInt draws from, given as the whole numbers wanted of (lo, hi) draws:
  // each entry is (value - lo) / (hi - lo + 1) + a little, so it rounds down to that value.
  void ScriptRandom(std::deque<double> numbers) {
    script_ = std::move(numbers);
    platform::SetRndSourceForTests([this] {
      if (script_.empty()) return 0.0;
      double r = script_.front();
      script_.pop_front();
      return r;
    });
  }
  static double Pick(int value, int lo, int hi) { return (value - lo + 0.5) / (hi - lo + 1); }
  std::size_t RandomLeft() const { return script_.size(); }

  tqtest::TempPrefsFolder prefs;
  tqtest::VirtualClock clock;
  tqtest::MessageRecorder messages;
  platform::RecordingSink sink;
  tqtest::URLRecorder urls;

 private:
  std::deque<double> script_;
};
