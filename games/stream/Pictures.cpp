/*
 * Draws the stream game's buttons, boats and strike mark as SVG text, each on request by its name.
 * Register hands over Names, the list of pictures on offer, and Picture, which turns a name into a
 * drawing. Picture reads the end of the name as a button state or a boat frame and calls a
 * builder. Button, Strike, Vessel and Capsized return whole documents, while the other drawing
 * helpers return fragments to put inside them. A new picture needs an entry in both Names and
 * Picture.
 */
#include "games/stream/Pictures.h"

#include <cstdio>
#include <vector>

#include "core/PictureFamilies.h"
#include "core/SvgParts.h"
#include "platform/base/Array.h"

namespace stream::pictures {

namespace {

using SvgParts::kInk;
using SvgParts::kIvory;
using SvgParts::N;
using SvgParts::Open;

// Both strings are filled at static initialisation, so Picture shouldn't be called from another
// file's static initialiser, where they may still be empty.
const std::string kOutlined = SvgParts::Outlined();
const std::string kThin = std::string("stroke=\"") + kInk + "\" stroke-width=\"1.5\"";

// ---- buttons, in the look of the other games' buttons

enum class State { Up, Down, Off };

// Puts a glyph fragment on a rounded body and closes the document. The body is inset by 1 so its
// outline isn't cut at the edge.
std::string Button(int w, int h, double rx, State st, const std::string& glyph) {
  std::string fill = "#F6B93B";
  if (st == State::Down) fill = "#C98F1F";
  if (st == State::Off) fill = "#7F949E";
  std::string out = Open(w, h);
  out += "<rect x=\"1\" y=\"1\" width=\"" + N(w - 2) + "\" height=\"" + N(h - 2) + "\" rx=\"" +
         N(rx) + "\" fill=\"" + fill + "\" " + kOutlined + "/>\n";
  // The gloss is given in shares of the width and height, so it fits either button size. A pressed
  // button has none, and one that is off gets a fainter one.
  if (st != State::Down)
    out += "<path d=\"M" + N(w * 0.2) + " " + N(h * 0.12) + " H" + N(w * 0.6) + " Q" + N(w * 0.22) +
           " " + N(h * 0.17) + " " + N(w * 0.14) + " " + N(h * 0.45) + " Q" + N(w * 0.12) + " " +
           N(h * 0.15) + " " + N(w * 0.2) + " " + N(h * 0.12) + " Z\" fill=\"#FFFFFF\" opacity=\"" +
           (st == State::Off ? "0.2" : "0.45") + "\"/>\n";
  return out + glyph + "</svg>\n";
}

// A stroke with a dark rim under it, so it reads on the button's body.
std::string Rimmed(const std::string& d, double width, const std::string& colour) {
  // The rim has to come first, as SVG paints in the order written. It is 2.5 wider than the
  // stroke, so 1.25 shows on each side.
  return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + kInk + "\" stroke-width=\"" +
         N(width + 2.5) +
         "\" stroke-linecap=\"round\" stroke-linejoin=\"round\" opacity=\"0.55\"/>\n<path d=\"" +
         d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + N(width) +
         "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
}

// d moves the whole glyph right and down, by 1 on a pressed button. P shifts a point, so P(9, 23)
// becomes 10 24, but V and H take a single number and need d added by hand.
std::string Flag(double d) {
  auto P = [&](double x, double y) { return N(x + d) + " " + N(y + d); };
  return Rimmed("M" + P(9, 23) + " V" + N(5 + d), 2, kIvory) + "<path d=\"M" + P(10, 6) + " Q" +
         P(15, 4) + " " + P(18, 7) + " T" + P(23, 7) + " V" + N(15 + d) + " Q" + P(19, 16) + " " +
         P(16, 13) + " T" + P(10, 14) + " Z\" fill=\"" + kIvory + "\" " + kThin +
         " stroke-linejoin=\"round\"/>\n";
}

std::string Cross(double d) {
  auto P = [&](double x, double y) { return N(x + d) + " " + N(y + d); };
  return Rimmed(
      "M" + P(9.5, 8.5) + " L" + P(19.5, 19.5) + " M" + P(19.5, 8.5) + " L" + P(9.5, 19.5), 3,
      kIvory);
}

// The filled horn is followed by two sound arcs, drawn as one path so that they share a rim.
std::string Speaker(double d) {
  auto P = [&](double x, double y) { return N(x + d) + " " + N(y + d); };
  return "<path d=\"M" + P(6, 11) + " H" + N(10 + d) + " L" + P(15, 6.5) + " V" + N(21.5 + d) +
         " L" + P(10, 17) + " H" + N(6 + d) + " Z\" fill=\"" + kIvory + "\" " + kThin +
         " stroke-linejoin=\"round\"/>\n" +
         Rimmed("M" + P(18.5, 10.5) + " Q" + P(21, 14) + " " + P(18.5, 17.5) + " M" + P(21, 7.5) +
                    " Q" + P(26, 14) + " " + P(21, 20.5),
                1.6, kIvory);
}

// Unlike the other glyphs this one works out its own shift, from the state, and turns grey when
// off. The bars cross at 11, 11.5, the middle of the 22 by 23 button.
std::string Sign(bool plus, State st) {
  const std::string c = st == State::Off ? "#C3CFD5" : kIvory;
  const double d = st == State::Down ? 1 : 0;
  std::string path = "M" + N(6 + d) + " " + N(11.5 + d) + " H" + N(16 + d);
  if (plus) path += " M" + N(11 + d) + " " + N(6.5 + d) + " V" + N(16.5 + d);
  return Rimmed(path, 2.6, c);
}

// The dark cross is 8 wide and the red one over it 5, which leaves a rim of 1.5 on each side.
std::string Strike() {
  std::string out = Open(46, 46);
  const std::string d = "M8 8 L38 38 M38 8 L8 38";
  out += "<path d=\"" + d + "\" stroke=\"" + kInk +
         "\" stroke-width=\"8\" stroke-linecap=\"round\" opacity=\"0.6\"/>\n";
  out += "<path d=\"" + d + "\" stroke=\"#E0533F\" stroke-width=\"5\" stroke-linecap=\"round\"/>\n";
  return out + "</svg>\n";
}

// ---- the vessels: the hand-drawn boat of imgPlim2a in five liveries, each with a note on its
// sail; frame b bobs on a wave half a wavelength on.

struct Livery {
  const char* hull;
  const char* backSail;
  const char* frontSail;
};

// The index is the digit in the boat's name. Entry 2 also colours the capsized boat, so a change
// there alters both.
constexpr platform::Array<Livery, 5> kLiveries = {{{
    {"#3FA06B", "#F39C4A", "#FFF6DC"},
    {"#E9A23B", "#6FC3DF", "#FFF6DC"},
    {"#D9503F", "#F6C945", "#FFF6DC"},
    {"#7A5BC7", "#F28DB2", "#FFF6DC"},
    {"#2E7FC1", "#9ED36A", "#FFF6DC"},
}}};

// The note on the front sail, one kind per figure.
std::string SailNote(int f) {
  // A std::string, because two string literals can't be joined with +.
  const std::string ink = kInk;
  switch (f) {
    case 0:  // a quarter note
      return "<ellipse cx=\"36\" cy=\"27\" rx=\"3.2\" ry=\"2.4\" fill=\"" + ink +
             "\" transform=\"rotate(-20 36 27)\"/>\n<path d=\"M38.8 26.4 V15\" stroke=\"" + ink +
             "\" stroke-width=\"1.5\" stroke-linecap=\"round\"/>\n";
    case 1:  // two beamed eighths
      return "<ellipse cx=\"34\" cy=\"28\" rx=\"2.6\" ry=\"2\" fill=\"" + ink +
             "\"/>\n<ellipse cx=\"41\" cy=\"27\" rx=\"2.6\" ry=\"2\" fill=\"" + ink +
             "\"/>\n<path d=\"M36.3 27.6 V18 L43.3 17 V26.6\" fill=\"none\" stroke=\"" + ink +
             "\" stroke-width=\"1.5\" stroke-linejoin=\"round\"/>\n";
    case 3:  // a half note
      return "<ellipse cx=\"36\" cy=\"27\" rx=\"3.2\" ry=\"2.4\" fill=\"none\" stroke=\"" + ink +
             "\" stroke-width=\"1.4\" transform=\"rotate(-20 36 27)\"/>\n<path d=\"M39 26.2 "
             "V15\" stroke=\"" +
             ink + "\" stroke-width=\"1.5\" stroke-linecap=\"round\"/>\n";
    case 4:  // a sharp
      return "<path d=\"M35 17 V31 M39 16 V30 M32.5 21.5 L42 19.5 M32.5 26.5 L42 24.5\" "
             "stroke=\"" +
             ink + "\" stroke-width=\"1.5\" stroke-linecap=\"round\"/>\n";
    // Figure 2 comes here, as it has no case of its own.
    default:  // an eighth note, as on the hand-drawn boat
      return "<ellipse cx=\"37\" cy=\"26\" rx=\"3.2\" ry=\"2.4\" fill=\"" + ink +
             "\" transform=\"rotate(-20 37 26)\"/>\n<path d=\"M39.8 25.4 V14 Q43 16 43 19\" "
             "fill=\"none\" stroke=\"" +
             ink + "\" stroke-width=\"1.5\" stroke-linecap=\"round\"/>\n";
  }
}

// Returns a fragment for a 54 by 52 picture; f must be 0 to 4, which Picture checks. The order
// matters: the hull comes after the mast and sails to cover their lower ends, and its shine and
// portholes come after the hull.
std::string Boat(int f) {
  const Livery& l = kLiveries[f];
  std::string out;
  out += "<path d=\"M27 4 V38\" stroke=\"" + std::string(kInk) +
         "\" stroke-width=\"2.5\" stroke-linecap=\"round\"/>\n";
  out += "<path d=\"M29 6 Q44 18 47 34 H29 Z\" fill=\"" + std::string(l.frontSail) + "\" " +
         kOutlined + " stroke-linejoin=\"round\"/>\n";
  out += "<path d=\"M25 10 Q15 22 10 34 H25 Z\" fill=\"" + std::string(l.backSail) + "\" " +
         kOutlined + " stroke-linejoin=\"round\"/>\n";
  out += SailNote(f);
  out += "<path d=\"M4 36 H50 L44 46 H11 Z\" fill=\"" + std::string(l.hull) + "\" " + kOutlined +
         " stroke-linejoin=\"round\"/>\n";
  out += "<path d=\"M8 38 H30 Q16 40 11 43 Z\" fill=\"#FFFFFF\" opacity=\"0.35\"/>\n";
  for (int x : {17, 27, 37})
    out += "<circle cx=\"" + std::to_string(x) +
           "\" cy=\"41\" r=\"1.8\" fill=\"#FFF6DC\" stroke=\"#1E3C4B\" stroke-width=\"1\"/>\n";
  out +=
      "<path d=\"M31 9 Q38 15 41 22\" fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"1.5\" "
      "opacity=\"0.6\" stroke-linecap=\"round\"/>\n";
  return out;
}

// Each T mirrors the curve before it, so crests and troughs alternate from a single control point.
// The line ends at 64 less the shift, still beyond the right edge of 54 when the shift is 6.
std::string Wave(double shift) {
  return "<path d=\"M" + N(4 - shift) + " 47 Q" + N(10 - shift) + " 44 " + N(16 - shift) + " 47 T" +
         N(28 - shift) + " 47 T" + N(40 - shift) + " 47 T" + N(52 - shift) + " 47 T" +
         N(64 - shift) +
         " 47\" fill=\"none\" stroke=\"#BFE6F5\" stroke-width=\"2\" "
         "stroke-linecap=\"round\"/>\n";
}

std::string Vessel(int f, bool bob) {
  std::string out = Open(54, 52);
  out += Wave(bob ? 6 : 0);  // the picture's own bounds cut the wave
  // The transforms apply from right to left: the boat tilts by 4 degrees about a point low in its
  // hull, then rises by 1. The wave stays outside the group, so it doesn't tilt along.
  if (bob)
    out += "<g transform=\"translate(0 -1) rotate(-4 27 44)\">" + Boat(f) + "</g>\n";
  else
    out += Boat(f);
  return out + "</svg>\n";
}

std::string Capsized() {
  const Livery& l = kLiveries[2];
  std::string out = Open(54, 52);
  // keel up and tipped, the mast gone under, a splash either side
  out += "<g transform=\"rotate(-12 27 34)\">\n";
  out += "<path d=\"M27 40 V50\" stroke=\"" + std::string(kInk) +
         "\" stroke-width=\"2.5\" stroke-linecap=\"round\"/>\n";
  out += "<path d=\"M3 40 H51 L45 22 H9 Z\" fill=\"" + std::string(l.hull) + "\" " + kOutlined +
         " stroke-linejoin=\"round\"/>\n";
  out +=
      "<path d=\"M12 25.5 H30\" stroke=\"#FFFFFF\" stroke-width=\"2.5\" opacity=\"0.4\" "
      "stroke-linecap=\"round\"/>\n";
  for (int x : {16, 27, 38})
    out += "<circle cx=\"" + std::to_string(x) +
           "\" cy=\"32\" r=\"2.2\" fill=\"#FFF6DC\" stroke=\"#1E3C4B\" stroke-width=\"1\"/>\n";
  out += "</g>\n";
  // Drawn after the hull here, not before it as in Vessel, so the water lies over the sunken part.
  out += Wave(0);
  out +=
      "<path d=\"M-2 42 Q5 39 11 42 T23 42 T35 42 T47 42 T59 42\" fill=\"none\" "
      "stroke=\"#BFE6F5\" stroke-width=\"2\" stroke-linecap=\"round\"/>\n";
  // Each row is a drop's x, y and radius: three to the left of the hull and three to the right,
  // smaller the higher they fly.
  for (const auto& [x, y, r] : platform::Array<platform::Array<double, 3>, 6>{
           {{{4, 26, 2.4}, {8, 17, 1.7}, {3, 9, 1.2}, {50, 20, 2.4}, {46, 12, 1.7}, {51, 5, 1.2}}}})
    out += "<circle cx=\"" + N(x) + "\" cy=\"" + N(y) + "\" r=\"" + N(r) +
           "\" fill=\"#DDF3FF\" stroke=\"#1E3C4B\" stroke-width=\"1\"/>\n";
  return out + "</svg>\n";
}

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const char* b : {"imgSpin", "imgZap", "imgSpk"})
    for (const char* s : {"Up", "Dn"}) names.push_back(std::string(b) + s);
  for (const char* b : {"imgMinus", "imgPlus"})
    for (const char* s : {"Up", "Dn", "Off"}) names.push_back(std::string(b) + s);
  names.push_back("imgChordStrike");
  // Figure 2 offers only frame b, since its frame a is the hand-drawn boat; the list comes to 23
  // names in all.
  for (int f = 0; f < 5; ++f)
    for (const char* s : {"a", "b"})
      if (!(f == 2 && *s == 'a')) names.push_back("imgPlim" + std::to_string(f) + s);
  names.push_back("imgPlimCap");
  return names;
}

