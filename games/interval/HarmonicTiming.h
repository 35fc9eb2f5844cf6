#pragma once
// Every period of the interval game's timers, named once. Scaled periods are multiplied by the
// animation-speed factor; the unscaled ones keep their value at every speed.

namespace HarmonicTiming {

// Base periods (ms) at animation speed 0.
constexpr int MoveLabel = 10;
constexpr int ReplaceLabel = 10;
constexpr int BounceBox = 30;
constexpr int DropBox = 30;
constexpr int SlideBox = 60;       // upper belts; the chord speed halves it when fast
constexpr int SlideMainBelt = 30;  // the main belt, after the answer
constexpr int TubeSpit = 30;
constexpr int TubeYank = 20;
constexpr int MainChord = 750;  // the first cadence chord before the claw lowers the box
constexpr int PlayInterval = 1000;
constexpr int MoveLoaded = 60;
constexpr int ClawReturn = 50;
constexpr int DumpTrash = 60;
constexpr int PunchOut = 30;
constexpr int PunchBack = 20;
constexpr int TrashPlop = 60;
constexpr int MoveCargo = 10;
constexpr int ReplaceCargo = 10;
constexpr int LoadCargo = 10;
constexpr int SpitLabel = 10;

// Layout periods of the three punch timers before the first speed change applies their base.
constexpr int PunchLayout = 1000;

// Unscaled (ms).
constexpr int CargoUndo = 10;
constexpr int ShutUp = 3000;       // the box's notes stop this long after it came to rest
constexpr int OneNoteDelay = 500;  // the last cadence chord holds before the slide
constexpr int BounceDelay = 500;   // after a repeated cadence, before the box sounds
constexpr int RepeatChord = 300;   // one chord of a repeated cadence

// Animation speed steps: -10 the fastest, 10 the slowest, 0 the layout speed.
constexpr int FastestSpeed = -10;
constexpr int SlowestSpeed = 10;
// The factor of the slowest step, which the step formula cannot give (it divides by zero
// there): one step beyond speed 9's factor of 2.
constexpr double SlowestFactor = 3.0;
// Fast chords play the slide and chord periods at this share of their scaled base.
constexpr double FastChordShare = 0.5;

// Animation steps, in pixels a tick with smooth animation (rough animation doubles them).
constexpr int ClawDrop = 6;     // the claw lowering a box
constexpr int ClawClimb = 4;    // the empty claw going back up
constexpr int TubeJerk = 5;     // the drop tube pushed down
constexpr int TubeClimb = 1;    // and pulled back
constexpr int BeltSlide = 10;   // a box along a belt
constexpr int TileReturn = 2;   // a used interval tile sliding home
constexpr int CargoReturn = 4;  // a picked cargo tile's copy sliding home
constexpr int CargoSink = 4;    // picks sinking into the box, or rising on an undo
constexpr int LabelDrop = 8;    // the label out of the tube
constexpr int StackShift = 10;  // the loaded stacks along the load belt
constexpr int BonusSlide = 10;  // the load bonus notice sliding in
constexpr int GloveOut = 10;    // the punch glove going out
constexpr int GloveBack = 5;    // and coming back
constexpr int GlovePush = 15;   // the punched box pushed right
constexpr int DumpSlide = 10;   // the reject pile sliding into the trash
constexpr int DumpFall = 5;     // and falling, faster each tick
constexpr int PlopFall = 5;     // boxes above a punched one dropping a place
// A flying tile covers this share of the remaining way each tick (smooth; rough halves it).
constexpr int FlightDivisor = 5;

}  // namespace HarmonicTiming
