#pragma once
// Every period of the stream game, named once.

namespace stream::timing {

constexpr int kNoteMs = 450;       // one tick of a chord at normal speed (tmrNote)
constexpr int kSpeedStepMs = 150;  // slow adds it to the tick, fast takes it off
constexpr int kLoseStepMs = 1000;  // one step of the loss replay (tmrLose)
constexpr int kTicksPerChord = 4;  // ticks 0..3 sound a chord; tick 4 closes a preview

// The tick at a speed index: 0 normal, 1 slow, 2 fast; anything else plays at normal speed.
constexpr int NoteMs(int speed) {
  return speed == 1 ? kNoteMs + kSpeedStepMs : speed == 2 ? kNoteMs - kSpeedStepMs : kNoteMs;
}

}  // namespace stream::timing
