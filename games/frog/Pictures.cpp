/*
 * Draws the frog game's pictures as SVG text, put together from string pieces when a picture is
 * asked for by name. Picture compares the name with one family after another, reads the frame or
 * button state from what follows the prefix, and calls that family's drawing function; an unknown
 * name gives no value. Names lists the pictures on offer, and Register hands both functions to the
 * picture layer, so a new picture needs an entry in Names and a branch in Picture. The drawing
 * functions take their arguments as given and rely on Picture to have matched them first.
 */
#include "games/frog/Pictures.h"

#include <cmath>
#include <vector>

#include "core/PictureFamilies.h"
#include "core/SvgParts.h"
#include "platform/base/Format.h"

namespace frog::pictures {

namespace {

using SvgParts::kIvory;
using SvgParts::N;
using SvgParts::Open;
constexpr double kPi = 3.14159265358979323846;

// Filled by a call during static initialisation, so Pad and BigBug, which read it, must not run
// before that.
const std::string kOutlined = SvgParts::Outlined();

// ---- the frog, drawn facing left; the right-facing frames mirror it

const char* kBody =
    "<ellipse cx=\"47\" cy=\"36\" rx=\"26\" ry=\"18\" fill=\"#5DBB46\" stroke=\"#1E3C4B\" "
    "stroke-width=\"2\"/>\n"
    "<ellipse cx=\"36\" cy=\"42\" rx=\"14\" ry=\"10\" fill=\"#C3E69A\"/>\n"
    "<ellipse cx=\"28\" cy=\"25\" rx=\"21\" ry=\"13\" fill=\"#5DBB46\" stroke=\"#1E3C4B\" "
    "stroke-width=\"2\"/>\n"
    "<path d=\"M10 30 Q20 36 34 32\" fill=\"none\" stroke=\"#1E3C4B\" stroke-width=\"2\" "
    "stroke-linecap=\"round\"/>\n"
    "<circle cx=\"19\" cy=\"13\" r=\"7.5\" fill=\"#5DBB46\" stroke=\"#1E3C4B\" "
    "stroke-width=\"2\"/>\n"
    "<circle cx=\"36\" cy=\"11\" r=\"7.5\" fill=\"#5DBB46\" stroke=\"#1E3C4B\" "
    "stroke-width=\"2\"/>\n"
    "<circle cx=\"19\" cy=\"13\" r=\"4.6\" fill=\"#FFFFFF\"/>\n"
    "<circle cx=\"36\" cy=\"11\" r=\"4.6\" fill=\"#FFFFFF\"/>\n"
    "<circle cx=\"17\" cy=\"13.5\" r=\"2.5\" fill=\"#1E3C4B\"/>\n"
    "<circle cx=\"34\" cy=\"11.5\" r=\"2.5\" fill=\"#1E3C4B\"/>\n"
    "<circle cx=\"14\" cy=\"23\" r=\"1.2\" fill=\"#1E3C4B\"/>\n"
    "<circle cx=\"20\" cy=\"22\" r=\"1.2\" fill=\"#1E3C4B\"/>\n"
    "<circle cx=\"60\" cy=\"30\" r=\"3\" fill=\"#3F9A35\"/>\n"
    "<circle cx=\"52\" cy=\"24\" r=\"2\" fill=\"#3F9A35\"/>\n"
    "<circle cx=\"67\" cy=\"40\" r=\"2.2\" fill=\"#2F7F28\"/>\n"
    "<ellipse cx=\"40\" cy=\"24\" rx=\"9\" ry=\"4\" fill=\"#FFFFFF\" opacity=\"0.35\" "
    "transform=\"rotate(-15 40 24)\"/>\n"
    "<ellipse cx=\"16\" cy=\"9\" rx=\"2.5\" ry=\"1.5\" fill=\"#FFFFFF\" opacity=\"0.5\"/>\n";

const char* kFoldedHindLeg =
    "<ellipse cx=\"62\" cy=\"42\" rx=\"17\" ry=\"13\" fill=\"#3F9A35\" stroke=\"#1E3C4B\" "
    "stroke-width=\"2\"/>\n"
    "<path d=\"M56 53 Q68 55 76 53 Q82 54 82 57 Q80 59 74 58 H56 Q53 56 56 53 Z\" "
    "fill=\"#3F9A35\" stroke=\"#1E3C4B\" stroke-width=\"2\" stroke-linejoin=\"round\"/>\n";

// A leg as a thick green stroke with a dark rim, and three toes at its end.
std::string Leg(const std::string& d, double ex, double ey, double width, double toeDir) {
  // The rim is the same path drawn first and 4 wider, which leaves 2 of dark on each side of the
  // green stroke laid over it.
  std::string out = "<path d=\"" + d + "\" fill=\"none\" stroke=\"#1E3C4B\" stroke-width=\"" +
                    N(width + 4) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
  out += "<path d=\"" + d + "\" fill=\"none\" stroke=\"#3F9A35\" stroke-width=\"" + N(width) +
         "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
  std::string toes;
  // The toes are 5 long and spread 0.6 radians to either side of toeDir. As y grows downward, a
  // positive angle points down.
  for (double a : {-0.6, 0.0, 0.6}) {
    double ang = toeDir + a;
    toes += "M" + N(ex) + " " + N(ey) + " L" + N(ex + 5 * std::cos(ang)) + " " +
            N(ey + 5 * std::sin(ang)) + " ";
  }
  out += "<path d=\"" + toes +
         "\" fill=\"none\" stroke=\"#1E3C4B\" stroke-width=\"3\" stroke-linecap=\"round\"/>\n";
  return out;
}

// Bends from the shoulder at (27, 40) through a point 2 left of and 2 below the midpoint: for a
// foot at (19, 55) that is (21, 49.5). The toes point down and to the left, the way the frog
// faces.
std::string FrontLeg(double ex, double ey) {
  return Leg(
      "M27 40 Q" + N((27 + ex) / 2 - 2) + " " + N((40 + ey) / 2 + 2) + " " + N(ex) + " " + N(ey),
      ex, ey, 4, kPi * 0.75);
}

// A point x, y of the drawing lands at 0.82x + 15.5, 0.82y + 10.6. The flat sole of the folded
// foot, y = 58, comes to 58.16, just inside the 60-high canvas.
constexpr double kFrogScale = 0.82;
constexpr double kFrogShiftX = 15.5;
constexpr double kFrogShiftY = 10.6;

std::string FrogLeft(int frame) {
  std::string out = Open(84, 60);
  // frame: lift of the body (rotation about the hip), crouch, and the legs
  struct Pose {
    // Degrees and vertical scale. As the frog faces left, a positive angle lifts its head and a
    // negative one dips it.
    double rotate, squash;
    bool folded;
    // Where the feet end, before scaling. The hind pair is read only when folded is false, hence
    // the zeros in the folded rows.
    double hindX, hindY, frontX, frontY;
  };
  static const Pose poses[6] = {
      {0, 1.0, true, 0, 0, 19, 55},       // sitting
      {0, 0.88, true, 0, 0, 17, 56},      // crouching to leap
      {12, 1.0, false, 80, 56, 14, 48},   // pushing off
      {4, 1.0, false, 81, 48, 8, 42},     // stretched in the air
      {-10, 1.0, false, 79, 40, 10, 54},  // reaching for the pad
      {0, 0.9, true, 0, 0, 15, 56},       // landed
  };
  // The frame must be 0 to 5; OneDigit sees to that for names that come through Picture.
  const Pose& p = poses[frame];
  // Transforms act from right to left: the turn about the hip, the squash, then a shift down that
  // makes up for the squash at y = 58. At 0.88, 58 shrinks to 51.04 and the shift adds 6.96, so
  // the ground line stays put while the frog crouches.
  std::string g = "<g transform=\"translate(0 " + N(58 * (1 - p.squash)) + ") scale(1 " +
                  N(p.squash) + ") rotate(" + N(p.rotate) + " 58 44)\">\n";
  // Smaller than the canvas and set toward its back, so that the sitting frog stands on its
  // 55-pixel pad whichever way it faces, with room left for the legs of a leap.
  out += "<g transform=\"translate(" + N(kFrogShiftX) + " " + N(kFrogShiftY) + ") scale(" +
         N(kFrogScale) + ")\">\n" + g;
  // Painting order is depth: the hind leg goes under the body, which hides its joint, and the
  // front leg goes on top.
  if (p.folded) {
    out += kFoldedHindLeg;
  } else {
    out += Leg("M60 42 Q" + N((60 + p.hindX) / 2 + 4) + " " + N((42 + p.hindY) / 2 - 6) + " " +
                   N(p.hindX) + " " + N(p.hindY),
               p.hindX, p.hindY, 7, 0.2);
  }
  out += kBody;
  out += FrontLeg(p.frontX, p.frontY);
  out += "</g>\n</g>\n</svg>\n";
  return out;
}

// Keeps the opening tag and the closing svg tag outside the flipped group, so size and view stay
// as they were. Each x becomes 84 - x, with 84 the width FrogLeft opens: a front foot at 19 moves
// to 65. A change of that width must be made here too.
std::string Mirrored(const std::string& svg) {
  // The whole drawing flipped about the vertical middle.
  std::size_t start = svg.find('>') + 1;
  std::size_t end = svg.rfind("</svg>");
  return svg.substr(0, start) + "\n<g transform=\"translate(84 0) scale(-1 1)\">" +
         svg.substr(start, end - start) + "</g>\n</svg>\n";
}

// ---- lily pads: the leaf's notch turns a tenth of the way round from one picture to the next

std::string Pad(int k) {
  const double cx = 27.5, cy = 15, rx = 25.5, ry = 11;
  // Picture 0 has its notch at the top; each step adds 36 degrees clockwise, so picture 5 has it
  // at the bottom. Only the angles move, so the leaf keeps its flat outline.
  const double notch = -kPi / 2 + k * 2 * kPi / 10;
  // Half the notch's opening, in radians, left free on either side of its middle.
  const double gap = 0.34;
  std::string d = "M" + N(cx) + " " + N(cy);
  // 41 points run round the ellipse from one lip of the notch to the other; the path starts at the
  // centre and closes there, which cuts the wedge.
  for (int i = 0; i <= 40; ++i) {
    double a = notch + gap + (2 * kPi - 2 * gap) * i / 40;
    d += " L" + N(cx + rx * std::cos(a)) + " " + N(cy + ry * std::sin(a));
  }
  d += " Z";
  std::string out = Open(55, 27);
  out +=
      "<ellipse cx=\"27.5\" cy=\"17.5\" rx=\"25\" ry=\"8.5\" fill=\"#1E3C4B\" opacity=\"0.25\"/>\n";
  out += "<path d=\"" + d + "\" fill=\"#3E9B4F\" " + kOutlined + " stroke-linejoin=\"round\"/>\n";
  std::string veins;
  // Dividing by 6 and taking 1 to 5 keeps the veins off both lips of the notch.
  for (int i = 1; i <= 5; ++i) {
    double a = notch + gap + (2 * kPi - 2 * gap) * i / 6;
    veins += "M" + N(cx) + " " + N(cy) + " L" + N(cx + rx * 0.8 * std::cos(a)) + " " +
             N(cy + ry * 0.8 * std::sin(a)) + " ";
  }
  out += "<path d=\"" + veins +
         "\" stroke=\"#2B7A3A\" stroke-width=\"1\" fill=\"none\" "
         "stroke-linecap=\"round\"/>\n";
  out +=
      "<ellipse cx=\"16\" cy=\"10\" rx=\"8\" ry=\"2.5\" fill=\"#FFFFFF\" opacity=\"0.3\" "
      "transform=\"rotate(-6 16 10)\"/>\n";
  return out + "</svg>\n";
}

// ---- the starting-distance arrows, in the look of the Next button

using PictureFamilies::ButtonLook;

std::string ArrowGlyph(bool left, ButtonLook st) {
  const std::string c = st == ButtonLook::Off ? "#C3CFD5" : kIvory;
  const double d = st == ButtonLook::Down ? 1 : 0;
  // Fractions of the 41-wide button, mirrored about its middle: the tip is at 11.48 for left and
  // 29.52 for right. The glyph must follow any change of the size passed in Picture.
  const double tip = left ? 41 * 0.28 : 41 * 0.72, back = left ? 41 * 0.64 : 41 * 0.36;
  return "<path d=\"M" + N(tip + d) + " " + N(12.5 + d) + " L" + N(back + d) + " " + N(6 + d) +
         " L" + N(back + d) + " " + N(19 + d) + " Z\" fill=\"" + c +
         "\" stroke=\"#1E3C4B\" stroke-width=\"1.5\" stroke-linejoin=\"round\"/>\n";
}

// ---- the big bug: a fat fly, pressed one pixel down

std::string BigBug(bool down) {
  // Pressed, whatever goes through X and Y moves 1.5 right and down; the ground shadow has fixed
  // coordinates and stays where it is.
  const double d = down ? 1.5 : 0;
  auto X = [&](double x) { return N(x + d); };
  auto Y = [&](double y) { return N(y + d); };
  std::string out = Open(77, 82);
  out +=
      "<ellipse cx=\"38.5\" cy=\"78\" rx=\"22\" ry=\"3.5\" fill=\"#1E3C4B\" opacity=\"0.25\"/>\n";
  // legs
  std::string legs;
  for (int s : {-1, 1})
    for (int i = 0; i < 3; ++i) {
      // The leg pairs start at 44, 53 and 62, and their feet reach 52, 64 and 76, so the rear legs
      // spread further down.
      double y = 44 + i * 9;
      legs += "M" + X(38.5 + s * 8) + " " + Y(y) + " Q" + X(38.5 + s * 22) + " " + Y(y - 6) + " " +
              X(38.5 + s * 27) + " " + Y(y + 8 + i * 3) + " ";
    }
  out += "<path d=\"" + legs +
         "\" fill=\"none\" stroke=\"#1E3C4B\" stroke-width=\"3\" "
         "stroke-linecap=\"round\"/>\n";
  // wings
  for (int s : {-1, 1})
    out += "<ellipse cx=\"" + X(38.5 + s * 17) + "\" cy=\"" + Y(30) +
           "\" rx=\"15\" ry=\"24\" transform=\"rotate(" + N(s * 28) + " " + X(38.5 + s * 17) + " " +
           Y(30) + ")\" fill=\"#DDF3FF\" fill-opacity=\"0.8\" " + kOutlined + "/>\n";
  // body and head
  out += "<ellipse cx=\"" + X(38.5) + "\" cy=\"" + Y(52) +
         "\" rx=\"15\" ry=\"21\" fill=\"#4A4E7A\" " + kOutlined + "/>\n";
  out += "<path d=\"M" + X(25) + " " + Y(50) + " H" + X(52) + " M" + X(24.5) + " " + Y(58) + " H" +
         X(52.5) + " M" + X(27) + " " + Y(66) + " H" + X(50) +
         "\" stroke=\"#F6C945\" stroke-width=\"3\" stroke-linecap=\"round\"/>\n";
  out += "<circle cx=\"" + X(38.5) + "\" cy=\"" + Y(26) + "\" r=\"13\" fill=\"#4A4E7A\" " +
         kOutlined + "/>\n";
  for (int s : {-1, 1}) {
    out += "<circle cx=\"" + X(38.5 + s * 8) + "\" cy=\"" + Y(22) +
           "\" r=\"7.5\" fill=\"#E0533F\" " + kOutlined + "/>\n";
    // The glint sits 2.5 left of the centre in both eyes, not mirrored, as if lit from one side.
    out += "<circle cx=\"" + X(36 + s * 8) + "\" cy=\"" + Y(19.5) +
           "\" r=\"2.2\" fill=\"#FFFFFF\" opacity=\"0.8\"/>\n";
  }
  out += "<path d=\"M" + X(33) + " " + Y(32) + " Q" + X(38.5) + " " + Y(37) + " " + X(44) + " " +
         Y(32) +
         "\" fill=\"none\" stroke=\"#1E3C4B\" stroke-width=\"2\" stroke-linecap=\"round\"/>\n";
  out += "<ellipse cx=\"" + X(32) + "\" cy=\"" + Y(44) +
         "\" rx=\"4\" ry=\"7\" fill=\"#FFFFFF\" opacity=\"0.25\"/>\n";
  return out + "</svg>\n";
}

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (int k = 0; k < 6; ++k) names.push_back("imgFroga" + std::to_string(k));
  // Starts at 1 because imgFrog0 is the hand-drawn frog and is not offered here.
  for (int k = 1; k < 6; ++k) names.push_back("imgFrog" + std::to_string(k));
  for (int k = 0; k < 10; ++k) names.push_back("imgPadRotate" + platform::TwoDigits(k));
  for (const char* side : {"Lt", "Rt"})
    for (const char* s : {"Up", "Dn", "Off"}) names.push_back(std::string("imgCArrow") + side + s);
  names.push_back("imgBigBugUp");
  names.push_back("imgBigBugDn");
  return names;
}

// Any other suffix counts as Up, so Picture checks the suffix before it calls this.
ButtonLook StateOf(const std::string& suffix) {
  if (suffix == "Dn") return ButtonLook::Down;
  if (suffix == "Off") return ButtonLook::Off;
  return ButtonLook::Up;
}

// Accepts exactly one character from 0 to 5, the rows of the pose table; otherwise v is left
// unchanged.
bool OneDigit(const std::string& s, int& v) {
  if (s.size() != 1 || s[0] < '0' || s[0] > '5') return false;
  v = s[0] - '0';
  return true;
}

}  // namespace

