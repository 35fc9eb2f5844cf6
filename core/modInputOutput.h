#pragma once
// Moving the shared globals to and from the data files. bSave True writes, False reads.
// A load that finds no file creates it from memory, after the built-in defaults of that
// file where it has any; a save never resets what is in memory.

namespace modInputOutput {

void IOPrefs(bool bSave);
void IOPlayers(bool bSave);
void IOHarmonicScores(bool bSave);
void InitializeHBenches();
// bAll: all records (reading) or every record not yet in the file (writing).
// The frog data in memory follows the current player; another player's starts afresh.
void IOChordScores(bool bSave, bool bAll);
// Makes the memory that loading every record will need on another thread, while the player is
// asked whether to load them (megabytes for years of play, slow to make on first use); the
// next load of every record takes it. Drop gives it back when the player declines.
void PrepareChordRecords();
void DropPreparedChordRecords();
void IOPitchScores(bool bSave);
bool IOPitchStats(bool bSave);
void IOPlimmer(bool bSave);

// True when the last IOPrefs(False) took the key maps from a file of this version
// (or wrote a new file with the default keys); False after a version-mark mismatch, and
// when the file ends before its key maps (the defaults then fill them).
bool KeyMapsRead();

// Puts this module's own globals back to their values at program start.
void ResetToStart();

}  // namespace modInputOutput
