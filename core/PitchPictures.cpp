// The twelve pitch pictures: one object a pitch class (C a doughnut, C# a deer ... B a teapot),
// the note name small in the top left corner, on a tile in the plain, lit, off or dark state.
// Every game and dialog that shows a pitch shows these. Drawn in a 58-unit square and scaled
// to the tile's size; the tile's outline stays 2 px at any size.
#include <array>
#include <functional>
#include <string>

#include "core/PictureFamilies.h"
#include "core/SvgParts.h"
#include "platform/base/Array.h"

namespace PictureFamilies {

namespace {

using SvgParts::N;

// Built during static initialisation, as is kObjects, so no picture may be drawn from another
// file's static initialiser. The helpers below take it as their default for extra.
const std::string kLine =
    std::string("stroke=\"") + SvgParts::kInk +
    "\" stroke-width=\"2\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";

// extra replaces the outline instead of adding to it, so "stroke=\"none\"" gives a bare shape. A
// caller that wants the outline plus another attribute passes kLine + " ...", because naming
// stroke twice in one tag would be invalid XML.
std::string Circle(double cx, double cy, double r, const std::string& fill,
                   const std::string& extra = kLine) {
  return "<circle cx=\"" + N(cx) + "\" cy=\"" + N(cy) + "\" r=\"" + N(r) + "\" fill=\"" + fill +
         "\" " + extra + "/>\n";
}

std::string Ellipse(double cx, double cy, double rx, double ry, const std::string& fill,
                    const std::string& extra = kLine) {
  return "<ellipse cx=\"" + N(cx) + "\" cy=\"" + N(cy) + "\" rx=\"" + N(rx) + "\" ry=\"" + N(ry) +
         "\" fill=\"" + fill + "\" " + extra + "/>\n";
}

std::string Path(const std::string& d, const std::string& fill, const std::string& extra = kLine) {
  return "<path d=\"" + d + "\" fill=\"" + fill + "\" " + extra + "/>\n";
}

// An open line cannot carry an outline of its own, so the objects call this twice with the same d:
// first wide in ink, then narrower in colour. Widths 5 and 2.5 leave an ink edge of 1.25 on each
// side.
std::string Stroke(const std::string& d, const std::string& colour, double width) {
  return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" +
         N(width) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
}

// A full circle as a subpath, for shapes with holes (even-odd fill).
std::string Ring(double cx, double cy, double r) {
  // Starts at the leftmost point and goes round in two half circles, since SVG drops an arc whose
  // ends coincide. Ring(29, 30, 19) starts at 10 30, moves 38 right and then 38 back. The trailing
  // space lets another subpath follow directly.
  return "M" + N(cx - r) + " " + N(cy) + " a" + N(r) + " " + N(r) + " 0 1 0 " + N(2 * r) + " 0 a" +
         N(r) + " " + N(r) + " 0 1 0 " + N(-2 * r) + " 0 Z ";
}

// The soft highlight at the top left of every object.
std::string Shine(double cx, double cy, double rx, double ry) {
  return "<ellipse cx=\"" + N(cx) + "\" cy=\"" + N(cy) + "\" rx=\"" + N(rx) + "\" ry=\"" + N(ry) +
         "\" fill=\"#FFFFFF\" opacity=\"0.55\"/>\n";
}

std::string Doughnut() {
  // Both rings turn the same way, so the default nonzero rule would fill the hole; even-odd leaves
  // it open. The icing repeats the 6.5 ring so that the tile shows through both layers.
  std::string o =
      Path(Ring(29, 30, 19) + Ring(29, 30, 6.5), "#D9964A", kLine + " fill-rule=\"evenodd\"");
  o += Path(
      "M12.5 27 Q14 13 29 12.5 Q44 13 45.5 27 Q47 33 42 35 Q38 38 34 34 Q31 33 29 36.5 "
      "Q26 33 23 35 Q18 38 15 34 Q11 32 12.5 27 Z " +
          Ring(29, 30, 6.5),
      "#F27BA6", kLine + " fill-rule=\"evenodd\"");
  // Centre x, centre y and rotation in degrees. Row i takes its colour from colours[i], so the two
  // lists must keep the same length.
  const std::array<std::array<double, 3>, 6> sprinkles = {
      {{18, 22, 30}, {24, 16, -20}, {35, 16, 40}, {41, 24, -35}, {21, 30, 70}, {38, 30, 10}}};
  const platform::Array<const char*, 6> colours = {"#FFE45C", "#5BC0EB", "#FFFFFF",
                                                   "#7BD389", "#FFFFFF", "#5BC0EB"};
  for (std::size_t i = 0; i < sprinkles.size(); ++i) {
    const auto& s = sprinkles[i];
    // The 5 x 2 bar is placed by its corner, half its size back from the centre, and then turned
    // about that centre: the first has its corner at 15.5 21 and rotates by 30 degrees about 18
    // 22.
    o += "<rect x=\"" + N(s[0] - 2.5) + "\" y=\"" + N(s[1] - 1) +
         "\" width=\"5\" height=\"2\" rx=\"1\" fill=\"" + colours[i] + "\" transform=\"rotate(" +
         N(s[2]) + " " + N(s[0]) + " " + N(s[1]) + ")\"/>\n";
  }
  o += Shine(20, 17, 4, 2);
  return o;
}

// Painted back to front: the head goes over the roots of the antlers and ears, and the face goes
// on last.
std::string Deer() {
  std::string o;
  // antlers
  o += Stroke("M22 19 L16 8 M19 13 L12 12 M17 10 L18 5 M36 19 L42 8 M39 13 L46 12 M41 10 L40 5",
              SvgParts::kInk, 5);
  o += Stroke("M22 19 L16 8 M19 13 L12 12 M17 10 L18 5 M36 19 L42 8 M39 13 L46 12 M41 10 L40 5",
              "#E8C48A", 2.5);
  // ears
  o += Path("M21 23 Q9 19 8 24 Q11 29 21 28 Z", "#B5733E");
  o += Path("M37 23 Q49 19 50 24 Q47 29 37 28 Z", "#B5733E");
  // head and muzzle
  o += Path("M20 22 Q29 15 38 22 Q40 34 34 46 Q29 52 24 46 Q18 34 20 22 Z", "#C98447");
  o += Ellipse(29, 45, 6, 5, "#EBCB9E");
  o += Ellipse(29, 42.5, 3, 2.2, SvgParts::kInk, "stroke=\"none\"");
  o += Circle(24.5, 30, 2.2, SvgParts::kInk, "stroke=\"none\"");
  o += Circle(33.5, 30, 2.2, SvgParts::kInk, "stroke=\"none\"");
  o += Circle(23.8, 29.3, 0.8, "#FFFFFF", "stroke=\"none\"");
  o += Circle(32.8, 29.3, 0.8, "#FFFFFF", "stroke=\"none\"");
  o += Shine(26, 21, 3.5, 1.5);
  return o;
}

std::string Rain() {
  std::string o;
  o += Path(
      "M14 30 Q8 30 8 24 Q8 18 15 18 Q16 10 25 10 Q32 10 34 15 Q37 12 42 14 Q48 16 47 22 "
      "Q52 24 50 29 Q49 31 45 31 Z",
      "#C9D9E3");
  o += Shine(20, 16, 5, 2);
  // Each pair is the tip of a drop. Two mirrored curves run down to a point 11 below and back:
  // from 18 36 the drop ends at 18 47. The controls lie 5 to either side, but a quadratic curve
  // reaches half that, so the drop is 5 wide.
  for (const auto& [x, y] : std::array<std::array<double, 2>, 3>{{{18, 36}, {29, 40}, {40, 36}}})
    o += Path("M" + N(x) + " " + N(y) + " Q" + N(x + 5) + " " + N(y + 8) + " " + N(x) + " " +
                  N(y + 11) + " Q" + N(x - 5) + " " + N(y + 8) + " " + N(x) + " " + N(y) + " Z",
              "#3B8FE0");
  return o;
}

std::string Mailbox() {
  std::string o;
  o += "<rect x=\"26\" y=\"34\" width=\"6\" height=\"18\" fill=\"#9B6A3C\" " + kLine + "/>\n";
  o += Path("M10 34 V22 Q10 12 20 12 H38 Q48 12 48 22 V34 Z", "#4F7FD1");
  // The lighter front covers the left part of the body and repeats its left edge and corner, so a
  // change to one outline must be made in the other.
  o += Path("M10 22 Q10 12 20 12 Q30 12 30 22 V34 H10 Z", "#6E98E0");
  o += Stroke("M15 28 H25", SvgParts::kInk, 2);
  // the flag, up
  o += Stroke("M42 24 V8", SvgParts::kInk, 2);
  o += Path("M42 8 H50 V14 H42 Z", "#E0533F");
  o += Shine(17, 16, 4, 1.6);
  return o;
}

std::string Mirror() {
  std::string o;
  o += "<rect x=\"26\" y=\"38\" width=\"6\" height=\"15\" rx=\"3\" fill=\"#D8A23A\" " + kLine +
       "/>\n";
  // The frame reaches down to y 42 and so hides the top of the handle, which starts at 38. The
  // glass has both radii 4.5 smaller, which leaves the visible rim.
  o += Ellipse(29, 24, 15, 18, "#F2C14E");
  o += Ellipse(29, 24, 10.5, 13.5, "#BDE6F6");
  o += Path("M23 16 Q26 12 30 12", "none",
            "stroke=\"#FFFFFF\" stroke-width=\"2.5\" stroke-linecap=\"round\"");
  o += Path("M22 22 L30 14 M23 28 L34 17", "none",
            "stroke=\"#FFFFFF\" stroke-width=\"2\" stroke-linecap=\"round\" opacity=\"0.7\"");
  return o;
}

std::string Fox() {
  std::string o;
  o += Path("M12 10 L24 20 L16 28 Z", "#E8772E");
  o += Path("M46 10 L34 20 L42 28 Z", "#E8772E");
  o += Path("M15 14 L21 20 L17 24 Z", SvgParts::kInk, "stroke=\"none\" opacity=\"0.7\"");
  o += Path("M43 14 L37 20 L41 24 Z", SvgParts::kInk, "stroke=\"none\" opacity=\"0.7\"");
  o += Path("M10 24 Q12 16 29 16 Q46 16 48 24 Q46 34 29 50 Q12 34 10 24 Z", "#F08A3C");
  // The pale lower face ends with the same three curves as the head's lower edge. Alter them
  // together, or the two outlines part.
  o += Path("M10 24 Q17 34 29 36 Q41 34 48 24 Q46 34 29 50 Q12 34 10 24 Z", "#FFF3E0");
  o += Circle(29, 47, 3, SvgParts::kInk, "stroke=\"none\"");
  o += Ellipse(21, 26, 2, 2.6, SvgParts::kInk, "stroke=\"none\"");
  o += Ellipse(37, 26, 2, 2.6, SvgParts::kInk, "stroke=\"none\"");
  o += Shine(24, 19, 5, 1.6);
  return o;
}

std::string Feet() {
  std::string o;
  // Drawn about its own origin with the big toe at x -6. The mirroring applies before the move, so
  // the left foot's big toe lands at 20 + 6 = 26 and the right one's at 38 - 6 = 32, facing each
  // other.
  auto foot = [&](double x, double y, bool mirrored) {
    std::string f = "<g transform=\"translate(" + N(x) + " " + N(y) + ")" +
                    (mirrored ? " scale(-1 1)" : "") + "\">\n";
    f += Path("M-6 4 Q-8 -6 -2 -8 Q6 -9 6 2 Q6 12 2 17 Q-2 20 -5 16 Q-6 12 -6 4 Z", "#F3B79B");
    const std::array<std::array<double, 3>, 5> toes = {
        {{-6, -12, 2.6}, {-1.5, -14, 2.3}, {2.5, -13.2, 2}, {5.5, -11, 1.7}, {7.5, -7.8, 1.4}}};
    for (const auto& t : toes) f += Circle(t[0], t[1], t[2], "#F3B79B");
    return f + "</g>\n";
  };
  o += foot(20, 32, true);
  o += foot(38, 28, false);
  return o;
}

std::string Soap() {
  std::string o;
  o += Path("M9 34 L13 28 H45 L49 34 V40 Q49 44 45 44 H13 Q9 44 9 40 Z", "#E76F9C");
  o += Path("M9 34 L13 28 H45 L49 34 Z", "#F59DBE");
  o += Ellipse(29, 31, 10, 2, "#F8BDD4", "stroke=\"none\"");
  // Centre and radius of each bubble. The glint scales with it: the bubble of radius 4 at 31 14
  // gets one of radius 1.2 at 29.6 12.6, well inside the rim.
  for (const auto& b : std::array<std::array<double, 3>, 4>{
           {{20, 19, 5.5}, {31, 14, 4}, {39, 21, 3.5}, {44, 11, 2.5}}}) {
    o += Circle(b[0], b[1], b[2], "#DFF4FF");
    o += Circle(b[0] - b[2] * 0.35, b[1] - b[2] * 0.35, b[2] * 0.3, "#FFFFFF", "stroke=\"none\"");
  }
  return o;
}

std::string Ladybug() {
  std::string o;
  o += Stroke("M14 24 L7 20 M13 33 L6 34 M16 42 L10 47 M44 24 L51 20 M45 33 L52 34 M42 42 L48 47",
              SvgParts::kInk, 2.2);
  o += Circle(29, 17, 8, SvgParts::kInk);
  // The body's top is at y 17, so it covers the lower half of the head and the inner ends of the
  // legs. The eyes end at about 16 and stay clear of it.
  o += Circle(29, 33, 16, "#E0413A");
  o += Stroke("M29 18 V49", SvgParts::kInk, 2);
  for (const auto& s : std::array<std::array<double, 3>, 6>{
           {{22, 27, 3}, {36, 27, 3}, {20, 38, 2.6}, {38, 38, 2.6}, {25, 44, 2}, {33, 44, 2}}})
    o += Circle(s[0], s[1], s[2], SvgParts::kInk, "stroke=\"none\"");
  o += Circle(26, 14.5, 1.6, "#FFFFFF", "stroke=\"none\"");
  o += Circle(32, 14.5, 1.6, "#FFFFFF", "stroke=\"none\"");
  o += Shine(21, 22, 4, 2);
  return o;
}

std::string Lock() {
  std::string o;
  o += Stroke("M19 27 V19 Q19 9 29 9 Q39 9 39 19 V27", SvgParts::kInk, 8);
  o += Stroke("M19 27 V19 Q19 9 29 9 Q39 9 39 19 V27", "#B9C6CE", 4.5);
  // Comes after the shackle, whose ends run to y 27 and have round caps; the body starting at 26
  // hides them.
  o += "<rect x=\"12\" y=\"26\" width=\"34\" height=\"25\" rx=\"5\" fill=\"#F2B33D\" " + kLine +
       "/>\n";
  o += Path("M29 33 a3.5 3.5 0 0 1 2 6.4 L32.5 45 H25.5 L27 39.4 A3.5 3.5 0 0 1 29 33 Z",
            SvgParts::kInk, "stroke=\"none\"");
  o += Shine(19, 30, 4, 1.6);
  return o;
}

std::string Table() {
  std::string o;
  o += "<rect x=\"12\" y=\"27\" width=\"5\" height=\"23\" rx=\"1.5\" fill=\"#8C5A2E\" " + kLine +
       "/>\n";
  o += "<rect x=\"41\" y=\"27\" width=\"5\" height=\"23\" rx=\"1.5\" fill=\"#8C5A2E\" " + kLine +
       "/>\n";
  o += Stroke("M17 36 H41", SvgParts::kInk, 5);
  o += Stroke("M17 36 H41", "#A66B37", 2.5);
  o += Path("M6 25 L12 17 H46 L52 25 V29 H6 Z", "#B87A40");
  // Repeats the upper points of the slab before it and stops at y 25, leaving the darker strip
  // down to 29 as the front edge.
  o += Path("M6 25 L12 17 H46 L52 25 Z", "#D39A5C");
  o += Shine(22, 21, 6, 1.4);
  return o;
}

std::string Teapot() {
  std::string o;
  o += Stroke("M40 24 Q52 22 49 33 Q47 39 40 40", SvgParts::kInk, 6);
  o += Stroke("M40 24 Q52 22 49 33 Q47 39 40 40", "#3BAE9F", 3);
  o += Path("M17 32 L6 20 L9 18 L20 27 Z", "#3BAE9F");
  // The body must follow the handle and spout, because it covers the ends where they join it.
  o += Path("M14 26 Q14 18 29 18 Q44 18 44 26 V38 Q44 48 29 48 Q14 48 14 38 Z", "#4CC3B3");
  o += Path("M20 19 Q29 11 38 19 Z", "#3BAE9F");
  o += Circle(29, 11.5, 3, "#F2C14E");
  o += Path("M14 36 H44", "none", "stroke=\"#FFFFFF\" stroke-width=\"2.5\" opacity=\"0.6\"");
  o += Shine(21, 24, 4.5, 2);
  return o;
}

// Indexed by pitch class in the same order as kLetters: entry 6 is Feet, for F#. The entries are
// functions, so an object's text is built when a picture asks for it.
const platform::Array<std::function<std::string()>, 12> kObjects = {
    Doughnut, Deer, Rain, Mailbox, Mirror, Fox, Feet, Soap, Ladybug, Lock, Table, Teapot};

constexpr platform::Array<char, 12> kLetters = {'C', 'C', 'D', 'D', 'E', 'F',
                                                'F', 'G', 'G', 'A', 'A', 'B'};

// Expects a pitch already brought into 0..11; 13 would count as white. A black key shares its
// letter with the white key below it.
bool IsBlack(int pitch) {
  return pitch == 1 || pitch == 3 || pitch == 6 || pitch == 8 || pitch == 10;
}

// A sharp sturdier than the chord tiles' one: it is read at a small size.
std::string Sharp(double x, double base, double s, const std::string& ink) {
  // s is the font size and base the text baseline. Uprights and bars need separate paths because
  // their widths differ, 0.1 and 0.15 of s. The bars climb by 0.1 of s from left to right.
  const std::string st = "fill=\"none\" stroke=\"" + ink + "\" stroke-linecap=\"butt\"";
  return "<path d=\"M" + N(x + 0.14 * s) + " " + N(base - 0.8 * s) + " V" + N(base + 0.06 * s) +
         " M" + N(x + 0.34 * s) + " " + N(base - 0.86 * s) + " V" + N(base) + "\" stroke-width=\"" +
         N(0.1 * s) + "\" " + st + "/>\n<path d=\"M" + N(x) + " " + N(base - 0.2 * s) + " L" +
         N(x + 0.48 * s) + " " + N(base - 0.3 * s) + " M" + N(x) + " " + N(base - 0.5 * s) + " L" +
         N(x + 0.48 * s) + " " + N(base - 0.6 * s) + "\" stroke-width=\"" + N(0.15 * s) + "\" " +
         st + "/>\n";
}

// In ems: the 0.02 gap before the sharp, its 0.48 width and 0.04 to spare.
constexpr double kSharpAdvance = 0.54;

// The note name, a letter and a sharp for the black keys; x is the left end.
std::string NoteLabel(int pitch, double x, double base, double s, const std::string& ink) {
  const char letter = kLetters[pitch];
  std::string out = SvgParts::Text(x, base, s, ink, std::string(1, letter));
  if (IsBlack(pitch)) out += Sharp(x + SvgParts::Advance(letter) * s + 0.02 * s, base, s, ink);
  return out;
}

// Must follow the layout in NoteLabel, since the patch behind the name is sized from it. For C# at
// size 14 it gives (0.66 + 0.54) * 14 = 16.8.
double NoteLabelWidth(int pitch, double s) {
  return SvgParts::Advance(kLetters[pitch]) * s + (IsBlack(pitch) ? kSharpAdvance * s : 0);
}

}  // namespace

std::string PitchPicture(int pitch, PitchLook look, int size) {
  // Pixels per drawing unit: 1 at size 58, about 0.655 at 38. The divisor is a double, as integer
  // division would give 0 for the small tile.
  const double k = size / 58.0;
  // tile, note name, and how much of the object shows
  std::string fill = SvgParts::kIvory, ink = SvgParts::kInk, object = "1";
  std::string ring;
  double sheen = 0.45;
  switch (look) {
    case PitchLook::Plain:
      break;
    case PitchLook::Lit:
      fill = "#FFD93D";
      ring =
          "<rect x=\"4.5\" y=\"4.5\" width=\"49\" height=\"49\" rx=\"7\" fill=\"none\" "
          "stroke=\"#FFFFFF\" stroke-width=\"2.5\" opacity=\"0.95\"/>\n";
      break;
    case PitchLook::Off:
      fill = "#A9BFCB";
      ink = "#5F7884";
      // Set on the group around the object, so it fades as one picture and its covered parts do
      // not show through.
      object = "0.35";
      sheen = 0.2;
      break;
    case PitchLook::Dark:
      fill = "#35566A";
      ink = SvgParts::kIvory;
      sheen = 0.15;
      break;
  }
  // In C++ the remainder of a negative number is negative, hence the second step: -1 becomes 11.
  // 12 becomes 0 and draws the doughnut, not a blank note.
  const int p = ((pitch % 12) + 12) % 12;
  std::string out = SvgParts::Open(size, size);
  // Written in real pixels, before the scaled group opens, which keeps the outline 2 px wide. The
  // inset of 1 leaves room for the outer half of that stroke: at size 38 it spans exactly 0 to 38.
  out += "<rect x=\"1\" y=\"1\" width=\"" + N(size - 2) + "\" height=\"" + N(size - 2) +
         "\" rx=\"" + N(10 * k) + "\" fill=\"" + fill + "\" " + SvgParts::Outlined() + "/>\n";
  out += SvgParts::Highlight(size, size, sheen);
  out += "<g transform=\"scale(" + N(k) + ")\">\n";
  out += ring;
  // the object a little smaller and off to the bottom right, leaving the corner to the name
  out += "<g opacity=\"" + object + "\" transform=\"translate(9.2 9.2) scale(0.8)\">\n" +
         kObjects[p]() + "</g>\n";
  // the name, 14 px on the big tiles and 11 on the small ones, on a patch of the tile's own
  // colour so that no part of the object blurs it
  const double s = (size >= 58 ? 14 : 11) / k, x = 5, base = 4.5 + 0.72 * s;
  // Drawn after the object and before the name. s was divided by k, so scaling brings it back to
  // 14 or 11 px. The text starts at x 5, which leaves a margin of 2 on both sides; on the big tile
  // the patch runs from y 3 to 17.08 around a baseline at 14.58.
  out += "<rect x=\"3\" y=\"3\" width=\"" + N(NoteLabelWidth(p, s) + 4) + "\" height=\"" +
         N(0.72 * s + 4) + "\" rx=\"4\" fill=\"" + fill + "\" opacity=\"0.85\"/>\n";
  out += NoteLabel(p, x, base, s, ink);
  out += "</g>\n";
  return out + SvgParts::Close();
}

}  // namespace PictureFamilies
