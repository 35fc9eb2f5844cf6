#pragma once
// The frog's course, named once: the hops of a game, the places the frog can be, and where it
// stands and how it moves on the screen.

#include <numeric>

#include "platform/base/Array.h"

namespace frog::course {

// Answered hops in a game, and in the Super Fly Challenge, whose pitch round comes halfway.
constexpr int kGameHops = 50;
constexpr int kChallengeHops = 100;
constexpr int kChallengePitchRoundHops = kChallengeHops / 2;  // hops still to go then

// Where the frog is (iFrogPosition): the start shore, the six pads counted from it, and the
// far shore beyond the last pad, from which the frog is put back on the start shore at once.
constexpr int kStartShore = -1;
constexpr int kFirstPad = 0;
constexpr int kLastPad = 5;
constexpr int kFarShore = 6;

// The frog on the screen: its left edge on the first pad facing the far shore, one hop's
// length from pad to pad, its top between hops, and how far it shifts when it turns round.
constexpr int kFirstPadLeft = 32;
constexpr int kPadPitch = 135;
constexpr int kStartShoreLeft = kFirstPadLeft - kPadPitch;  // outside the window
constexpr int kFrogTop = 146;
constexpr int kTurnShift = 36;

// A hop in frames 0 to 5: how far each frame carries the frog on and how far it lifts it.
constexpr int kHopFrames = 6;
constexpr platform::Array<int, kHopFrames> kHopStep = {0, 5, 10, 15, 50, 55};
constexpr platform::Array<int, kHopFrames> kHopLift = {0, 0, 10, 10, -10, -10};

static_assert(std::accumulate(kHopStep.begin(), kHopStep.end(), 0) == kPadPitch,
              "a hop carries the frog from one pad to the next");
static_assert(std::accumulate(kHopLift.begin(), kHopLift.end(), 0) == 0,
              "a hop ends at the height it started from");

}  // namespace frog::course
