#pragma once
// The stream game's picture families, drawn by code on first use:
//
//   imgSpin{Up,Dn}                  29 x 28 give-up button (a white flag)
//   imgZap{Up,Dn}                   29 x 28 cancel and empty-box button (a cross)
//   imgSpk{Up,Dn}                   29 x 28 preview button (a speaker)
//   imgMinus{Up,Dn,Off}, imgPlus..  22 x 23 level arrows
//   imgChordStrike                  46 x 46 the cross over a chord switched off
//   imgPlim0a..imgPlim4b            54 x 52 the five vessels, two frames each (imgPlim2a is the
//                                   hand-drawn boat the others follow)
//   imgPlimCap                      54 x 52 a capsized vessel

#include <optional>
#include <string>

namespace stream::pictures {

std::optional<std::string> Picture(const std::string& name);
// Registers the families above with the picture layer (once).
void Register();

}  // namespace stream::pictures
