// The target egg's sound: the player's melody file for the pitch class when the preferences
// name one, else the pitch class's built-in melody on the tone sequencer.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/modVars.h"
#include "games/street/frmStrazzo.h"
#include "platform/base/Array.h"
#include "platform/base/Files.h"
#include "platform/base/MessageBox.h"

namespace {

// Marks "no melody file" in the shared preferences list. The window's own fTriggers uses an empty
// string for the same thing.
constexpr const char* kNoFile = "XXXXX";
// Every melody row gets this same value in its fourth field, so the tables below need not carry
// it.
constexpr int kVelocity = 100;

// offset from the target, onset tick, duration in ticks; each melody closed by its end row
struct Row {
  // The end row has offset -1000 and duration 0, and its onset is the tick at which the last notes
  // stop: the first melody's final notes start at 24, last 8 ticks, and its end row says 32.
  int offset, onset, duration;
};

// Rows are grouped by voice, not sorted by onset, so a later row may start earlier than the one
// before it. A melody may have at most 37 rows, end row included, which is the length of a
// ToneList. Melodies 3, 5 and 9 already fill it exactly, so adding a note to one of them would
// push its end row out.
const platform::Array<std::vector<Row>, 12> kMelodies = {{{
    {{0, 0, 8},   {-12, 0, 2}, {-5, 2, 2}, {-8, 4, 2},  {-5, 6, 2},  {4, 8, 4},    {-12, 8, 2},
     {-5, 10, 2}, {-8, 12, 2}, {7, 12, 4}, {-5, 14, 2}, {-1, 16, 6}, {-10, 16, 2}, {-5, 18, 2},
     {-7, 20, 2}, {-5, 22, 2}, {0, 22, 1}, {2, 23, 1},  {0, 24, 8},  {-12, 24, 8}, {-1000, 32, 0}},
    {{0, 0, 2},   {4, 2, 2},   {7, 4, 2},    {8, 6, 4},   {7, 10, 2},    {4, 12, 2},
     {0, 14, 4},  {2, 18, 2},  {4, 20, 2},   {0, 22, 4},  {-12, 0, 4},   {-16, 4, 4},
     {-13, 8, 4}, {-9, 12, 4}, {-12, 16, 4}, {-5, 20, 2}, {-12, 22, 4},  {-5, 0, 4},
     {-4, 8, 4},  {-8, 16, 4}, {-5, 12, 4},  {-7, 20, 2}, {-1000, 26, 0}},
    {{0, 0, 4},
     {-12, 0, 8},
     {-15, 0, 8},
     {-19, 0, 8},
     {-7, 4, 2},
     {-5, 6, 2},
     {-3, 8, 2},
     {-17, 8, 4},
     {-2, 10, 2},
     {0, 12, 4},
     {-15, 12, 12},
     {-7, 16, 4},
     {-7, 20, 4},
     {-1000, 24, 0}},
    {{0, 0, 1},     {3, 1, 1},   {7, 2, 1},    {12, 3, 1},   {15, 4, 1},   {17, 5, 1},
     {15, 6, 1},    {12, 7, 1},  {7, 8, 1},    {3, 9, 1},    {0, 10, 1},   {-5, 11, 1},
     {-2, 12, 1},   {2, 13, 1},  {5, 14, 1},   {10, 15, 1},  {14, 16, 1},  {17, 17, 1},
     {14, 18, 1},   {10, 19, 1}, {5, 20, 1},   {2, 21, 1},   {-2, 22, 1},  {-9, 23, 1},
     {-5, 24, 1},   {0, 25, 1},  {3, 26, 1},   {7, 27, 1},   {12, 28, 1},  {0, 29, 7},
     {-12, 0, 6},   {-29, 6, 6}, {-24, 12, 6}, {-17, 18, 6}, {-22, 24, 6}, {-29, 30, 6},
     {-1000, 36, 0}},
    {{0, 0, 4},  {-5, 0, 4}, {-8, 0, 4},  {-12, 0, 4},  {-24, 0, 4},  {2, 4, 2},     {4, 6, 2},
     {5, 8, 4},  {-3, 8, 4}, {-7, 8, 4},  {-10, 8, 4},  {-19, 8, 4},  {7, 12, 2},    {10, 14, 2},
     {7, 16, 2}, {0, 18, 5}, {-8, 18, 5}, {-12, 18, 5}, {-24, 18, 5}, {-1000, 23, 0}},
    {{0, 0, 4},     {2, 4, 2},    {4, 6, 2},    {5, 8, 4},    {7, 12, 4},   {5, 16, 2},
     {4, 18, 2},    {2, 20, 4},   {0, 24, 4},   {-1, 28, 2},  {0, 30, 2},   {2, 32, 4},
     {4, 36, 4},    {2, 40, 2},   {0, 42, 8},   {-12, 0, 4},  {-19, 4, 4},  {-12, 8, 4},
     {-17, 12, 4},  {-14, 16, 4}, {-17, 20, 4}, {-12, 24, 4}, {-19, 28, 4}, {-12, 32, 4},
     {-17, 36, 4},  {-14, 40, 4}, {-12, 44, 6}, {-5, 0, 8},   {-3, 8, 8},   {-5, 16, 8},
     {-7, 24, 8},   {-5, 32, 8},  {-8, 40, 10}, {-1, 20, 4},  {-4, 28, 4},  {-3, 44, 6},
     {-1000, 50, 0}},
    {{0, 0, 1},   {4, 1, 1},  {7, 2, 1},   {12, 3, 3},    {7, 6, 1},   {12, 7, 1},
     {7, 8, 1},   {4, 9, 1},  {0, 10, 1},  {4, 11, 1},    {7, 12, 1},  {0, 13, 4},
     {-12, 0, 3}, {-5, 3, 3}, {-8, 6, 3},  {-12, 9, 3},   {-5, 12, 1}, {-12, 13, 4},
     {-8, 0, 3},  {-1, 6, 3}, {-5, 13, 4}, {-1000, 17, 0}},
    {{0, 0, 1},
     {0, 1, 1},
     {0, 2, 1},
     {-4, 3, 8},
     {-2, 11, 1},
     {-2, 12, 1},
     {-2, 13, 1},
     {-5, 14, 8},
     {-24, 0, 1},
     {-24, 1, 1},
     {-24, 2, 1},
     {-28, 3, 8},
     {-26, 11, 1},
     {-26, 12, 1},
     {-26, 13, 1},
     {-29, 14, 8},
     {-1000, 22, 0}},
    {{0, 0, 4},    {-1, 4, 2},   {-3, 6, 2},   {-5, 8, 4},    {-3, 12, 4},  {0, 16, 4},
     {3, 20, 4},   {8, 24, 6},   {7, 30, 2},   {3, 32, 4},    {5, 36, 4},   {3, 40, 4},
     {0, 44, 8},   {-24, 0, 8},  {-31, 8, 8},  {-27, 16, 8},  {-24, 24, 8}, {-29, 32, 8},
     {-31, 40, 4}, {-24, 44, 8}, {-12, 0, 4},  {-9, 4, 4},    {-12, 8, 4},  {-7, 12, 4},
     {-9, 16, 4},  {-5, 20, 4},  {-12, 24, 4}, {-4, 28, 4},   {-9, 32, 4},  {-7, 36, 4},
     {-12, 40, 4}, {-5, 44, 8},  {-12, 48, 4}, {-1000, 52, 0}},
    {{0, 0, 2},     {-2, 2, 2},   {-3, 4, 2},   {-5, 6, 2},   {-7, 8, 2},   {-8, 10, 2},
     {-10, 12, 2},  {-12, 14, 2}, {-10, 16, 2}, {-8, 18, 2},  {-7, 20, 2},  {-5, 22, 2},
     {-3, 24, 2},   {-2, 26, 2},  {0, 28, 4},   {-24, 0, 4},  {-31, 4, 4},  {-29, 8, 4},
     {-27, 12, 4},  {-24, 16, 4}, {-26, 20, 4}, {-19, 24, 4}, {-24, 28, 4}, {-12, 0, 4},
     {-17, 4, 4},   {-15, 8, 4},  {-19, 12, 4}, {-17, 16, 4}, {-14, 20, 4}, {-15, 24, 4},
     {-12, 28, 4},  {-20, 0, 4},  {-22, 8, 4},  {-20, 16, 4}, {-22, 24, 4}, {-16, 28, 4},
     {-1000, 32, 0}},
    {{0, 0, 1},    {2, 1, 1},    {4, 2, 1},    {5, 3, 1},    {7, 4, 1},    {9, 5, 1},
     {11, 6, 1},   {12, 7, 1},   {11, 8, 1},   {9, 9, 1},    {7, 10, 1},   {5, 11, 1},
     {4, 12, 1},   {2, 13, 1},   {0, 14, 1},   {-1, 15, 1},  {0, 16, 1},   {4, 17, 1},
     {7, 18, 1},   {12, 19, 1},  {7, 20, 1},   {4, 21, 1},   {0, 22, 1},   {0, 23, 1},
     {-12, 0, 2},  {-24, 2, 2},  {-17, 4, 2},  {-12, 6, 2},  {-20, 8, 2},  {-13, 10, 2},
     {-24, 12, 2}, {-17, 14, 2}, {-12, 16, 4}, {-20, 20, 2}, {-24, 22, 2}, {-1000, 24, 0}},
    {{-8, 6, 3},   {-4, 6, 3},   {-7, 9, 3},    {-3, 9, 3},  {-8, 12, 3},  {-5, 12, 3},
     {-9, 15, 3},  {-5, 15, 3},  {-8, 18, 3},   {-4, 18, 3}, {-7, 21, 3},  {-4, 21, 3},
     {-10, 24, 3}, {-5, 24, 3},  {-8, 27, 3},   {-5, 27, 3}, {-8, 30, 3},  {-4, 30, 3},
     {-7, 33, 3},  {-3, 33, 3},  {-9, 36, 3},   {-5, 36, 3}, {-10, 39, 3}, {-6, 39, 3},
     {-8, 42, 3},  {-5, 42, 3},  {-7, 45, 3},   {-4, 45, 3}, {-8, 48, 3},  {-4, 48, 3},
     {-12, 0, 6},  {-16, 6, 12}, {-13, 18, 12}, {1, 30, 12}, {0, 42, 15},  {-1000, 57, 0}},
}}};

// A stored path is taken only as an absolute path to a regular file: a relative path would
// name a file by wherever the program happens to run, and a folder, device or pipe is no
// melody.
bool UsableMelodyPath(const std::string& path) {
  // The empty test has to come first, since front() on an empty string is undefined.
  if (path.empty() || path.front() != '/') return false;
  // A C-style file call would stop reading at an embedded zero character and so open a different
  // file from the one the full string names.
  if (path.find('\0') != std::string::npos) return false;
  return platform::FileExists(path);
}

}  // namespace

