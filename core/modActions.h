#pragma once
// Switching from one game window to another, and ending the program.

#include <functional>

#include "core/GameId.h"

namespace modActions {

// Stops the launcher's cadence notes, asks "Quit to <title>?" and on OK shows toGame; fromGame
// closes only once toGame's window is open, so a game that cannot show leaves fromGame as it was.
void SwitchToGame(GameId fromGame, GameId toGame);

// Asks "Abandon your current game?" when bAsk. On OK (or without asking) closes the game
// windows, then every other open window, each with its Close event, and has the program end
// through the quitter; returns true then. Returns false, with nothing closed, when the player
// declined. Either way it returns: after true the caller's own window is closed, so its handler
// must touch nothing of it.
bool QuitEverything(bool bAsk);

// The launcher fills in how its cadence notes are stopped (frmMain.StopMainNotes).
void SetStopMainNotes(std::function<void()> stop);

// How the program ends once the windows are closed: platform::QuitApplication unless set (an
// empty function puts that back). Tests put a recorder here.
void SetQuitter(std::function<void()> quit);

// The cadence stop and the quitter as at program start (neither set).
void ResetToStart();

}  // namespace modActions