// Any unknown suffix counts as Up, so callers check the suffix first.
State StateOf(const std::string& suffix) {
  if (suffix == "Dn") return State::Down;
  if (suffix == "Off") return State::Off;
  return State::Up;
}

}  // namespace

// Gives no value for a name it doesn't know. A prefix alone isn't enough: the rest must be a
// suffix that kind of picture has, so imgSpinOff is refused while imgPlusOff is drawn.
std::optional<std::string> Picture(const std::string& name) {
  auto after = [&](const std::string& prefix) -> std::optional<std::string> {
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    if (name.rfind(prefix, 0) != 0) return std::nullopt;
    return name.substr(prefix.size());
  };
  auto updn = [](const std::string& s) { return s == "Up" || s == "Dn"; };
  auto three = [](const std::string& s) { return s == "Up" || s == "Dn" || s == "Off"; };
  if (auto r = after("imgSpin"); r && updn(*r))
    return Button(29, 28, 8, StateOf(*r), Flag(*r == "Dn" ? 1 : 0));
  if (auto r = after("imgZap"); r && updn(*r))
    return Button(29, 28, 8, StateOf(*r), Cross(*r == "Dn" ? 1 : 0));
  if (auto r = after("imgSpk"); r && updn(*r))
    return Button(29, 28, 8, StateOf(*r), Speaker(*r == "Dn" ? 1 : 0));
  if (auto r = after("imgMinus"); r && three(*r))
    return Button(22, 23, 7, StateOf(*r), Sign(false, StateOf(*r)));
  if (auto r = after("imgPlus"); r && three(*r))
    return Button(22, 23, 7, StateOf(*r), Sign(true, StateOf(*r)));
  if (name == "imgChordStrike") return Strike();
  if (name == "imgPlimCap") return Capsized();
  // Exactly one digit from 0 to 4 and one letter, a or b, which keeps the index into kLiveries in
  // range. imgPlim3b becomes figure 3 in its bobbing frame.
  if (auto r = after("imgPlim");
      r && r->size() == 2 && (*r)[0] >= '0' && (*r)[0] <= '4' && ((*r)[1] == 'a' || (*r)[1] == 'b'))
    return Vessel((*r)[0] - '0', (*r)[1] == 'b');
  return std::nullopt;
}

void Register() {
  PictureFamilies::RegisterOnce("stream game", Names, Picture);
}

}  // namespace stream::pictures
