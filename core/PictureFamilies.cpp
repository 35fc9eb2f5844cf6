/*
 * Draws tiles and buttons as SVG text, chosen by picture name. Register gives the platform lists
 * of names together with the function Picture, which takes a name apart into prefix, look and
 * number and calls the matching drawing function. A name that fits no pattern yields nullopt,
 * which RegisterOnce turns into an empty string. The Next button has its own path through
 * RegisterNextButton. Drawing functions append elements in painting order, so later ones cover
 * earlier ones.
 */
#include "core/PictureFamilies.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "core/ChordSymbol.h"
#include "core/Counts.h"
#include "core/SvgParts.h"
#include "core/modLists.h"
#include "platform/base/Array.h"
#include "platform/base/Format.h"
#include "platform/ui/Picture.h"

namespace PictureFamilies {

namespace {

using SvgParts::Accidental;
using SvgParts::Advance;
using SvgParts::Close;
using SvgParts::Highlight;
using SvgParts::kAccidentalAdvance;
using SvgParts::N;
using SvgParts::Open;
using SvgParts::Outlined;
using SvgParts::RoundHighlight;
using SvgParts::Text;
constexpr const char* kOutline = SvgParts::kInk;
constexpr const char* kIvory = SvgParts::kIvory;

// The text in extra goes into the tag as it stands, so it must consist of complete attributes.
std::string Rect(double x, double y, double w, double h, double rx, const std::string& fill,
                 const std::string& extra = {}) {
  return "<rect x=\"" + N(x) + "\" y=\"" + N(y) + "\" width=\"" + N(w) + "\" height=\"" + N(h) +
         "\" rx=\"" + N(rx) + "\" fill=\"" + fill + "\" " + extra + "/>\n";
}

struct Rgb {
  int r, g, b;
};

// Expects "#RRGGBB": the first character is dropped unread and std::stoul throws if no hex digit
// follows. "#F6C945" gives 246, 201, 69.
Rgb Parse(const std::string& hex) {
  unsigned v = static_cast<unsigned>(std::stoul(hex.substr(1), nullptr, 16));
  return {static_cast<int>(v >> 16), static_cast<int>((v >> 8) & 255), static_cast<int>(v & 255)};
}

std::string Hex(Rgb c) {
  // Room for the hash, six digits and the closing zero; the clamps keep each part to two digits.
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", std::clamp(c.r, 0, 255), std::clamp(c.g, 0, 255),
                std::clamp(c.b, 0, 255));
  return buf;
}

// Blends from a (t = 0) to b (t = 1). The added 0.5 makes the cast round instead of truncate: red
// 76 towards 30 at t = 0.25 is 64.5 + 0.5, so 65.
std::string Mix(const std::string& a, const std::string& b, double t) {
  Rgb x = Parse(a), y = Parse(b);
  auto m = [t](int p, int q) { return static_cast<int>(p + (q - p) * t + 0.5); };
  return Hex({m(x.r, y.r), m(x.g, y.g), m(x.b, y.b)});
}

// ---- chord tiles

int FamilyOf(int chord) {
  // The first chord of each family, with the end of the last one as a closing entry. FamilyStart
  // holds the same numbers, and the two must change together or tile names and chords drift apart.
  static const platform::Array<int, 8> starts = {0, 9, 13, 25, 45, 57, 69, 75};
  // Finds the first family whose successor starts beyond the chord: chord 30 is below 45, so it
  // belongs to family 4. From 75 on the result is 0.
  for (int f = 0; f < 7; ++f)
    if (chord < starts[f + 1]) return f + 1;
  return 0;
}

// Takes 1 to 8. Family 8 has no tiles, but its start, 75, is the end of family 7, which
// ChordIndexOfTile needs as an upper bound.
int FamilyStart(int family) {
  static const platform::Array<int, 8> starts = {0, 9, 13, 25, 45, 57, 69, 75};
  return starts[family - 1];
}

const platform::Array<const char*, 7> kFamilyColours = {"#F6C945", "#F59A52", "#8CD56A", "#B99AF0",
                                                        "#F58DA8", "#54CDB8", "#F2E6C4"};

// The quality symbol drawn after the root; returns its advance.
double QualityWidth(const std::string& q, double s) {
  // These widths must match how far Quality moves x for the same text, since ChordTile uses them
  // to decide whether the symbol fits. The digit 7 counts 0.58 of its own size, which is 0.85 of
  // s; "hd7" at s = 13.5 is thus about 13.4 wide.
  if (q == "m") return Advance('m') * s;
  if (q == "dim") return 0.42 * s;
  if (q == "7") return 0.58 * 0.85 * s;
  if (q == "m7") return (Advance('m') + 0.58 * 0.85) * s;
  if (q == "hd7" || q == "maj7") return (0.5 + 0.58 * 0.85) * s;
  return 0;
}

// Draws the parts from left to right, moving x on after each, so that combined qualities such as
// "m7" are a letter or sign followed by the common 7 at the end. A quality that matches no case
// draws nothing.
std::string Quality(const std::string& q, double x, double base, double s, const std::string& c) {
  std::string out;
  std::string st = "stroke=\"" + c + "\" fill=\"none\" stroke-width=\"" + N(0.1 * s) + "\"";
  if (q == "m" || q == "m7") {
    out += Text(x, base, s, c, "m");
    x += Advance('m') * s;
  }
  if (q == "dim" || q == "hd7") {
    double r = 0.15 * s, cx = x + 0.22 * s, cy = base - 0.66 * s;
    out += "<circle cx=\"" + N(cx) + "\" cy=\"" + N(cy) + "\" r=\"" + N(r) + "\" " + st + "/>\n";
    // The slash runs through the circle's centre and reaches 1.6 radii out in both directions, so
    // it sticks out on either side.
    if (q == "hd7")
      out += "<path d=\"M" + N(cx - 1.6 * r) + " " + N(cy + 1.6 * r) + " L" + N(cx + 1.6 * r) +
             " " + N(cy - 1.6 * r) + "\" " + st + "/>\n";
    x += (q == "dim" ? 0.42 : 0.5) * s;
  }
  if (q == "maj7") {
    out += "<path d=\"M" + N(x + 0.05 * s) + " " + N(base - 0.42 * s) + " L" + N(x + 0.23 * s) +
           " " + N(base - 0.84 * s) + " L" + N(x + 0.41 * s) + " " + N(base - 0.42 * s) +
           " Z\" stroke-linejoin=\"round\" " + st + "/>\n";
    x += 0.5 * s;
  }
  if (q == "7" || q == "m7" || q == "hd7" || q == "maj7")
    out += Text(x, base - 0.2 * s, 0.85 * s, c, "7");
  return out;
}

// ---- buttons

enum class ButtonState { Up, Down, Off };

using Glyph = std::function<std::string(double dx, double dy, const std::string& colour)>;

// The glyph is passed as a function because its offset and colour depend on the state, which is
// settled in here.
std::string Button(int w, int h, double rx, const std::string& colour, ButtonState state,
                   const Glyph& glyph) {
  std::string fill = colour, glyphColour = kIvory;
  if (state == ButtonState::Down) fill = Mix(colour, "#1E3C4B", 0.25);
  if (state == ButtonState::Off) {
    fill = "#7F949E";
    glyphColour = "#C3CFD5";
  }
  std::string out = Open(w, h);
  out += Rect(1, 1, w - 2, h - 2, rx, fill, Outlined());
  // A pressed button shifts its glyph one pixel right and down; the shade moves from the bottom
  // edge to the top and the sheen is left out.
  double d = state == ButtonState::Down ? 1 : 0;
  if (state == ButtonState::Down) {
    out += "<path d=\"M" + N(rx * 0.6 + 2) + " 3.5 H" + N(w - rx * 0.6 - 2) +
           "\" stroke=\"#1E3C4B\" stroke-width=\"2\" opacity=\"0.3\" stroke-linecap=\"round\"/>\n";
  } else {
    out +=
        "<path d=\"M" + N(rx * 0.5 + 2) + " " + N(h - 4) + " H" + N(w - rx * 0.5 - 2) +
        "\" stroke=\"#1E3C4B\" stroke-width=\"2.5\" opacity=\"0.18\" stroke-linecap=\"round\"/>\n";
    double sheen = state == ButtonState::Off ? 0.2 : 0.45;
    // The rounded sheen is for bodies whose corners take up the whole short side: 58 by 58 with
    // radius 28 gives 58 >= 58, round, while 41 by 25 with radius 11 gives 24 < 25, plain.
    out += 2 * rx + 2 >= std::min(w, h) ? RoundHighlight(w, h, sheen) : Highlight(w, h, sheen);
  }
  out += glyph(d, d, glyphColour);
  out += Close();
  return out;
}

// A glyph drawn with a dark rim under it, so it reads on any body colour.
std::string Rimmed(const std::string& d, double width, const std::string& colour,
                   const std::string& join = "round") {
  // The same path is stroked twice, first in the dark colour and 2.5 wider, which leaves 1.25 of
  // rim on both sides of the coloured stroke.
  return "<path d=\"" + d + "\" fill=\"none\" stroke=\"#1E3C4B\" stroke-width=\"" + N(width + 2.5) +
         "\" stroke-linecap=\"round\" stroke-linejoin=\"" + join +
         "\" opacity=\"0.55\"/>\n<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour +
         "\" stroke-width=\"" + N(width) + "\" stroke-linecap=\"round\" stroke-linejoin=\"" + join +
         "\"/>\n";
}

Glyph Check(int w, int h, double width) {
  // Captured by value, because the returned function is called after w, h and width have gone out
  // of scope.
  return [=](double dx, double dy, const std::string& c) {
    return Rimmed("M" + N(w * 0.27 + dx) + " " + N(h * 0.52 + dy) + " L" + N(w * 0.43 + dx) + " " +
                      N(h * 0.69 + dy) + " L" + N(w * 0.74 + dx) + " " + N(h * 0.32 + dy),
                  width, c);
  };
}

Glyph Cross(int w, int h, double width) {
  return [=](double dx, double dy, const std::string& c) {
    // The horizontal reach is taken from the height, so the strokes stay at 45 degrees on a wide
    // button. On 40 by 26 they run from 13.24 to 26.76 across, 13.52, the same as their rise.
    double a = w / 2.0 - h * 0.26, b = w / 2.0 + h * 0.26;
    return Rimmed("M" + N(a + dx) + " " + N(h * 0.24 + dy) + " L" + N(b + dx) + " " +
                      N(h * 0.76 + dy) + " M" + N(b + dx) + " " + N(h * 0.24 + dy) + " L" +
                      N(a + dx) + " " + N(h * 0.76 + dy),
                  width, c);
  };
}

Glyph Arrow(int w, int h, bool left) {
  return [=](double dx, double dy, const std::string& c) {
    // Tip and back mirror each other about the middle: at a width of 41 the left arrow has its tip
    // at 11.48 and its back at 26.24.
    double tip = left ? w * 0.28 : w * 0.72, back = left ? w * 0.64 : w * 0.36;
    std::string d = "M" + N(tip + dx) + " " + N(h / 2.0 + dy) + " L" + N(back + dx) + " " +
                    N(h * 0.24 + dy) + " L" + N(back + dx) + " " + N(h * 0.76 + dy) + " Z";
    return "<path d=\"" + d + "\" fill=\"" + c +
           "\" stroke=\"#1E3C4B\" stroke-width=\"1.5\" stroke-linejoin=\"round\"/>\n";
  };
}

Glyph Players() {
  return [](double dx, double dy, const std::string& c) {
    auto person = [&](double cx, double top, double s, const std::string& fill) {
      std::string st = "fill=\"" + fill + "\" stroke=\"#1E3C4B\" stroke-width=\"2\"";
      return "<path d=\"M" + N(cx - 11 * s) + " " + N(top + 30 * s) + " Q" + N(cx - 11 * s) + " " +
             N(top + 15 * s) + " " + N(cx) + " " + N(top + 15 * s) + " Q" + N(cx + 11 * s) + " " +
             N(top + 15 * s) + " " + N(cx + 11 * s) + " " + N(top + 30 * s) + " Z\" " + st +
             " stroke-linejoin=\"round\"/>\n<circle cx=\"" + N(cx) + "\" cy=\"" + N(top + 7 * s) +
             "\" r=\"" + N(7 * s) + "\" " + st + "/>\n";
    };
    // The smaller figure comes first so that the front one overlaps it. The positions are
    // absolute, unlike those of the other glyphs, so a button of another size needs new ones.
    return person(37 + dx, 11 + dy, 0.85, "#FFD166") + person(24 + dx, 17 + dy, 1.0, c);
  };
}

// Splits the name into a known base and a state suffix: "imgButtonGreenDn" is the base
// "imgButtonGreen" pressed. "Off" and "Dk" both give the greyed state, and an unknown suffix ends
// in nullopt.
std::optional<std::string> ButtonPicture(const std::string& name) {
  struct Entry {
    const char* base;
    int w, h;
    double rx;
    const char* colour;
    Glyph glyph;
  };
  static const std::array<Entry, 7> entries = {{
      {"imgCheck", 58, 58, 28, "#4CB848", Check(58, 58, 6)},
      {"imgButtonGreen", 40, 26, 12, "#4CB848", Check(40, 26, 3.5)},
      {"imgButtonRed", 40, 26, 12, "#E0533F", Cross(40, 26, 3.5)},
      {"imgArrowPushLeft", 41, 25, 11, "#F6B93B", Arrow(41, 25, true)},
      {"imgArrowPushRight", 41, 25, 11, "#F6B93B", Arrow(41, 25, false)},
      {"imgButtonMultiPlayer", 59, 57, 16, "#7B8CF0", Players()},
      {"", 0, 0, 0, "#000000", nullptr},
  }};
  for (const Entry& e : entries) {
    std::string base = e.base;
    // An empty base has to be skipped, since it would count as a prefix of any name.
    if (base.empty() || name.rfind(base, 0) != 0) continue;
    std::string suffix = name.substr(base.size());
    ButtonState st;
    if (suffix == "Up")
      st = ButtonState::Up;
    else if (suffix == "Dn")
      st = ButtonState::Down;
    else if (suffix == "Off" || suffix == "Dk")
      st = ButtonState::Off;
    else
      continue;
    return Button(e.w, e.h, e.rx, e.colour, st, e.glyph);
  }
  return std::nullopt;
}

// Accepts exactly two digits, so "07" gives 7 and "7" is refused. On failure value stays as it
// was.
bool TwoDigits(const std::string& s, int& value) {
  if (s.size() != 2 || s[0] < '0' || s[0] > '9' || s[1] < '0' || s[1] > '9') return false;
  value = (s[0] - '0') * 10 + (s[1] - '0');
  return true;
}

// Accepts one or two digits. Unlike TwoDigits it may change value before it fails: "1a" leaves 1
// there.
bool Digits(const std::string& s, int& value) {
  if (s.empty() || s.size() > 2) return false;
  value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

}  // namespace

std::string PitchTile(int pitch, PitchLook look, int size) {
  if (pitch < 12) return PitchPicture(pitch, look, size);
  // From 12 on, the tile is a dashed, mostly transparent frame without a pitch. The corner radius
  // is given for a size of 58 and scaled: at size 38 it is about 6.55.
  double k = size / 58.0;
  std::string out = Open(size, size);
  out += Rect(1, 1, size - 2, size - 2, 10 * k, "#FFFFFF",
              "fill-opacity=\"0.25\" stroke=\"#1E3C4B\" stroke-width=\"2\" "
              "stroke-dasharray=\"4 3\"");
  return out + Close();
}

std::string ChordTile(int chord, const std::string& spelled) {
  // FamilyOf returns 0 past the last chord; the clamp keeps the colour lookup below within the
  // array.
  int family = std::clamp(FamilyOf(chord), 1, 7);
  std::string colour = kFamilyColours[family - 1];
  ChordSymbols::ChordSymbol sym = ChordSymbols::Analyse(spelled);
  std::string out = Open(46, 46);
  out += Rect(1, 1, 44, 44, 8, colour, Outlined());
  out += Rect(5, 5, 36, 36, 5, Mix(colour, "#FFFFFF", 0.55), "");
  out += Highlight(46, 46, 0.5);
  // the voicing, pale, from the bass up
  std::vector<ChordSymbols::SpelledNote> notes = ChordSymbols::Parse(spelled);
  // Replaced by the lowest note number in the loop below; without notes it stays unused, as the
  // drawing loop does not run either.
  int low = 1000;
  for (const ChordSymbols::SpelledNote& n : notes) low = std::min(low, n.number);
  for (const ChordSymbols::SpelledNote& n : notes) {
    // The lowest note sits at 35 and each number above it moves the dot up by 1.05, so a note 12
    // higher lands at 22.4.
    double y = 35 - (n.number - low) * 1.05;
    out += "<ellipse cx=\"23\" cy=\"" + N(y) + "\" rx=\"3.4\" ry=\"2.4\" fill=\"" +
           Mix(colour, "#1E3C4B", 0.3) + "\" opacity=\"0.32\"/>\n";
  }
  // the symbol at the top left
  double s = 13.5;
  // Adds up the same advances that x makes below; a part added to the drawing has to be added here
  // too.
  double width = (Advance(sym.letter) + (sym.accidental ? kAccidentalAdvance : 0)) * s +
                 QualityWidth(sym.quality, s);
  if (width > 35) {
    // Each term of the width is proportional to s, so one scaling makes it fit: a width of 42
    // turns 13.5 into 11.25.
    s *= 35 / width;
    width = 35;
  }
  double x = 5;
  // Computed after the shrinking, so a smaller symbol keeps to the top of the tile instead of
  // sinking.
  double base = 4 + 0.74 * s;
  out += Text(x, base, s, kOutline, std::string(1, sym.letter));
  x += Advance(sym.letter) * s;
  if (sym.accidental) {
    out += Accidental(sym.accidental, x + 0.02 * s, base, s * 0.9, kOutline);
    x += kAccidentalAdvance * s;
  }
  out += Quality(sym.quality, x, base, s, kOutline);
  // figured bass at the bottom right
  std::string top, bottom;
  // Three notes show nothing in root position, then 6, then 6 over 4.
  if (sym.notes == 3) {
    if (sym.inversion == 1) bottom = "6";
    if (sym.inversion == 2) top = "6", bottom = "4";
  } else {
    static const platform::Array<const char*, 4> tops = {"", "6", "4", "4"};
    static const platform::Array<const char*, 4> bottoms = {"7", "5", "3", "2"};
    // Any other note count is treated as four, so the inversion must be 0 to 3 here. The figures
    // run 7, 6 over 5, 4 over 3, 4 over 2.
    top = tops[sym.inversion];
    bottom = bottoms[sym.inversion];
  }
  double fs = 9.5;
  // Starting one digit width before 41 puts the right edge of both figures at 41, whatever size fs
  // has.
  if (!top.empty()) out += Text(41 - 0.58 * fs, 33, fs, kOutline, top);
  if (!bottom.empty()) out += Text(41 - 0.58 * fs, 41.5, fs, kOutline, bottom);
  return out + Close();
}

// Glow 0 to 2 stands for three notes, 3 to 6 and 7 to 10 for four notes in two colours. What
// remains after subtracting the group's start is the inversion: glow 5 gives 2, so the third of
// four dots is filled with the glow colour.
std::string TileGlow(int glow) {
  std::string colour = glow <= 2 ? "#FFF27A" : glow <= 6 ? "#7CF2FF" : "#FF9CF3";
  int notes = glow <= 2 ? 3 : 4;
  int inversion = glow <= 2 ? glow : glow <= 6 ? glow - 3 : glow - 7;
  std::string out = Open(46, 46);
  out += Rect(1, 1, 44, 44, 8, "none", "stroke=\"#FFFFFF\" stroke-width=\"2\" opacity=\"0.7\"");
  out += Rect(3.5, 3.5, 39, 39, 6.5, "none", "stroke=\"" + colour + "\" stroke-width=\"3.5\"");
  out += Rect(6.5, 6.5, 33, 33, 4.5, "none",
              "stroke=\"" + colour + "\" stroke-width=\"2\" opacity=\"0.45\"");
  for (int i = 0; i < notes; ++i) {
    double cx = 8 + i * 5.5;
    bool bass = i == inversion;
    out += "<circle cx=\"" + N(cx) + "\" cy=\"39.5\" r=\"2.1\" fill=\"" +
           (bass ? colour : std::string("#1E3C4B")) + "\" stroke=\"" + colour +
           "\" stroke-width=\"1.2\"/>\n";
  }
  return out + Close();
}

// The index must be 0 to 11, because it goes into the tables unchecked; Picture tests it first.
// The tables run in parallel, so entry 6 is "P5", degree 5, no accidental.
std::string IntervalTile(int index, bool cargo, bool off) {
  static const platform::Array<const char*, 12> names = {"m2", "M2", "m3", "M3", "P4", "TT",
                                                         "P5", "m6", "M6", "m7", "M7", "P8"};
  static const platform::Array<int, 12> degreeAcc = {-1, 0, -1, 0, 0, 1, 0, -1, 0, -1, 0, 0};
  static const platform::Array<char, 12> degree = {'2', '2', '3', '3', '4', '4',
                                                   '5', '6', '6', '7', '7', '8'};
  std::string name = names[index];
  // The first letter picks the colour, upper and lower case apart; "TT" matches none of the three
  // and takes the last.
  std::string colour = name[0] == 'm'   ? "#9DB4F7"
                       : name[0] == 'M' ? "#FFD166"
                       : name[0] == 'P' ? "#8CD56A"
                                        : "#F27A6B";
  std::string ink = kOutline;
  if (off) {
    colour = "#A9B7BE";
    ink = "#6F8894";
  }
  std::string out = Open(32, 32);
  if (!cargo) {
    out += Rect(1, 1, 30, 30, 6, colour, Outlined());
    out += Highlight(32, 32, off ? 0.2 : 0.45);
    double s = 14.5;
    double w = Advance(name) * s;
    // Both letters are counted at 0.58 each here, which makes 16.82 and starts the text at 7.59,
    // centred on 16.
    if (name == "TT") w = 2 * 0.58 * s;
    out += Text(16 - w / 2, 21, s, ink, name);
  } else {
    std::string body = off ? "#C9D3D8" : kIvory;
    out += "<circle cx=\"16\" cy=\"16\" r=\"14.5\" fill=\"" + body + "\" " + Outlined() + "/>\n";
    out += "<circle cx=\"16\" cy=\"16\" r=\"11\" fill=\"none\" stroke=\"" + colour +
           "\" stroke-width=\"3\"/>\n";
    out += Highlight(32, 32, 0.4);
    double s = 14;
    // The accidental is counted in, so that sign and digit are centred as a pair.
    double w = 0.58 * s + (degreeAcc[index] ? kAccidentalAdvance * s : 0);
    double x = 16 - w / 2;
    if (degreeAcc[index]) {
      out += Accidental(degreeAcc[index], x, 21, s * 0.9, ink);
      x += kAccidentalAdvance * s;
    }
    out += Text(x, 21, s, ink, std::string(1, degree[index]));
  }
  return out + Close();
}

// Inverse of ChordTileName, -1 for any other name. "imgChord412" is family 4, number 12: 25 + 12 -
// 1 = 36, below the next family's start at 45. "imgChord205" would be 13, where family 3 begins,
// and is refused.
int ChordIndexOfTile(const std::string& name) {
  const std::string base = "imgChord";
  if (name.size() != base.size() + 3 || name.rfind(base, 0) != 0) return -1;
  int family = name[base.size()] - '0';
  int number = 0;
  if (family < 1 || family > 7 || !TwoDigits(name.substr(base.size() + 1), number)) return -1;
  int chord = FamilyStart(family) + number - 1;
  // Number 00 is refused as well, since it would otherwise mean the last chord of the family
  // before.
  if (number < 1 || chord >= FamilyStart(family + 1)) return -1;
  return chord;
}

// The chord must be 0 to 74. Beyond that the family is 0, and FamilyStart would read before its
// table.
std::string ChordTileName(int chord) {
  int family = FamilyOf(chord);
  int number = chord - FamilyStart(family) + 1;
  return "imgChord" + std::to_string(family) + platform::TwoDigits(number);
}

std::optional<std::string> Picture(const std::string& name) {
  int v = 0;
  auto rest = [&](const std::string& prefix, std::string& out) {
    if (name.rfind(prefix, 0) != 0) return false;
    out = name.substr(prefix.size());
    return true;
  };
  std::string r;
  // Must be tested before "imgChordPitch", which is a prefix of these names too and would leave
  // "Big07" as the rest.
  if (rest("imgChordPitchBig", r)) {
    PitchLook look = PitchLook::Plain;
    if (r.rfind("Lit", 0) == 0) look = PitchLook::Lit, r = r.substr(3);
    if (r.rfind("Off", 0) == 0) look = PitchLook::Off, r = r.substr(3);
    if (TwoDigits(r, v) && v <= 11) return PitchTile(v, look, 58);
    return std::nullopt;
  }
  if (rest("imgChordPitch", r)) {
    PitchLook look = PitchLook::Plain;
    if (r.rfind("Lit", 0) == 0) look = PitchLook::Lit, r = r.substr(3);
    if (r.rfind("Off", 0) == 0) look = PitchLook::Off, r = r.substr(3);
    if (r.rfind("Dk", 0) == 0) look = PitchLook::Dark, r = r.substr(2);
    // Number 12, the empty frame, exists in the small size and the plain look only.
    if (TwoDigits(r, v) && (v <= 11 || (v == 12 && look == PitchLook::Plain)))
      return PitchTile(v, look, 38);
    return std::nullopt;
  }
  int chord = ChordIndexOfTile(name);
  // The spelling is looked up when the picture is drawn, so modLists must have its chord texts by
  // then.
  if (chord >= 0) return ChordTile(chord, modLists::sChordTexts[chord]);
  if (rest("imgTileGlow", r)) {
    // A leading zero is allowed for "0" alone, so each glow has a single name: "10" is accepted
    // and "07" is not.
    if (Digits(r, v) && v <= 10 && (r.size() == 1 || r[0] != '0')) return TileGlow(v);
    return std::nullopt;
  }
  // The suffix combines two marks, "x" for cargo and "off" for grey: "imgInt06xoff" is the grey
  // cargo tile with the digit 5. A number that fails falls through to ButtonPicture, which knows
  // no such name.
  if (rest("imgInt", r) && r.size() >= 2 && TwoDigits(r.substr(0, 2), v) && v <= 11) {
    std::string suffix = r.substr(2);
    if (suffix.empty()) return IntervalTile(v, false, false);
    if (suffix == "off") return IntervalTile(v, false, true);
    if (suffix == "x") return IntervalTile(v, true, false);
    if (suffix == "xoff") return IntervalTile(v, true, true);
    return std::nullopt;
  }
  return ButtonPicture(name);
}

}  // namespace PictureFamilies