std::optional<std::string> Picture(const std::string& name) {
  int v = 0;
  // Gives the rest of the name after the prefix, or no value if the name does not begin with it.
  // The rest may be empty, so each branch checks it.
  auto after = [&](const std::string& prefix) -> std::optional<std::string> {
    if (name.rfind(prefix, 0) != 0) return std::nullopt;
    return name.substr(prefix.size());
  };
  if (auto r = after("imgFroga"); r && OneDigit(*r, v)) return Mirrored(FrogLeft(v));
  // A name such as imgFroga3 cannot be mistaken for this family: its rest, "a3", has two
  // characters.
  if (auto r = after("imgFrog"); r && OneDigit(*r, v)) return FrogLeft(v);
  if (auto r = after("imgPadRotate");
      r && r->size() == 2 && (*r)[0] == '0' && (*r)[1] >= '0' && (*r)[1] <= '9')
    return Pad((*r)[1] - '0');
  for (const char* side : {"Lt", "Rt"}) {
    if (auto r = after(std::string("imgCArrow") + side);
        r && (*r == "Up" || *r == "Dn" || *r == "Off"))
      return PictureFamilies::RaisedButton(41, 25, 11, "#F6B93B", StateOf(*r),
                                           ArrowGlyph(side[0] == 'L', StateOf(*r)));
  }
  if (name == "imgBigBugUp") return BigBug(false);
  if (name == "imgBigBugDn") return BigBug(true);
  return std::nullopt;
}

void Register() {
  PictureFamilies::RegisterOnce("frog game", Names, Picture);
}

}  // namespace frog::pictures
