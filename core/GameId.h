#pragma once
// Game numbers, their titles, and the table through which the game windows are shown and
// closed. Core never includes a game: each game window fills in its own entry, e.g. in its .cpp
//
//   static const bool registered = GameIds::Register(GameIds::Frog, {
//       [] { frmFrundle::Show(); }, [] { frmFrundle::CloseIfOpen(); },
//       [] { return frmFrundle::IsOpen(); }});
//
// (the program links every game object, so such a registration always runs).

#include <functional>
#include <string>

using GameId = int;

namespace GameIds {

constexpr GameId Street = 0;    // frmStrazzo
constexpr GameId Interval = 1;  // frmHarmonicGame
constexpr GameId Frog = 2;      // frmFrundle
constexpr GameId Stream = 3;    // frmPlimmer
constexpr int Count = 4;

// The game's title as the switch question names it; "" outside 0..3.
std::string Title(GameId game);

struct Window {
  std::function<void()> show;    // shows it, creating it and running its Open when not open
  std::function<void()> close;   // closes it when open; its Close event runs
  std::function<bool()> isOpen;  // whether the window exists now
};

// Fills in (or replaces) the entry of a game; false for a number outside 0..3.
bool Register(GameId game, Window window);
void Unregister(GameId game);
bool IsRegistered(GameId game);

// Shows the game's window; whether a window of the game is open afterwards (false, and nothing
// happens, when it has no entry).
bool Show(GameId game);
// Closes the game's window when it is open.
void Close(GameId game);
bool IsOpen(GameId game);

}  // namespace GameIds