namespace PictureFamilies {

void Register() {
  RegisterOnce(
      "pitch tiles",
      [] {
        // The names listed in Register must be ones that Picture accepts, as a listed name it
        // refuses would come out as an empty picture. This list has 36 big and 48 small names and
        // the frame, 85 in all.
        std::vector<std::string> pitch;
        for (const char* look : {"", "Lit", "Off"})
          for (int k = 0; k < 12; ++k)
            pitch.push_back(std::string("imgChordPitchBig") + look + platform::TwoDigits(k));
        for (const char* look : {"", "Lit", "Off", "Dk"})
          for (int k = 0; k < 12; ++k)
            pitch.push_back(std::string("imgChordPitch") + look + platform::TwoDigits(k));
        pitch.push_back("imgChordPitch12");
        return pitch;
      },
      Picture);
  RegisterOnce(
      "chord tiles",
      [] {
        std::vector<std::string> chords;
        // Relies on kChords being equal to the last entry, 75, of the family tables.
        for (int j = 0; j < Counts::kChords; ++j) chords.push_back(ChordTileName(j));
        return chords;
      },
      Picture);
  RegisterOnce(
      "chord tile glows",
      [] {
        std::vector<std::string> glows;
        for (int g = 0; g <= 10; ++g) glows.push_back("imgTileGlow" + std::to_string(g));
        return glows;
      },
      Picture);
  RegisterOnce(
      "interval and cargo tiles",
      [] {
        std::vector<std::string> intervals;
        for (const char* kind : {"", "off", "x", "xoff"})
          for (int i = 0; i < 12; ++i)
            intervals.push_back("imgInt" + platform::TwoDigits(i) + kind);
        return intervals;
      },
      Picture);
  RegisterOnce(
      "push buttons",
      [] {
        std::vector<std::string> buttons;
        for (const char* base :
             {"imgCheck", "imgButtonGreen", "imgButtonRed", "imgButtonMultiPlayer"})
          for (const char* state : {"Up", "Dn"}) buttons.push_back(std::string(base) + state);
        buttons.push_back("imgCheckOff");
        // The arrows are listed with "Dk" where the buttons above have "Dn"; ButtonPicture draws
        // it in the greyed state.
        for (const char* base : {"imgArrowPushLeft", "imgArrowPushRight"})
          for (const char* state : {"Up", "Dk"}) buttons.push_back(std::string(base) + state);
        return buttons;
      },
      Picture);
}

void RegisterOnce(const std::string& family, std::vector<std::string> (*names)(),
                  std::optional<std::string> (*picture)(const std::string&)) {
  static std::set<std::string> done;
  // The family name alone is the key: a second call with the same name does nothing, even with
  // other functions.
  if (!done.insert(family).second) return;
  // The names are collected now, while the drawing function is kept and called later with one name
  // at a time.
  platform::RegisterPictureFamily(
      {family, names(), [picture](const std::string& n) { return picture(n).value_or(""); }});
}

}  // namespace PictureFamilies

