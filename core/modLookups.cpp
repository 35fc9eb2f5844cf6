/*
 * Turns note names and numbers into each other, labels scale degrees, tests mouse releases and
 * draws random numbers. Most functions depend on their arguments alone; RandInt also advances the
 * shared random generator. PopulateInstrumentList and RefreshRandInst instead write the instrument
 * lists in modVars.
 */
#include "core/modLookups.h"

#include <algorithm>
#include <cmath>

#include <cctype>
#include <string_view>

#include "core/Counts.h"
#include "core/modLists.h"
#include "core/modVars.h"
#include "platform/base/Array.h"
#include "platform/base/Random.h"

namespace modLookups {

namespace {

constexpr platform::Array<const char*, 12> kPitchNames = {
    "C", "C# / Db", "D", "D# / Eb", "E", "F", "F# / Gb", "G", "G# / Ab", "A", "A# / Bb", "B"};

constexpr platform::Array<const char*, 12> kIntervalNames = {
    "Octave (Tonic)", "Minor 2nd",   "Major 2nd", "Minor 3rd", "Major 3rd", "Perfect 4th",
    "Tritone",        "Perfect 5th", "Minor 6th", "Major 6th", "Minor 7th", "Major 7th"};

constexpr platform::Array<const char*, 12> kShortNames = {"P8", "m2", "M2", "m3", "M3", "P4",
                                                          "TT", "P5", "m6", "M6", "m7", "M7"};

constexpr platform::Array<const char*, 12> kSolfege = {"Do",      "Di / Ra", "Re",      "Ri / Me",
                                                       "Mi",      "Fa",      "Fi / Se", "Sol",
                                                       "Si / Le", "La",      "Li / Te", "Ti"};

}  // namespace

int RandInt(int lo, int hi) {
  // Widening hi first keeps hi - lo from overflowing int. For 1..6 a draw of 0.5 gives 1 + 0.5 * 6
  // = 4.
  double v = lo + platform::Rnd() * (static_cast<double>(hi) - lo + 1);
  // Rounding can carry a draw just below 1 up to hi + 1; never leave the range.
  return std::clamp(static_cast<int>(v), std::min(lo, hi), std::max(lo, hi));
}

bool TextEquals(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

int BaqColor(int n) {
  switch (n) {
    case 1:
      return 87;
    case 2:
      return 151;
    case 3:
      return 184;
    default:
      return 0;
  }
}

bool CheckMouseUp(int height, int width, int x, int y) {
  return x >= 1 && y >= 1 && x < width && y < height;
}

// Expects a capital letter, an optional '#' or 'b', and one octave digit as the last character. An
// empty name gives 0.
int NoteNumberFromLetter(const std::string& name) {
  if (name.empty()) return 0;
  int accidental = 0;
  if (name.size() > 1 && name[1] == '#') accidental = 1;
  if (name.size() > 1 && name[1] == 'b') accidental = -1;
  // Each letter's note in octave 1.
  constexpr std::string_view kLetters = "CDEFGAB";
  constexpr platform::Array<int, 7> kOctaveOne = {24, 26, 28, 29, 31, 33, 35};
  auto at = kLetters.find(name[0]);
  int base = at == std::string_view::npos ? 0 : kOctaveOne[at];
  int octave = name.back() - '0';
  // For "Db4" this is 26 - 1 + 12 * 3 = 61.
  return base + accidental + 12 * (octave - 1);
}

std::string NoteNameFromNumber(int n) {
  // C++ keeps the sign in a remainder, so 12 is added to bring negatives into range: -1 becomes
  // 11, "B".
  int pc = ((n % 12) + 12) % 12;
  return kPitchNames[pc];
}

std::string DegreeLabel(int n, bool bSolfege, bool bShort) {
  if (n < 0 || n > 11) return "";
  if (bSolfege) return kSolfege[n];
  return bShort ? kShortNames[n] : kIntervalNames[n];
}

void PopulateInstrumentList() {
  for (int i = 0; i < Counts::kInstruments; ++i)
    modVars::sInstrumentList[i] = modLists::sInstrumentNames[i];
}

void RefreshRandInst() {
  auto& chosen = modVars::bInstrumentRandom;
  // Start-up sizes the set to the list; never write past a smaller one.
  if (chosen.size() < modVars::sInstrumentList.size())
    chosen.resize(modVars::sInstrumentList.size());
  // Piano and guitar are always included, so the random list can't be empty.
  chosen[0] = true;
  chosen[24] = true;
  // Instrument 1 is entered here and the loop starts at index 1, so it isn't added twice. With
  // nothing else chosen the list is 1, 25.
  modVars::iRandomInstruments.assign(1, 1);
  for (std::size_t i = 1; i < chosen.size(); ++i) {
    if (chosen[i]) modVars::iRandomInstruments.push_back(static_cast<int>(i) + 1);
  }
}

}  // namespace modLookups
