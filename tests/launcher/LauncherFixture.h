#pragma once
// Shared set-up of the launcher tests: a fresh preferences folder, virtual time, recorded
// message boxes and notes, the start-up run, and fake game windows.

#include <gtest/gtest.h>

#include <array>

#include "core/GameId.h"
#include "core/TQL.h"
#include "core/modActions.h"
#include "core/modVars.h"
#include "launcher/frmMain.h"
#include "platform/audio/AudioSink.h"
#include "platform/ui/Ui.h"
#include "tests/support/base/MessageRecorder.h"
#include "tests/support/base/TempPrefsFolder.h"
#include "tests/support/ui/UiTest.h"

// A stand-in game window: counts its Open and Close events and hides the launcher as a game does.
template <int N>
class FakeGame : public platform::Window {
 public:
  FakeGame() : Window(120, 80, platform::WindowKind::Document, "Fake game") {}
  void Event_Open() override {
    ++opens;
    if (frmMain* m = platform::Implicit<frmMain>::Peek()) m->Hide();
  }
  void Event_Close() override { ++closes; }
  static inline int opens = 0;
  static inline int closes = 0;

  static void Register() {
    opens = closes = 0;
    GameIds::Register(N, {[] { platform::Implicit<FakeGame<N>>::Get().Show(); },
                          [] {
                            if (auto* w = platform::Implicit<FakeGame<N>>::Peek()) w->Close();
                          },
                          [] { return platform::Implicit<FakeGame<N>>::Exists(); }});
  }
};

class LauncherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    modVars::ResetToStart();
    TQL::Event_Open();
    modVars::bStarter = true;
    modActions::SetQuitter([this] { ++quits; });
  }
  void TearDown() override {
    tqtest::ResetUi();
    for (GameId g = 0; g < GameIds::Count; ++g) GameIds::Unregister(g);
    modActions::SetQuitter({});
    frmMain::SetHarmonicKeySource({});
  }

  static void RegisterFakes() {
    FakeGame<0>::Register();
    FakeGame<1>::Register();
    FakeGame<2>::Register();
    FakeGame<3>::Register();
  }
  // Which fake game windows are open, by GameId.
  static std::array<bool, 4> OpenGames() {
    return {platform::Implicit<FakeGame<0>>::Exists(), platform::Implicit<FakeGame<1>>::Exists(),
            platform::Implicit<FakeGame<2>>::Exists(), platform::Implicit<FakeGame<3>>::Exists()};
  }
  static std::array<bool, 4> Only(int game) {
    std::array<bool, 4> a{};
    if (game >= 0) a[static_cast<std::size_t>(game)] = true;
    return a;
  }

  tqtest::TempPrefsFolder prefs;
  tqtest::VirtualClock clock;
  tqtest::MessageRecorder messages;
  platform::RecordingSink sink;
  int quits = 0;
};
