#pragma once
// Picture families drawn by code: one template per family, the SVG text made on first use.
//
//   imgChordPitchBig{,Lit,Off}00..11   58 x 58 pitch pictures (plain, lit, off): a doughnut for
//                                      C ... a teapot for B, the note name in the corner
//   imgChordPitch{,Lit,Off,Dk}00..11   38 x 38 the same pictures; imgChordPitch12 the blank note
//   imgChord101..imgChord706           46 x 46 chord tiles, by family digit and number
//   imgTileGlow0..10                   46 x 46 glow over a chord tile, by shape class
//   imgInt00..11{,off,x,xoff}          32 x 32 interval tiles and cargo tiles
//   imgCheck{Up,Dn,Off}, imgButtonGreen{Up,Dn}, imgButtonRed{Up,Dn},
//   imgArrowPushLeft{Up,Dk}, imgArrowPushRight{Up,Dk}, imgButtonMultiPlayer{Up,Dn}
//   imgNoteBut{Up,Dn,Off}              58 x 58 the frog game's Next button, the stream game's
//                                      Play button (RegisterNextButton)

#include <optional>
#include <string>
#include <vector>

namespace PictureFamilies {

enum class PitchLook { Plain, Lit, Off, Dark };

// size 58 or 38; pitch 0..11 its picture, 12 the blank note.
std::string PitchTile(int pitch, PitchLook look, int size);
// The picture of pitch class 0..11 on its tile; size 58 or 38.
std::string PitchPicture(int pitch, PitchLook look, int size);
// chord index 0..74 and its spelled notes ("C4,E4,G4").
std::string ChordTile(int chord, const std::string& spelled);
std::string TileGlow(int glow);
// tile i names i + 1 semitones (11 the octave); cargo tiles name the degree above the key.
std::string IntervalTile(int index, bool cargo, bool off);

// The SVG text of a family picture by name, or nothing when the name is no family member.
std::optional<std::string> Picture(const std::string& name);

// Chord index of a chord tile name ("imgChord203" -> 10), or -1.
int ChordIndexOfTile(const std::string& name);
// The chord tile name of chord index 0..74 ("imgChord101" for 0).
std::string ChordTileName(int chord);

// Registers every family above with the picture layer.
void Register();

// Registers a game's own family once: the names it makes and the template that makes each.
void RegisterOnce(const std::string& family, std::vector<std::string> (*names)(),
                  std::optional<std::string> (*picture)(const std::string&));

// The look of the frog game's buttons: a rounded body of w x h (corner radius rx) in colour,
// darker pressed and grey when off, with a glyph drawn over it.
enum class ButtonLook { Up, Down, Off };
std::string RaisedButton(int w, int h, double rx, const std::string& colour, ButtonLook look,
                         const std::string& glyph);

// Registers the Next button imgNoteBut{Up,Dn,Off} once; the games that show it call it.
void RegisterNextButton();

}  // namespace PictureFamilies