// Copies the built-in melodies into the window's tone lists, still as offsets from the target.
// Rows beyond a list's length are dropped silently.
void frmStrazzo::BuildMelodyWords() {
  for (std::size_t p = 0; p < kMelodies.size(); ++p) {
    auto& melody = iSdMelody[p];
    // Filling the whole list first leaves nothing undefined behind a short melody: melody 7 has 17
    // rows, so rows 17 to 36 keep these defaults.
    for (auto& row : melody) row = {0, 0, 0, kVelocity};
    const auto& rows = kMelodies[p];
    for (std::size_t r = 0; r < rows.size() && r < melody.size(); ++r)
      melody[r] = {rows[r].offset, rows[r].onset, rows[r].duration, kVelocity};
  }
}

// Turns the stored paths into the ones PlayMelodyMIDI uses. Empty entries become the marker first,
// so the second loop has a single "none" value to test.
void frmStrazzo::BuildMIDIMelodies() {
  for (auto& path : modVars::sStzTriggers)
    if (path.empty()) path = kNoFile;
  for (std::size_t p = 0; p < modVars::sStzTriggers.size(); ++p) {
    std::string& path = modVars::sStzTriggers[p];
    // Cleared before any test, so calling this again after a preference changes cannot leave the
    // earlier path in use.
    fTriggers[p].clear();
    if (path == kNoFile) continue;
    if (UsableMelodyPath(path)) {
      fTriggers[p] = path;
    } else {
      // The shared preference itself is overwritten, not just skipped, so an unusable path is gone
      // from the list after this call.
      path = kNoFile;
    }
  }
}

