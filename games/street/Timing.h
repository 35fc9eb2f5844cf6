#pragma once
// Every period of the street game, named once.

#include "platform/base/Array.h"

namespace street::timing {

constexpr int kHandFlashMs = 500;  // one step of the walk sign's flashing hand (tmrHandFlash)
constexpr int kWalkFrameMs = 350;  // one frame of the chick's walk (tmrWalk)
// One tick of the tone sequencer (tmrStzPlayer) by speed: normal, slower, faster.
constexpr platform::Array<int, 3> kTickMs = {125, 200, 90};
constexpr int kBeatTicks = 2;  // one beat of every sound, in ticks (iOneBeat)

}  // namespace street::timing
