#pragma once
// The launcher tests: the game fixture with stand-in game windows in the game table.

#include <array>

#include "core/GameId.h"
#include "core/TQL.h"
#include "core/modActions.h"
#include "core/modVars.h"
#include "launcher/frmMain.h"
#include "tests/support/game/GameTest.h"

// A stand-in game window: counts its Open and Close events and hides the launcher as a game
// does. With refuseOpen its Open closes it again, as a game that cannot start.
template <int N>
class FakeGame : public platform::Window {
 public:
  FakeGame() : Window(120, 80, platform::WindowKind::Document, "Fake game") {}
  void Event_Open() override {
    ++opens;
    if (refuseOpen) {
      Close();
      return;
    }
    if (frmMain* m = platform::Implicit<frmMain>::Peek()) m->Hide();
  }
  void Event_Close() override { ++closes; }
  static inline int opens = 0;
  static inline int closes = 0;
  static inline bool refuseOpen = false;

  static void Register() {
    opens = closes = 0;
    refuseOpen = false;
    GameIds::Register<FakeGame<N>>(N);
  }
};

class LauncherTest : public tqtest::GameTest {
 protected:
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
};
