#pragma once
// Every period of the frog game, named once.

namespace frog::timing {

constexpr int kChordMs = 3000;       // a chord sounds this long (tmrChords)
constexpr int kNextDelayMs = 1000;   // Auto Play's pause after a wrong answer (tmrNextDelay)
constexpr int kFrogFrameMs = 100;    // one frame of the frog's hop (tmrFrog)
constexpr int kFlashMs = 350;        // the glow's blink over chord tile 0 (tmrFlash)
constexpr int kPitchFrameMs = 100;   // one step of the pitch circle's drop or rise (tmrPitchRaise)
constexpr int kPitchToneMs = 3000;   // an entered pitch sounds this long (tmrPitches)
constexpr int kPitchPauseMs = 1000;  // the pause after a completed attempt (tmrPitchDelay)

}  // namespace frog::timing
