/*
 * Builds each picture of the street game as SVG text, put together from string pieces when its
 * name is asked for. Register hands two functions to the picture layer: Names, which lists the
 * names, and Picture, which turns one name into a drawing or nothing. Picture reads the number and
 * the state out of the name, checks them, and calls the one drawing helper that fits. The helpers
 * start with Open, add shapes from back to front and close the svg tag themselves. They keep no
 * state between calls, so the same name gives the same text.
 */
#include "games/street/Pictures.h"

#include <cstdio>
#include <vector>

#include "core/PictureFamilies.h"
#include "core/SvgParts.h"
#include "platform/base/Array.h"
#include "platform/base/Format.h"

namespace street::pictures {

namespace {

using SvgParts::kInk;
using SvgParts::N;
using SvgParts::Open;

// A hue round the circle of fifths' neighbours: every pitch class its own, easy to tell apart.
constexpr platform::Array<const char*, 13> kEggColors = {
    "#E53935", "#F4722B", "#FB9C0C", "#FDD835", "#AFCB2F", "#43A047", "#14A394",
    "#1E9BE0", "#4357C9", "#8E3FC0", "#D8407F", "#9A6B4F", "#FFF6E0"};

// Outline attributes spliced in before the closing "/>" of many shapes. The string is built during
// static initialisation, so another file's static initialiser must not ask for a picture: this one
// may not have run yet.
const std::string kOutlined = SvgParts::Outlined();

// Centred text in the heavy face, outlined when asked so that it reads on any plate.
std::string Label(double cx, double baseline, double size, const std::string& fill,
                  const std::string& text, bool outlined = false) {
  // One attribute string serves both text elements below, so the outline and the fill land on
  // exactly the same spot.
  std::string attrs = "x=\"" + N(cx) + "\" y=\"" + N(baseline) +
                      "\" text-anchor=\"middle\" font-family=\"Lato\" font-weight=\"900\" "
                      "font-size=\"" +
                      N(size) + "\"";
  // The stroked copy goes in first and the plain one over it. The stroke is 3 wide and centred on
  // the letter's edge, so only its outer half stays visible and the letters keep their weight. The
  // text enters the markup unescaped, so callers must pass none with & or <.
  std::string out;
  if (outlined)
    out += "<text " + attrs + " fill=\"" + kInk + "\" stroke=\"" + kInk +
           "\" stroke-width=\"3\" stroke-linejoin=\"round\">" + text + "</text>\n";
  out += "<text " + attrs + " fill=\"" + fill + "\">" + text + "</text>\n";
  return out;
}

// #RRGGBB mixed toward black by a share.
std::string Darker(const std::string& hex, double share) {
  // Channel i is the two hex digits at 1 + 2 * i, past the "#": red at 1, green at 3, blue at 5.
  // std::stoi throws on anything that is not hex, so only colours written as #RRGGBB may come
  // here.
  auto c = [&](int i) {
    return std::stoi(hex.substr(static_cast<std::size_t>(1 + 2 * i), 2), nullptr, 16);
  };
  // Holds "#", six digits and the ending zero, which is enough while share lies in 0..1 and each
  // channel stays within two digits. "#E53935" with 0.15 goes from 229, 57, 53 to 194, 48, 45 once
  // the fractions are cut, giving "#C2302D".
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", static_cast<int>(c(0) * (1 - share)),
                static_cast<int>(c(1) * (1 - share)), static_cast<int>(c(2) * (1 - share)));
  return buf;
}

// Used by the brush and the arrows, which have a disabled look as well. Eggs and the GO button
// have two looks here and take a bool.
enum class State { Up, Dn, Off };

// ---- eggs

std::string Egg(const std::string& fill, bool down) {
  // A pressed egg sits 2 lower and is 15% darker. The shift is on the group, so the shade and the
  // highlight move with the shell.
  const double dy = down ? 2 : 0;
  const std::string f = down ? Darker(fill, 0.15) : fill;
  std::string out = Open(40, 60);
  out += "<g transform=\"translate(0 " + N(dy) + ")\">\n";
  out +=
      "<path d=\"M20 3 C31 3 37 23 37 36 C37 48 29.5 56 20 56 C10.5 56 3 48 3 36 C3 23 9 3 20 3 "
      "Z\" fill=\"" +
      f + "\" " + kOutlined + "/>\n";
  out +=
      "<path d=\"M20 52 C28 52 33 46 34 38 C31 46 26 50 20 50 Z\" fill=\"#000000\" "
      "opacity=\"0.12\"/>\n";
  out +=
      "<ellipse cx=\"13.5\" cy=\"20\" rx=\"4.5\" ry=\"8\" fill=\"#FFFFFF\" opacity=\"0.5\" "
      "transform=\"rotate(18 13.5 20)\"/>\n";
  out += "</g>\n</svg>\n";
  return out;
}

// The grey egg is an ordinary Egg with a ring added to its finished text.
std::string OffEgg(bool down) {
  std::string out = Egg("#B9C4CA", down);
  // a faint dashed ring says "not yet"
  const std::string ring =
      "<path d=\"M20 10 C28 10 32 25 32 35 C32 45 26.5 51 20 51 C13.5 51 8 45 8 35 C8 25 12 10 20 "
      "10 Z\" fill=\"none\" stroke=\"#8E9BA3\" stroke-width=\"1.5\" stroke-dasharray=\"3 3\" "
      "transform=\"translate(0 " +
      std::string(down ? "2" : "0") + ")\"/>\n";
  // Inserting before the closing svg tag draws the ring on top of the egg. That place is outside
  // the egg's group, so the ring does not inherit the pressed shift and carries its own, which
  // must stay equal to dy in Egg.
  out.insert(out.rfind("</svg>"), ring);
  return out;
}

// ---- number tags, digits and sign words

std::string Tag(const std::string& digit, bool purple, bool lit) {
  // Lit plates are pale and take the dark ink; unlit plates are deep and take white, so the digit
  // contrasts with the plate in all four cases.
  const char* fill = purple ? (lit ? "#E7B6FF" : "#7A3FB0") : (lit ? "#FFE45C" : "#2F6DB5");
  const char* ink = lit ? kInk : "#FFFFFF";
  std::string out = Open(22, 24);
  out += "<rect x=\"1\" y=\"1\" width=\"20\" height=\"22\" rx=\"5\" fill=\"" + std::string(fill) +
         "\" " + kOutlined + "/>\n";
  out +=
      "<rect x=\"3\" y=\"3\" width=\"10\" height=\"5\" rx=\"2.5\" fill=\"#FFFFFF\" "
      "opacity=\"0.35\"/>\n";
  out += Label(11, 18, 16, ink, digit);
  out += "</svg>\n";
  return out;
}

// The baseline is 5 above the lower edge whatever the size. Dividing by 2.0 keeps the half for odd
// widths: a 41 wide piece centres its text at 20.5.
std::string SignText(int w, int h, double size, const std::string& text) {
  std::string out = Open(w, h);
  out += Label(w / 2.0, h - 5, size, "#FFFFFF", text, true);
  out += "</svg>\n";
  return out;
}

// ---- chicks

std::string ChickBody(const std::string& body, const std::string& bow, double legA, double legB,
                      double bob) {
  // legA and legB move the feet sideways while the hips stay at x 24 and 34: a legA of -4 puts the
  // first foot line from 15 to 24 instead of 19 to 28. The legs come first so that the body covers
  // their tops. bob shifts the whole chick, and a negative one lifts it.
  std::string out;
  out += "<g transform=\"translate(0 " + N(bob) + ")\">\n";
  out += "<g stroke=\"#E0701B\" stroke-width=\"3\" stroke-linecap=\"round\" fill=\"none\">\n";
  out += "<path d=\"M24 56 L" + N(24 + legA) + " 63 M" + N(19 + legA) + " 64 H" + N(28 + legA) +
         "\"/>\n";
  out += "<path d=\"M34 56 L" + N(34 + legB) + " 63 M" + N(30 + legB) + " 64 H" + N(39 + legB) +
         "\"/>\n</g>\n";
  out += "<ellipse cx=\"28\" cy=\"43\" rx=\"20\" ry=\"15\" fill=\"" + body + "\" " + kOutlined +
         "/>\n";
  out += "<path d=\"M13 40 Q20 50 33 46 Q26 40 13 40 Z\" fill=\"" + Darker(body, 0.08) +
         "\" stroke=\"#1E3C4B\" stroke-width=\"1.5\" stroke-linejoin=\"round\"/>\n";
  out +=
      "<path d=\"M31 7 Q34 2 38 5 Q36 7 37 10\" fill=\"none\" stroke=\"#1E3C4B\" "
      "stroke-width=\"2\" stroke-linecap=\"round\"/>\n";
  out += "<circle cx=\"36\" cy=\"22\" r=\"13\" fill=\"" + body + "\" " + kOutlined + "/>\n";
  out +=
      "<path d=\"M48 18 L56 22.5 L48 27 Z\" fill=\"#F28C28\" stroke=\"#1E3C4B\" "
      "stroke-width=\"1.5\" stroke-linejoin=\"round\"/>\n";
  out += "<circle cx=\"41\" cy=\"19\" r=\"2.8\" fill=\"#1E3C4B\"/>\n";
  out += "<circle cx=\"41.9\" cy=\"18\" r=\"0.9\" fill=\"#FFFFFF\"/>\n";
  out += "<circle cx=\"41\" cy=\"27\" r=\"3\" fill=\"#F79A8C\" opacity=\"0.7\"/>\n";
  // The bow is drawn only when a colour is given; it comes after the head so that it lies over the
  // neck.
  if (!bow.empty())
    out += "<path d=\"M24 31 L18 27 L18 36 Z M24 31 L30 27 L30 36 Z\" fill=\"" + bow +
           "\" stroke=\"#1E3C4B\" stroke-width=\"1.5\" stroke-linejoin=\"round\"/>\n"
           "<circle cx=\"24\" cy=\"31.5\" r=\"2.2\" fill=\"" +
           bow + "\" stroke=\"#1E3C4B\" stroke-width=\"1.2\"/>\n";
  out +=
      "<ellipse cx=\"30\" cy=\"15\" rx=\"6\" ry=\"3.5\" fill=\"#FFFFFF\" opacity=\"0.45\" "
      "transform=\"rotate(-30 30 15)\"/>\n";
  out +=
      "<ellipse cx=\"18\" cy=\"36\" rx=\"7\" ry=\"3.5\" fill=\"#FFFFFF\" opacity=\"0.4\" "
      "transform=\"rotate(-25 18 36)\"/>\n";
  out += "</g>\n";
  return out;
}

// The two colours that tell one standing chick from another; the shape is the same for all.
struct ChickLook {
  const char* body;
  const char* bow;
};
// Indexed by the number in imgChik0..5. Row 4 holds a place only: Picture refuses imgChik4, but
// without the row the last chick would lose its index.
constexpr platform::Array<ChickLook, 6> kChicks = {{{{"#FFD84A", "#E53935"},
                                                     {"#FFC857", "#1E9BE0"},
                                                     {"#FFE978", "#43A047"},
                                                     {"#FFCF6B", "#8E3FC0"},
                                                     {"#FFD84A", ""},
                                                     {"#FFE39A", "#D8407F"}}}};

// Reads the table unchecked, so k must be 0..5; Picture's range sees to that.
std::string Chick(int k) {
  const auto& look = kChicks[k];
  return Open(58, 67) + ChickBody(look.body, look.bow, 0, 0, 0) + "</svg>\n";
}

// A walk frame: the chick stepping (frame 0 the rest pose), facing right or, back, left.
std::string ChickWalk(int frame, bool back) {
  // Each pose is legA, legB and bob for ChickBody. Frames 1 and 3 swing the feet opposite ways and
  // frame 2 brings them together at the highest point, so 0, 1, 2, 3 in a loop makes a full
  // stride.
  static const platform::Array<platform::Array<double, 3>, 4> poses = {
      {{{0, 0, 0}, {-4, 4, -2}, {0, 0, -3}, {4, -4, -2}}}};
  const auto& p = poses[frame];
  std::string inner = ChickBody("#FFD84A", "", p[0], p[1], p[2]);
  std::string out = Open(81, 70);
  // SVG applies the rightmost transform first. Facing right, x becomes x + 11, so the 58 wide
  // chick covers 11 to 69. Facing left, x becomes 81 - (x + 11), which is 70 - x, so it covers 70
  // down to 12 and stays inside the 81 wide frame.
  if (back)
    out += "<g transform=\"translate(81 0) scale(-1 1) translate(11 2)\">\n" + inner + "</g>\n";
  else
    out += "<g transform=\"translate(11 2)\">\n" + inner + "</g>\n";
  // motion lines behind the chick
  const double x = back ? 70 : 11;
  // The lines run away from the chick toward the edge behind it. The middle one is half as long
  // again, 10.5, and ends at 0.5 or 80.5, just inside the frame; a longer d would be cut off.
  const double d = back ? 7 : -7;
  // The rest pose keeps the lines in the markup but at opacity 0, since a standing chick has no
  // motion to show.
  out += "<path d=\"M" + N(x) + " 30 h" + N(d) + " M" + N(x) + " 40 h" + N(d * 1.5) + " M" + N(x) +
         " 50 h" + N(d) +
         "\" stroke=\"#FFFFFF\" stroke-width=\"2.5\" "
         "stroke-linecap=\"round\" opacity=\"" +
         std::string(frame == 0 ? "0" : "0.8") + "\"/>\n";
  out += "</svg>\n";
  return out;
}

// ---- buttons and signs

std::string GoButton(bool down) {
  // Pressed, the button moves down 2, darkens and loses its highlight; the label is in the same
  // group and moves along.
  std::string out = Open(62, 60);
  const double dy = down ? 2 : 0;
  out += "<g transform=\"translate(0 " + N(dy) + ")\">\n";
  out += "<circle cx=\"31\" cy=\"29\" r=\"26\" fill=\"" +
         std::string(down ? "#2E8B3A" : "#3DBB4C") + "\" " + kOutlined + "/>\n";
  out +=
      "<circle cx=\"31\" cy=\"29\" r=\"21\" fill=\"none\" stroke=\"#FFFFFF\" "
      "stroke-width=\"2\" opacity=\"0.5\"/>\n";
  if (!down)
    out +=
        "<ellipse cx=\"22\" cy=\"17\" rx=\"9\" ry=\"5\" fill=\"#FFFFFF\" opacity=\"0.45\" "
        "transform=\"rotate(-25 22 17)\"/>\n";
  out += Label(31, 37, 22, "#FFFFFF", "GO", true);
  out += "</g>\n</svg>\n";
  return out;
}

// A k of 0 gives the hand and any other value the walking figure, on the same plate.
std::string WalkSign(int k) {
  std::string out = Open(47, 70);
  out += "<rect x=\"2\" y=\"2\" width=\"43\" height=\"66\" rx=\"6\" fill=\"#2A2F33\" " + kOutlined +
         "/>\n";
  out += "<rect x=\"6\" y=\"6\" width=\"35\" height=\"58\" rx=\"4\" fill=\"#111518\"/>\n";
  if (k == 0) {
    // the stop hand, orange
    out +=
        "<path d=\"M17 52 Q13 44 14 36 L14 24 Q14 21 16.5 21 Q19 21 19 24 L19 33 L19 17 Q19 14 "
        "21.5 14 Q24 14 24 17 L24 32 L24 15 Q24 12 26.5 12 Q29 12 29 15 L29 32 L29 18 Q29 15 "
        "31.5 15 Q34 15 34 18 L34 42 Q34 50 29 54 Z\" fill=\"#FF8A1F\" stroke=\"#FFB566\" "
        "stroke-width=\"1\" stroke-linejoin=\"round\"/>\n";
  } else {
    // the walking figure, white
    out +=
        "<g fill=\"none\" stroke=\"#F4F7F8\" stroke-width=\"4\" stroke-linecap=\"round\" "
        "stroke-linejoin=\"round\">\n<path d=\"M24 24 L22 40 L16 54 M22 40 L29 48 L30 56 M23 "
        "28 L15 35 M23 28 L31 34\"/>\n</g>\n<circle cx=\"25\" cy=\"16\" r=\"4.5\" "
        "fill=\"#F4F7F8\"/>\n";
  }
  out += "</svg>\n";
  return out;
}

// The disabled brush keeps its handle but has grey bristles and no paint on them.
std::string Brush(State s) {
  std::string out = Open(44, 70);
  // The shift stands left of the rotation in the transform, so it is applied after it: the pressed
  // brush moves straight down, not along its tilted handle.
  const double dy = s == State::Dn ? 3 : 0;
  out += "<g transform=\"translate(0 " + N(dy) + ") rotate(-12 22 35)\">\n";
  out += "<rect x=\"17\" y=\"3\" width=\"10\" height=\"34\" rx=\"5\" fill=\"#B5651D\" " +
         kOutlined + "/>\n";
  out +=
      "<rect x=\"19\" y=\"6\" width=\"3\" height=\"24\" rx=\"1.5\" fill=\"#FFFFFF\" "
      "opacity=\"0.35\"/>\n";
  out += "<rect x=\"14\" y=\"36\" width=\"16\" height=\"9\" rx=\"2\" fill=\"#C9D3D8\" " +
         kOutlined + "/>\n";
  const char* bristle = s == State::Off ? "#9AA5AB" : "#F2E3C6";
  out += "<path d=\"M14 45 H30 Q32 56 22 66 Q12 56 14 45 Z\" fill=\"" + std::string(bristle) +
         "\" " + kOutlined + " stroke-linejoin=\"round\"/>\n";
  if (s != State::Off)
    out +=
        "<path d=\"M15.5 54 H28.5 Q27 60 22 65 Q17 60 15.5 54 Z\" fill=\"#E53935\"/>\n"
        "<path d=\"M17 58 H27 Q25 62 22 64.5 Q19 62 17 58 Z\" fill=\"#FDD835\"/>\n";
  out += "</g>\n</svg>\n";
  return out;
}

// Unlike the other buttons, a pressed arrow does not move: it darkens and loses its highlight. The
// two triangles mirror each other about x 21, the middle of the 42 wide plate, with tips at 12 and
// 30.
std::string Arrow(bool left, State s) {
  std::string out = Open(42, 26);
  const char* fill = s == State::Off ? "#C9C2A8" : (s == State::Dn ? "#D98E04" : "#FFB319");
  out += "<rect x=\"1\" y=\"1\" width=\"40\" height=\"24\" rx=\"7\" fill=\"" + std::string(fill) +
         "\" " + kOutlined + "/>\n";
  if (s == State::Up)
    out +=
        "<rect x=\"5\" y=\"3.5\" width=\"20\" height=\"6\" rx=\"3\" fill=\"#FFFFFF\" "
        "opacity=\"0.4\"/>\n";
  const char* ink = s == State::Off ? "#8F8A78" : kInk;
  out += left ? "<path d=\"M12 13 L25 5 L25 21 Z\" fill=\"" + std::string(ink) + "\"/>\n"
              : "<path d=\"M30 13 L17 5 L17 21 Z\" fill=\"" + std::string(ink) + "\"/>\n";
  out += "</svg>\n";
  return out;
}

// Indexed by pitch class 0..11. Number 13, "Any St", is not in the table, so Picture must pick it
// out before indexing.
const platform::Array<const char*, 12> kStreetNames = {"C St",  "C# St", "D St",  "D# St",
                                                       "E St",  "F St",  "F# St", "G St",
                                                       "G# St", "A St",  "A# St", "B St"};
const platform::Array<const char*, 4> kSuffixes = {"st", "nd", "rd", "th"};

// Lists the names in the form the game uses, from the same ranges that Picture accepts. The two
// are written separately, so a new or widened family has to be changed in both.
std::vector<std::string> Names() {
  std::vector<std::string> out;
  for (int p = 0; p <= 13; ++p) {
    // There is no picture numbered 12: the numbers go from the twelve pitch classes straight to
    // 13. The signs below skip it too.
    if (p == 12) continue;
    out.push_back(EggName(p, "Up"));
    out.push_back(EggName(p, "Dn"));
  }
  out.push_back("imgEggOff");
  out.push_back("imgEggOffDn");
  for (int i = 1; i <= 5; ++i)
    for (const char* s : {"Lit", "Unlit"}) out.push_back("imgBlue" + std::to_string(i) + s);
  for (int i = 0; i <= 9; ++i)
    for (const char* s : {"Lit", "Unlit"}) out.push_back("imgPurp" + std::to_string(i) + s);
  for (int i = 0; i <= 9; ++i) out.push_back("imgGn" + std::to_string(i));
  for (int i = 0; i <= 3; ++i) out.push_back("imgThs" + std::to_string(i));
  for (int p = 0; p <= 13; ++p)
    if (p != 12) out.push_back("imgStz" + std::to_string(p));
  // 4 is left out because Picture does not draw it.
  for (int k = 0; k < 6; ++k)
    if (k != 4) out.push_back("imgChik" + std::to_string(k));
  for (int k = 0; k < 4; ++k) {
    out.push_back("imgChikWalk" + std::to_string(k));
    out.push_back("imgChikWalkBak" + std::to_string(k));
  }
  for (const char* s : {"Up", "Dn"}) out.push_back(std::string("imgButGo") + s);
  out.push_back("imgWalkSign0");
  out.push_back("imgWalkSign1");
  for (const char* s : {"Off", "Up", "Dn"}) out.push_back(std::string("imgBrush") + s);
  for (const char* side : {"Left", "Right"})
    for (const char* s : {"Up", "Dn", "Off"})
      out.push_back(std::string("imgArrow") + side + "Y" + s);
  return out;
}

// Any other text counts as Up.
State StateOf(const std::string& s) {
  if (s == "Dn") return State::Dn;
  if (s == "Off") return State::Off;
  return State::Up;
}

// The number a name ends with after a prefix, within lo..hi; -1 otherwise.
int NumberAfter(const std::string& name, const std::string& prefix, const std::string& suffix,
                int lo, int hi) {
  // The length test leaves at least one character between prefix and suffix and keeps the unsigned
  // subtractions below from wrapping round.
  if (name.rfind(prefix, 0) != 0 || name.size() <= prefix.size() + suffix.size()) return -1;
  if (name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) return -1;
  const std::string mid = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  // At most two characters, all digits, so std::stoi can neither throw nor overflow. "imgEgg07Up"
  // leaves "07" and gives 7; "imgEggOffDn" leaves "Off" and gives -1.
  if (mid.empty() || mid.size() > 2) return -1;
  for (char c : mid)
    if (c < '0' || c > '9') return -1;
  const int v = std::stoi(mid);
  return v >= lo && v <= hi ? v : -1;
}

}  // namespace

