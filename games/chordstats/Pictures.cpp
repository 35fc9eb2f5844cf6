/*
 * Adds the statistics arrows to the picture registry and maps chord numbers to tile picture names.
 * The arrows are not drawn here: each name is translated to that of a push arrow, whose picture
 * PictureFamilies supplies.
 */
#include "games/chordstats/Pictures.h"

#include <algorithm>
#include <vector>

#include "core/Counts.h"
#include "core/PictureFamilies.h"
#include "platform/ui/Picture.h"

namespace chordstats::pictures {

namespace {

// The statistics arrows are the push arrows of the other windows, with a pressed state.
std::string ArrowSvg(const std::string& name) {
  const std::string rest = name.substr(std::string("imgCArrow").size());  // "LtUp" ...
  // "imgCArrowLtUp" leaves "LtUp" and becomes "imgArrowPushLeftUp"; if no such picture is found,
  // the result is an empty string.
  const std::string base = rest.rfind("Lt", 0) == 0 ? "imgArrowPushLeft" : "imgArrowPushRight";
  return PictureFamilies::Picture(base + rest.substr(2)).value_or(std::string());
}

}  // namespace

void Register() {
  PictureFamilies::Register();
  PictureFamilies::RegisterOnce(
      "statistics arrows",
      [] {
        std::vector<std::string> arrows;
        for (const char* side : {"Lt", "Rt"})
          for (const char* state : {"Off", "Up", "Dn"})
            arrows.push_back(std::string("imgCArrow") + side + state);
        return arrows;
      },
      [](const std::string& name) -> std::optional<std::string> { return ArrowSvg(name); });
}

std::string ChordTile(int chord) {
  // A chord out of range gets the nearest end tile, so -1 shows tile 0.
  return PictureFamilies::ChordTileName(std::clamp(chord, 0, Counts::kLastChord));
}

}  // namespace chordstats::pictures
