#pragma once
// Game numbers, their titles, and the table through which the launcher and the game switch
// show and close the game windows. Core never includes a game: games/Registry.cpp fills in the
// table, one line a game, e.g.
//
//   GameIds::Register<frmFrundle>(GameIds::Frog);
//
// and the program and every test program call RegisterAllGames() (games/Registry.h) once.

#include <functional>
#include <string>

#include "platform/ui/Window.h"

using GameId = int;

namespace GameIds {

constexpr GameId Street = 0;    // frmStrazzo
constexpr GameId Interval = 1;  // frmHarmonicGame
constexpr GameId Frog = 2;      // frmFrundle
constexpr GameId Stream = 3;    // frmPlimmer
constexpr int Count = 4;

// The game's title as the switch question names it; "" outside 0..3.
std::string Title(GameId game);

namespace detail {
struct Entry {
  std::function<void()> show;    // shows it, creating it and running its Open when not open
  std::function<void()> close;   // closes it when open; its Close event runs
  std::function<bool()> isOpen;  // whether the window exists now
};
bool Register(GameId game, Entry entry);
}  // namespace detail

// Makes T's implicit instance the window of a game (replacing any earlier one); false for a
// number outside 0..3. Show, close and is-open all go through Implicit<T>, so "open" always
// means the instance exists and has not been closed.
template <class T>
bool Register(GameId game) {
  return detail::Register(game, {[] { platform::Implicit<T>::Get().Show(); },
                                 [] {
                                   if (T* w = platform::Implicit<T>::Peek()) w->Close();
                                 },
                                 [] { return platform::Implicit<T>::Exists(); }});
}
void Unregister(GameId game);
void UnregisterAll();
bool IsRegistered(GameId game);

// Shows the game's window; whether a window of the game is open afterwards (false, and nothing
// happens, when it has no entry or its Open closed it again).
bool Show(GameId game);
// Closes the game's window when it is open.
void Close(GameId game);
bool IsOpen(GameId game);

}  // namespace GameIds
