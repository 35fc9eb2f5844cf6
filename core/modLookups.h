#pragma once
// Music vocabulary, the chord table, the stream game's chord ladder, random and hit-test helpers.

#include <string>

namespace modLookups {

// Random whole number lo..hi inclusive, drawn from the program-wide random number.
int RandInt(int lo, int hi);
// Components of the background colour: 1 red, 2 green, 3 blue; 0 for anything else.
int BaqColor(int n);
// True when a release at (x, y) lies inside a control of that size; row and column 0 are outside.
bool CheckMouseUp(int height, int width, int x, int y);
// The program's text equality, with which typed keys are compared: letter case is ignored.
bool TextEquals(const std::string& a, const std::string& b);

// "C4" -> 60, "Bb3" -> 58, "F#5" -> 78.
int NoteNumberFromLetter(const std::string& name);
// Pitch-class name of a note number: 61 -> "C# / Db".
std::string NoteNameFromNumber(int n);
// Label of the degree n semitones above the key (0..11): solfege, short name or interval name.
std::string DegreeLabel(int n, bool bSolfege, bool bShort);

// Fills modVars::sInstrumentList with the 76 General-MIDI names.
void PopulateInstrumentList();
// Forces piano and guitar into modVars::bInstrumentRandom and rebuilds modVars::iRandomInstruments.
void RefreshRandInst();

// Rebuilds modVars::KordTones from the chord texts, then calls MakeChordProps.
void MakeChords();
// Fills modVars::KordProperties (chroma, height, structure, glow) from modVars::KordTones.
void MakeChordProps();

// Stream-game ladder; the chord table must be built.
int PlimChordPerms(int k);       // note orders of chord k: 6 or 24
int PlimChordFinalLevel(int k);  // last level at which chord k is the newest
int PlimChordCount(int level);   // newest chord in play at that level, 0..74

}  // namespace modLookups
