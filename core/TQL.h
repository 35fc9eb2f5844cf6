#pragma once
// The application object: its Open event sets up the shared state and reads the files every
// game needs. It runs once, before any window opens.

class TQL {
 public:
  // Registers the file types (once), then runs the start-up steps in order.
  static void Event_Open();
  // Puts every global of core back to its value at program start, before Event_Open: the
  // module globals (modVars, modScores, modHTestVars), the key maps' read mark, the file
  // notices and observer, the cadence and quit hooks, and the game table emptied.
  static void ResetToStart();
};
