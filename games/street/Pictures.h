#pragma once
// The street game's picture families, drawn by code on first use:
//
//   imgEgg00..11{Up,Dn}, imgEgg13{Up,Dn}, imgEggOff, imgEggOffDn   40 x 60 eggs by pitch colour
//   imgBlue1..5{Lit,Unlit}, imgPurp0..9{Lit,Unlit}                  22 x 24 egg number tags
//   imgGn0..9 (imgGn1 11 wide), imgThs0..3, imgStz0..11, imgStz13   street-sign pieces
//   imgChik0..5 (imgChik4 the launcher's hand-drawn chick)         58 x 67 chicks
//   imgChikWalk0..3, imgChikWalkBak0..3                             81 x 70 walk frames
//   imgButGo{Up,Dn} 62 x 60, imgWalkSign0..1 47 x 70, imgBrush{Off,Up,Dn} 44 x 70,
//   imgArrow{Left,Right}Y{Up,Dn,Off} 42 x 26

#include <optional>
#include <string>

namespace street::pictures {

// The egg colour of each pitch class, and of the uncoloured egg (12).
std::string EggColor(int p);
// The name of pitch class p's egg picture, `state` "Up" or "Dn": "imgEgg07Up".
std::string EggName(int p, const char* state);
std::optional<std::string> Picture(const std::string& name);
// Registers the families above with the picture layer (once).
void Register();

}  // namespace street::pictures
