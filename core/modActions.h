#pragma once
// Switching from one game window to another, and ending the program.

#include <functional>

#include "core/GameId.h"

namespace modActions {

// Stops the launcher's cadence notes, asks "Quit to <title>?" and on OK shows toGame, then
// closes fromGame.
void SwitchToGame(GameId fromGame, GameId toGame);

// Asks "Abandon your current game?" when bAsk; then closes every game window and ends the
// program. Returns only when the player declined.
void QuitEverything(bool bAsk);

// The launcher fills in how its cadence notes are stopped (frmMain.StopMainNotes).
void SetStopMainNotes(std::function<void()> stop);

// How the program ends once the game windows are closed; the platform's quit by default.
// Tests put a recorder here.
void SetQuitter(std::function<void()> quit);

}  // namespace modActions