// The number has two digits here, but NumberAfter reads it with or without the leading zero.
std::string EggName(int p, const char* state) {
  return "imgEgg" + platform::TwoDigits(p) + state;
}

// Anything outside 0..12 takes the last colour, so 13 and negative numbers are uncoloured instead
// of reading past the table.
std::string EggColor(int p) {
  return kEggColors[p < 0 || p > 12 ? 12 : p];
}

// Tries each family in turn and returns the first match. The ranges given to NumberAfter are the
// only bounds check for the tables the helpers index, so a range may not grow without its table.
std::optional<std::string> Picture(const std::string& name) {
  int v = -1;
  if (name == "imgEggOff") return OffEgg(false);
  if (name == "imgEggOffDn") return OffEgg(true);
  for (const char* s : {"Up", "Dn"}) {
    // 12 is refused as a name, though it is the colour index that egg 13 uses.
    if ((v = NumberAfter(name, "imgEgg", s, 0, 13)) >= 0 && v != 12)
      return Egg(EggColor(v == 13 ? 12 : v), s[0] == 'D');
  }
  for (const char* s : {"Lit", "Unlit"}) {
    if ((v = NumberAfter(name, "imgBlue", s, 1, 5)) >= 0)
      return Tag(std::to_string(v), false, s[0] == 'L');
    // The purple tag shows one more than its number, held at 9 so that it stays a single digit:
    // imgPurp0 shows 1, while imgPurp8 and imgPurp9 both show 9.
    if ((v = NumberAfter(name, "imgPurp", s, 0, 9)) >= 0)
      return Tag(std::to_string(v + 1 > 9 ? v : v + 1), true, s[0] == 'L');
  }
  // The length test allows one digit only; NumberAfter alone would also take "imgGn07". The 1 gets
  // a piece half as wide, 11 instead of 22, so that it leaves no gap beside its neighbours.
  if ((v = NumberAfter(name, "imgGn", "", 0, 9)) >= 0 && name.size() == 6)
    return SignText(v == 1 ? 11 : 22, 24, 22, std::to_string(v));
  if ((v = NumberAfter(name, "imgThs", "", 0, 3)) >= 0 && name.size() == 7)
    return SignText(41, 24, 17, kSuffixes[v]);
  if ((v = NumberAfter(name, "imgStz", "", 0, 13)) >= 0 && v != 12)
    return SignText(83, 27, 19, v == 13 ? "Any St" : kStreetNames[v]);
  // The three chick families share a beginning but cannot be confused: for "imgChikWalkBak2" the
  // shorter prefixes leave letters before the digit, and NumberAfter returns -1.
  if ((v = NumberAfter(name, "imgChikWalkBak", "", 0, 3)) >= 0) return ChickWalk(v, true);
  if ((v = NumberAfter(name, "imgChikWalk", "", 0, 3)) >= 0) return ChickWalk(v, false);
  if ((v = NumberAfter(name, "imgChik", "", 0, 5)) >= 0 && v != 4 && name.size() == 8)
    return Chick(v);
  if (name == "imgButGoUp") return GoButton(false);
  if (name == "imgButGoDn") return GoButton(true);
  if (name == "imgWalkSign0") return WalkSign(0);
  if (name == "imgWalkSign1") return WalkSign(1);
  for (const char* s : {"Off", "Up", "Dn"})
    if (name == std::string("imgBrush") + s) return Brush(StateOf(s));
  for (const char* side : {"Left", "Right"})
    for (const char* s : {"Up", "Dn", "Off"})
      if (name == std::string("imgArrow") + side + "Y" + s)
        return Arrow(side[0] == 'L', StateOf(s));
  // A name outside these families, or a number outside its range, is no error here; the caller
  // gets an empty optional.
  return std::nullopt;
}

// Passes the functions themselves, so nothing is drawn by this call.
void Register() {
  PictureFamilies::RegisterOnce("street game", Names, Picture);
}

}  // namespace street::pictures
