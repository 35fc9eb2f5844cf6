#pragma once
// Every period of the interval game's timers, named once. Scaled periods are multiplied by the
// animation-speed factor; the unscaled ones keep their value at every speed.

namespace interval::timing {

// Base periods (ms) at animation speed 0.
constexpr int kMoveLabelMs = 10;
constexpr int kReplaceLabelMs = 10;
constexpr int kBounceBoxMs = 30;
constexpr int kDropBoxMs = 30;
constexpr int kSlideBoxMs = 60;       // upper belts; the chord speed halves it when fast
constexpr int kSlideMainBeltMs = 30;  // the main belt, after the answer
constexpr int kTubeSpitMs = 30;
constexpr int kTubeYankMs = 20;
constexpr int kMainChordMs = 750;  // the first cadence chord before the claw lowers the box
constexpr int kPlayIntervalMs = 1000;
constexpr int kMoveLoadedMs = 60;
constexpr int kClawReturnMs = 50;
constexpr int kDumpTrashMs = 60;
constexpr int kPunchOutMs = 30;
constexpr int kPunchBackMs = 20;
constexpr int kTrashPlopMs = 60;
constexpr int kMoveCargoMs = 10;
constexpr int kReplaceCargoMs = 10;
constexpr int kLoadCargoMs = 10;
constexpr int kSpitLabelMs = 10;

// Layout periods of the three punch timers before the first speed change applies their base.
constexpr int kPunchLayoutMs = 1000;

// Unscaled (ms).
constexpr int kCargoUndoMs = 10;
constexpr int kShutUpMs = 3000;       // the box's notes stop this long after it came to rest
constexpr int kOneNoteDelayMs = 500;  // the last cadence chord holds before the slide
constexpr int kBounceDelayMs = 500;   // after a repeated cadence, before the box sounds
constexpr int kRepeatChordMs = 300;   // one chord of a repeated cadence

// Animation speed steps: -10 the fastest, 10 the slowest, 0 the layout speed.
constexpr int kFastestSpeed = -10;
constexpr int kSlowestSpeed = 10;
// The factor of the slowest step, which the step formula cannot give (it divides by zero
// there): one step beyond speed 9's factor of 2.
constexpr double kSlowestFactor = 3.0;
// Fast chords play the slide and chord periods at this share of their scaled base.
constexpr double kFastChordShare = 0.5;

// Animation steps, in pixels a tick with smooth animation (rough animation doubles them).
constexpr int kClawDrop = 6;     // the claw lowering a box
constexpr int kClawClimb = 4;    // the empty claw going back up
constexpr int kTubeJerk = 5;     // the drop tube pushed down
constexpr int kTubeClimb = 1;    // and pulled back
constexpr int kBeltSlide = 10;   // a box along a belt
constexpr int kTileReturn = 2;   // a used interval tile sliding home
constexpr int kCargoReturn = 4;  // a picked cargo tile's copy sliding home
constexpr int kCargoSink = 4;    // picks sinking into the box, or rising on an undo
constexpr int kLabelDrop = 8;    // the label out of the tube
constexpr int kStackShift = 10;  // the loaded stacks along the load belt
constexpr int kBonusSlide = 10;  // the load bonus notice sliding in
constexpr int kGloveOut = 10;    // the punch glove going out
constexpr int kGloveBack = 5;    // and coming back
constexpr int kGlovePush = 15;   // the punched box pushed right
constexpr int kDumpSlide = 10;   // the reject pile sliding into the trash
constexpr int kDumpFall = 5;     // and falling, faster each tick
constexpr int kPlopFall = 5;     // boxes above a punched one dropping a place
// A flying tile covers this share of the remaining way each tick (smooth; rough halves it).
constexpr int kFlightDivisor = 5;

}  // namespace interval::timing