// Returns true only when the file has started to play; on false the caller has to supply the
// sound. An index outside 0 to 11 is clamped to the nearest pitch class.
bool frmStrazzo::PlayMelodyMIDI(int p) {
  const std::string& file = fTriggers[std::clamp(p, 0, 11)];
  if (file.empty()) return false;
  if (movMelodies.Play(file)) return true;
  // A file that went away, is no sound or cannot be read: the built-in melody stands in for
  // it, and the player hears why once per file and run.
  static std::set<std::string> told;
  // insert() reports true only for a path not yet in the set, so testing and remembering happen in
  // one step. A path that fails again later returns false without a message.
  if (told.insert(file).second)
    platform::MsgBox("The melody file \"" + file + "\" could not be played." + "\r\r" +
                         "The game plays its own melody for this pitch instead.",
                     platform::mb::OKOnly + platform::mb::Caution, "Absolute Pitch Strazzo");
  return false;
}

// Plays the target by file or, failing that, by the tone sequencer, never both. It does not check
// whether play is allowed, so the key and mouse handlers test that first.
void frmStrazzo::PlayMelody() {
  // Only the first hearing resets the eggs. Once bTargPlayed is set, replaying the target keeps
  // the paint and the selection.
  if (!bTargPlayed) EggReset();
  bTargPlayed = true;
  const int p = modVars::iStzCurrentPitch;
  if (PlayMelodyMIDI(p)) return;
  // The loader has to run before PlayTones; the true argument selects the melody for pitch p,
  // where EggClick passes false and an egg's index.
  PlaySdLoader(p, true);
  PlayTones();
}
