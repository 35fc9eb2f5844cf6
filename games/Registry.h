#pragma once
// Puts every game window into the game table (core/GameId.h). The program calls it once at
// start-up, and so does every test program that reaches a game, so a switch to any game works
// wherever the games are linked.

void RegisterAllGames();
