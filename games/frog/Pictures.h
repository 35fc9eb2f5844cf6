#pragma once
// The frog game's picture families, drawn by code on first use:
//
//   imgFroga0..5, imgFrog1..5            84 x 60 hop frames facing right / left (imgFrog0 is
//                                        the hand-drawn sitting frog the others follow)
//   imgPadRotate00..09                   55 x 27 lily pads, the leaf turned a tenth each
//   imgCArrow{Lt,Rt}{Up,Dn,Off}          41 x 25 starting-distance arrows
//   imgBigBug{Up,Dn}                     77 x 82 the big bug
//
// The Next button imgNoteBut{Up,Dn,Off} is core's (PictureFamilies::RegisterNextButton).

#include <optional>
#include <string>

namespace frog::pictures {

std::optional<std::string> Picture(const std::string& name);
// Registers the families above with the picture layer (once).
void Register();

}  // namespace frog::pictures
