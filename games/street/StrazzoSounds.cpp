// The eggs' sounds: for now every query egg plays one tone of its pitch class, and the target
// egg the target tone.
#include "core/modLookups.h"
#include "core/modVars.h"
#include "games/street/frmStrazzo.h"

void frmStrazzo::BuildQryNames() {
  sSdQryNames = {"single tone"};
  iStzOctLoop = {50, 99};
  // The pitch dialog takes this as its release level, so C must be past road 99 before the other
  // white keys open.
  iStzLvlRelease = 99;
}
int frmStrazzo::IsInterval(int) const { return 0; }
bool frmStrazzo::IsProg(int) const { return false; }
int frmStrazzo::ChordLookPlayOrder(int) const { return 0; }
int frmStrazzo::ChordLookNotePos(int) const { return 0; }
int frmStrazzo::ChordLookType(int) const { return 0; }
int frmStrazzo::ChordLookStructure(int, bool) const { return 0; }
std::vector<std::array<int, 3>> frmStrazzo::ChordParse(const std::string&, int) const { return {}; }
void frmStrazzo::BuildChords() {}
void frmStrazzo::BuildQrySounds() {}

void frmStrazzo::EggSdChoose(bool bTarget, int egg) {
  const int P = modVars::iStzCurrentPitch;
  int p = P;
  // Drawn again until it differs from the target, so an egg that is not the target cannot sound
  // the target's pitch class.
  if (!bTarget) {
    do p = modLookups::RandInt(0, 11);
    while (p == P);
  }
  bProgPop[static_cast<std::size_t>(egg)] = false;
  auto& list = iTonePlayEgg[static_cast<std::size_t>(egg)];
  // Pitch classes 10 and 11 drop an octave, which keeps the tones within 58 to 69: 9 gives 69, 10
  // gives 58. The end row starts at the tick where the tone stops.
  list[0] = {60 + p - (p > 9 ? 12 : 0), 0, 2 * iOneBeat, 100};
  list[1] = {-1000, 2 * iOneBeat, 0, 0};
}

void frmStrazzo::BuildMIDIMelodies() {}
void frmStrazzo::BuildMelodyWords() {
  for (auto& m : iSdMelody) {
    m[0] = {0, 0, 8, 100};
    m[1] = {-1000, 8, 0, 100};
  }
}
bool frmStrazzo::PlayMelodyMIDI(int) { return false; }

void frmStrazzo::PlayMelody() {
  // The eggs are reset while the target has not been played yet; a repeat leaves them as they are.
  if (!bTargPlayed) EggReset();
  bTargPlayed = true;
  const int p = modVars::iStzCurrentPitch;
  if (PlayMelodyMIDI(p)) return;
  PlaySdLoader(p, true);
  PlayTones();
}
