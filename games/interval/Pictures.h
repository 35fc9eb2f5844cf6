#pragma once
// The interval game's picture families: the start switch in its three states and the belts
// in their two frames. The one-off scene pieces are files in assets/.

#include <string>

namespace interval::pictures {

// imgSwitchOff, imgSwitchOn, imgSwitchAuto (94 x 88).
std::string Switch(const std::string& state);
// imgConveyor1..6: 1, 2 the loading belt (390 x 40), 3, 4 the main belt (215 x 40),
// 5, 6 the short belts (130 x 40); the even number is the second frame.
std::string Conveyor(int number);

// Registers both families with the picture layer (once).
void Register();

}  // namespace interval::pictures
