#pragma once
// The application object: its Open event sets up the shared state and reads the files every
// game needs. It runs once, before any window opens.

class TQL {
 public:
  // Registers the file types (once), then runs the start-up steps in order.
  static void Event_Open();
};
