#pragma once
// The look shared by the statistics windows: the response categories' colours and captions,
// and the pictures only these windows use.

#include <array>
#include <string>

#include "platform/base/Color.h"

namespace chordstats::pictures {

// By response category 0 (exact match) .. 5 (no match).
inline constexpr std::array<platform::Color, 6> kCategoryColour = {
    platform::Color{0, 255, 0},   platform::Color{128, 0, 255}, platform::Color{255, 255, 0},
    platform::Color{255, 128, 0}, platform::Color{0, 128, 64},  platform::Color{255, 128, 255}};
inline constexpr std::array<const char*, 6> kCategoryCaption = {
    "Exact match", "Chroma only", "Height only", "Structure only", "Height+structure", "No match"};

// Registers the statistics arrows imgCArrow{Lt,Rt}{Off,Up,Dn}. Runs once.
void Register();

// The picture of chord tile i (0..74) as the frog game shows it.
std::string ChordTile(int chord);

}  // namespace chordstats::pictures
