/*
 * Supplies the built-in chord and instrument tables and copies the default key bindings into
 * modVars. The tables are constant and are read by index, so an entry's position is its identity:
 * chord k has its text here, its key in the same place of the key string, and its working data in
 * row k of the modVars chord arrays. MakeChordKeys is the one function here that changes state; it
 * writes both key maps in full and reads nothing back from them. A change to the order or number
 * of chords therefore has to be made in the texts and the keys together.
 */
#include "core/modLists.h"

#include "core/modVars.h"
#include "platform/base/Array.h"

namespace modLists {

// Each entry is a voicing, not just a chord name: the octave digits fix the inversion, so C major
// appears as "C4,E4,G4", "E4,G4,C5" and "G4,C5,E5" under three indexes. An entry has three or four
// notes, and four is the limit because a KordTones row holds four values. Spelling is part of the
// entry too: "F#4,A#4,C#5" and "Gb4,Bb4,Db5" sound alike, since NoteNumberFromLetter gives 66 for
// both F#4 and Gb4, yet they are separate chords with separate keys. Inserting a chord in the
// middle shifts the index, and so the key, of every chord after it.
const platform::Array<const char*, Counts::kChords> sChordTexts = {
    // C, F and G major triads
    "C4,E4,G4", "C4,F4,A4", "B3,D4,G4", "A3,C4,F4", "D4,G4,B4", "E4,G4,C5", "F4,A4,C5", "G4,B4,D5",
    "G4,C5,E5",
    // G dominant seventh
    "G4,B4,D5,F5", "B3,D4,F4,G4", "D4,F4,G4,B4", "F4,G4,B4,D5",
    // A minor, B diminished, D minor, E minor
    "A3,C4,E4", "C4,E4,A4", "E4,A4,C5", "B3,D4,F4", "D4,F4,B4", "F4,B4,D5", "D4,F4,A4", "F4,A4,D5",
    "A3,D4,F4", "E4,G4,B4", "G4,B4,E5", "B3,E4,G4",
    // C maj7, D m7, E m7, F maj7, B half-diminished
    "C4,E4,G4,B4", "E4,G4,B4,C5", "G4,B4,C5,E5", "B3,C4,E4,G4", "D4,F4,A4,C5", "F4,A4,C5,D5",
    "A3,C4,D4,F4", "C4,D4,F4,A4", "E4,G4,B4,D5", "G4,B4,D5,E5", "B3,D4,E4,G4", "D4,E4,G4,B4",
    "F4,A4,C5,E5", "A4,C5,E5,F5", "C4,E4,F4,A4", "E4,F4,A4,C5", "B3,D4,F4,A4", "D4,F4,A4,B4",
    "F4,A4,B4,D5", "A4,B4,D5,F5",
    // Major triads on A, D, E, Bb, Ab, Db, Eb, B, F# and Gb
    "A3,C#4,E4", "C#4,E4,A4", "E4,A4,C#5", "D4,F#4,A4", "F#4,A4,D5", "A3,D4,F#4", "E4,G#4,B4",
    "G#4,B4,E5", "B3,E4,G#4", "Bb3,D4,F4", "D4,F4,Bb4", "F4,Bb4,D5", "Ab3,C4,Eb4", "C4,Eb4,Ab4",
    "Eb4,Ab4,C5", "Db4,F4,Ab4", "F4,Ab4,Db5", "Ab3,Db4,F4", "Eb4,G4,Bb4", "G4,Bb4,Eb5",
    "Bb3,Eb4,G4", "B3,D#4,F#4", "D#4,F#4,B4", "F#4,B4,D#5", "F#4,A#4,C#5", "A#4,C#4,F#5",
    "C#4,F#4,A#4", "Gb4,Bb4,Db5", "Bb3,Db4,Gb4", "Db4,Gb4,Bb4"};

// The order follows the General MIDI program list, so the index equals the zero-based program
// number: "Violin" is at index 40 and is instrument 41. The wording may change freely, but the
// positions may not. RefreshRandInst relies on them by number when it forces indexes 0 and 24,
// which are "Piano (Grand)" and "Guitar", into the random set. The list stops at "Pan Flute",
// index 75, so later General MIDI programs have no name here.
const platform::Array<const char*, Counts::kInstruments> sInstrumentNames = {"Piano (Grand)",
                                                                             "Piano (Bright)",
                                                                             "Piano (Electric)",
                                                                             "Piano (Honky-Tonk)",
                                                                             "Piano (Rhodes)",
                                                                             "Piano (Chorused)",
                                                                             "Harpsichord",
                                                                             "Clavinet",
                                                                             "Celesta",
                                                                             "Glockenspiel",
                                                                             "Music Box",
                                                                             "Vibraphone",
                                                                             "Marimba",
                                                                             "Xylophone",
                                                                             "Tubular Bells",
                                                                             "Dulcimer",
                                                                             "Organ",
                                                                             "Organ (Percussive)",
                                                                             "Organ (Rock)",
                                                                             "Organ (Church)",
                                                                             "Organ (Reed)",
                                                                             "Accordion",
                                                                             "Harmonica",
                                                                             "Accordion (Tango)",
                                                                             "Guitar",
                                                                             "Guitar (Steel)",
                                                                             "Guitar (Jazz)",
                                                                             "Guitar (Electric)",
                                                                             "Guitar (Muted)",
                                                                             "Guitar (Overdriven)",
                                                                             "Guitar (Distorted)",
                                                                             "Guitar Harmonics",
                                                                             "Bass",
                                                                             "Bass (Electric)",
                                                                             "Bass (Picked)",
                                                                             "Bass (Fretless)",
                                                                             "Slap Bass 1",
                                                                             "Slap Bass 2",
                                                                             "Synth Bass 1",
                                                                             "Synth Bass 2",
                                                                             "Violin",
                                                                             "Viola",
                                                                             "Cello",
                                                                             "Contrabass",
                                                                             "Strings (Tremolo)",
                                                                             "Strings (Pizzicato)",
                                                                             "Harp",
                                                                             "Timpani",
                                                                             "String Ensemble 1",
                                                                             "String Ensemble 2",
                                                                             "Synth Strings 1",
                                                                             "Synth Strings 2",
                                                                             "Choir (Aah)",
                                                                             "Choir (Ooh)",
                                                                             "Synvox",
                                                                             "Orchestra Hit",
                                                                             "Trumpet",
                                                                             "Trombone",
                                                                             "Tuba",
                                                                             "Trumpet (Muted)",
                                                                             "French Horn",
                                                                             "Brass Section",
                                                                             "Synth Brass 1",
                                                                             "Synth Brass 2",
                                                                             "Sax (Soprano)",
                                                                             "Sax (Alto)",
                                                                             "Sax (Tenor)",
                                                                             "Sax (Baritone)",
                                                                             "Oboe",
                                                                             "English Horn",
                                                                             "Bassoon",
                                                                             "Clarinet",
                                                                             "Piccolo",
                                                                             "Flute",
                                                                             "Recorder",
                                                                             "Pan Flute"};

namespace {

// Entry i becomes the default key for pitch index i, so the order carries the meaning. The first
// entry is a real space character, the space bar, and not a blank placeholder. The twelve entries
// must differ from one another, or one key would stand for two pitches. They may overlap the chord
// keys, which are kept in a separate map: the space also serves as the key of chord 74.
constexpr platform::Array<const char*, 12> kPitchKeys = {" ", "U", "J", "I", "K", "L",
                                                         "O", ";", "E", "D", "R", "F"};

// One key per chord index, in chord order.
constexpr const char kChordKeys[] =
    "qweasdzxc"               // 0..8
    "rtfg"                    // 9..12
    "`12345~!@#$%"            // 13..24
    "op[]OP{}67890-^&*()_"    // 25..44
    "yuihjknm,"               // 45..53
    "QWEASDZXCYUIHJKNM<vb ";  // 54..74
// The adjacent literals join into one string with a single terminating zero, which sizeof counts,
// hence the + 1. The groups above hold 9 + 4 + 12 + 20 + 9 + 21 = 75 keys, and 76 bytes with the
// terminator. Without this check a string one key short would give the last chord the zero byte as
// its key, and a shorter one would be read past its end. Only the length is checked: a duplicated
// or misplaced key still compiles.
static_assert(sizeof(kChordKeys) == Counts::kChords + 1);

}  // namespace

// Every entry of both maps is replaced, so any keys chosen earlier are lost, and calling it twice
// gives the same result as calling it once. A caller that restores saved keys has to do so after
// this call.
void MakeChordKeys() {
  // The bound is inclusive, matching the (0..11) range of the map; each assignment copies the text
  // into the string held by modVars.
  for (int i = 0; i <= 11; ++i) modVars::sPitchKeys[i] = kPitchKeys[i];
  // The count-and-character constructor turns one char into a one-character string; a pointer into
  // the key string would instead take everything up to its end. Index 0 gives "q", index 54 gives
  // "Q" and index 74 gives " ".
  for (int i = 0; i <= Counts::kLastChord; ++i)
    modVars::sChordKeys[i] = std::string(1, kChordKeys[i]);
}

}  // namespace modLists
