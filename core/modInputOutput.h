#pragma once
// Moving the shared globals to and from the data files. bSave True writes, False reads;
// a missing file is created and written from memory.

namespace modInputOutput {

void IOPrefs(bool bSave);
void IOPlayers(bool bSave);
void IOHarmonicScores(bool bSave);
void InitializeHBenches();
// bAll: all records (reading) or every record not yet in the file (writing).
void IOChordScores(bool bSave, bool bAll);
void IOPitchScores(bool bSave);
bool IOPitchStats(bool bSave);
void IOPlimmer(bool bSave);

// True when the last IOPrefs(False) took the key maps from a file of this version
// (or wrote a new file with the default keys); False after a version-mark mismatch.
bool KeyMapsRead();

}  // namespace modInputOutput