namespace PictureFamilies {

// Unlike Button, this takes the glyph as finished SVG, so the caller must already have shifted and
// coloured it for the look. The pressed fill is fixed and ignores the colour passed in.
std::string RaisedButton(int w, int h, double rx, const std::string& colour, ButtonLook look,
                         const std::string& glyph) {
  std::string fill = colour;
  if (look == ButtonLook::Down) fill = "#C98F1F";
  if (look == ButtonLook::Off) fill = "#7F949E";
  std::string out = SvgParts::Open(w, h);
  out += "<rect x=\"1\" y=\"1\" width=\"" + SvgParts::N(w - 2) + "\" height=\"" +
         SvgParts::N(h - 2) + "\" rx=\"" + SvgParts::N(rx) + "\" fill=\"" + fill + "\" " +
         SvgParts::Outlined() + "/>\n";
  if (look != ButtonLook::Down) {
    out +=
        "<path d=\"M" + SvgParts::N(rx * 0.5 + 2) + " " + SvgParts::N(h - 4) + " H" +
        SvgParts::N(w - rx * 0.5 - 2) +
        "\" stroke=\"#1E3C4B\" stroke-width=\"2.5\" opacity=\"0.18\" stroke-linecap=\"round\"/>\n";
    const double sheen = look == ButtonLook::Off ? 0.2 : 0.45;
    out += 2 * rx + 2 >= std::min(w, h) ? SvgParts::RoundHighlight(w, h, sheen)
                                        : SvgParts::Highlight(w, h, sheen);
  }
  return out + glyph + "</svg>\n";
}

namespace {

// A pair of beamed eighth notes.
std::string NoteGlyph(ButtonLook look) {
  using SvgParts::N;
  const std::string c = look == ButtonLook::Off ? "#C3CFD5" : SvgParts::kIvory;
  const double d = look == ButtonLook::Down ? 1 : 0;
  // Shifts both coordinates by the pressed offset; the bare V and H style values below must add d
  // themselves.
  auto P = [&](double x, double y) { return N(x + d) + " " + N(y + d); };
  std::string out;
  // Two passes over the same shapes: the first dark and enlarged as a rim, the second, marked by
  // the empty string, in the real colour on top.
  for (const char* colour : {"#1E3C4B", ""}) {
    const bool rim = *colour != 0;
    const std::string col = rim ? std::string(colour) : c;
    const std::string extra = rim ? " opacity=\"0.55\"" : "";
    // The rim adds 1.4 to the radii of the note heads and 2.1 to the strokes, so the stems go from
    // 3.2 to 5.3.
    const double grow = rim ? 1.4 : 0;
    out += "<ellipse cx=\"" + N(20 + d) + "\" cy=\"" + N(40 + d) + "\" rx=\"" + N(6.5 + grow) +
           "\" ry=\"" + N(5 + grow) + "\" transform=\"rotate(-20 " + P(20, 40) + ")\" fill=\"" +
           col + "\"" + extra + "/>\n";
    out += "<ellipse cx=\"" + N(37 + d) + "\" cy=\"" + N(36 + d) + "\" rx=\"" + N(6.5 + grow) +
           "\" ry=\"" + N(5 + grow) + "\" transform=\"rotate(-20 " + P(37, 36) + ")\" fill=\"" +
           col + "\"" + extra + "/>\n";
    // One stroke goes up the left stem, along the upper beam and down the right stem. The path
    // after it adds the second beam, 5 lower at both ends.
    out += "<path d=\"M" + P(25, 39) + " V" + N(16 + d) + " L" + P(42, 12) + " V" + N(35 + d) +
           "\" fill=\"none\" stroke=\"" + col + "\" stroke-width=\"" + N(3.2 + grow * 1.5) +
           "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"" + extra + "/>\n";
    out += "<path d=\"M" + P(25, 21) + " L" + P(42, 17) + "\" stroke=\"" + col +
           "\" stroke-width=\"" + N(3.2 + grow * 1.5) + "\" stroke-linecap=\"round\"" + extra +
           "/>\n";
  }
  return out;
}

std::vector<std::string> NextButtonNames() {
  return {"imgNoteButUp", "imgNoteButDn", "imgNoteButOff"};
}

std::optional<std::string> NextButton(const std::string& name) {
  ButtonLook look;
  if (name == "imgNoteButUp")
    look = ButtonLook::Up;
  else if (name == "imgNoteButDn")
    look = ButtonLook::Down;
  else if (name == "imgNoteButOff")
    look = ButtonLook::Off;
  else
    return std::nullopt;
  // With radius 28 on 58 by 58 the rounded sheen is chosen, as 2 * 28 + 2 reaches 58.
  return RaisedButton(58, 58, 28, "#F6B93B", look, NoteGlyph(look));
}

}  // namespace

// Register does not include this family, so it needs a call of its own; repeating the call changes
// nothing.
void RegisterNextButton() {
  RegisterOnce("Next button", NextButtonNames, NextButton);
}

}  // namespace PictureFamilies
