// The start switch and the belts, drawn from one template each.
#include "games/interval/Pictures.h"

#include <cstdio>
#include <vector>

#include "core/PictureFamilies.h"
#include "core/SvgParts.h"
#include "platform/ui/Picture.h"

namespace interval::pictures {

namespace {

constexpr const char* kOutline = SvgParts::kInk;

// The %g format drops trailing zeros and keeps needed decimals: 33.0 becomes 33 and 175.5 stays
// 175.5. It gives six significant digits, ample for these sizes.
std::string N(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// Size and viewBox agree, so one drawing unit is one pixel at the natural size. The element is
// left open, and the caller has to append the closing svg tag.
std::string Open(int w, int h) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + N(w) + "\" height=\"" + N(h) +
         "\" viewBox=\"0 0 " + N(w) + " " + N(h) + "\">\n";
}

}  // namespace

// The state is compared exactly, with its capital letter. Whatever is neither On nor Auto is drawn
// as OFF.
std::string Switch(const std::string& state) {
  // a control box on a post: a lever over a lamp that says what the factory does
  const bool on = state == "On", automatic = state == "Auto";
  const std::string lamp = on ? "#7ED957" : automatic ? "#FFC94A" : "#E4574B";
  const std::string word = on ? "ON" : automatic ? "AUTO" : "OFF";
  const double wordSize = automatic ? 15 : 17;
  // Set widths of the words, used to centre them on x = 47, the middle of the 94 pixel picture: ON
  // starts at 47 - 14 = 33, AUTO at 24 and OFF at 28.5.
  const double wordWidth = automatic ? 46 : on ? 28 : 37;
  // the lever leans left when off, right when running
  const double tip = on || automatic ? 68 : 26;
  std::string s = Open(94, 88);
  // SVG paints in order, so later shapes cover earlier ones. The post comes first and its top, at
  // 70, disappears behind the box, which reaches down to 72.
  s += "<rect x=\"40\" y=\"70\" width=\"14\" height=\"17\" fill=\"#5B6B75\" stroke=\"" +
       std::string(kOutline) + "\" stroke-width=\"2\"/>\n";
  s += "<rect x=\"6\" y=\"26\" width=\"82\" height=\"46\" rx=\"8\" fill=\"#C9D6DE\" stroke=\"" +
       std::string(kOutline) + "\" stroke-width=\"2\"/>\n";
  s += "<rect x=\"12\" y=\"45\" width=\"70\" height=\"22\" rx=\"5\" fill=\"#2F4858\" stroke=\"" +
       std::string(kOutline) + "\" stroke-width=\"2\"/>\n";
  s += "<rect x=\"15\" y=\"48\" width=\"64\" height=\"16\" rx=\"3\" fill=\"" + lamp + "\"/>\n";
  s += "<text x=\"" + N(47 - wordWidth / 2) + "\" y=\"" + N(62) +
       "\" font-family=\"Lato\" font-weight=\"900\" font-size=\"" + N(wordSize) + "\" fill=\"" +
       std::string(kOutline) + "\">" + word + "</text>\n";
  s += "<path d=\"M12 30 H60 Q20 33 12 44 Z\" fill=\"#FFFFFF\" opacity=\"0.45\"/>\n";
  s += "<path d=\"M30 30 A17 17 0 0 1 64 30\" fill=\"none\" stroke=\"#8FA3AF\" "
       "stroke-width=\"3\"/>\n";
  s += "<line x1=\"47\" y1=\"34\" x2=\"" + N(tip) + "\" y2=\"9\" stroke=\"" +
       std::string(kOutline) + "\" stroke-width=\"6\" stroke-linecap=\"round\"/>\n";
  // The same line again, thinner and lighter, over the dark one. What remains visible of the first
  // forms the lever's outline.
  s += "<line x1=\"47\" y1=\"34\" x2=\"" + N(tip) +
       "\" y2=\"9\" stroke=\"#9AA9B3\" stroke-width=\"2.5\" stroke-linecap=\"round\"/>\n";
  s += "<circle cx=\"" + N(tip) + "\" cy=\"9\" r=\"7\" fill=\"" + lamp + "\" stroke=\"" +
       std::string(kOutline) + "\" stroke-width=\"2\"/>\n";
  s += "<circle cx=\"" + N(tip - 2) + "\" cy=\"7\" r=\"2.2\" fill=\"#FFFFFF\" opacity=\"0.6\"/>\n";
  // The pivot is painted after the lever so that it covers the lever's foot at the same point.
  s += "<circle cx=\"47\" cy=\"34\" r=\"6\" fill=\"#5B6B75\" stroke=\"" + std::string(kOutline) +
       "\" stroke-width=\"2\"/>\n";
  return s + "</svg>\n";
}

// Numbers go in pairs by belt, odd for the first frame and even for the second. Showing the two in
// turn makes the belt seem to run, which works only if both frames share everything but treads and
// spokes.
std::string Conveyor(int number) {
  const int w = number <= 2 ? 390 : number <= 4 ? 215 : 130;
  const bool second = number % 2 == 0;
  std::string o = kOutline;
  std::string s = Open(w, 40);
  // legs under the belt
  for (int x = 22; x < w - 10; x += 86)
    s += "<rect x=\"" + N(x) +
         "\" y=\"28\" width=\"8\" height=\"11\" fill=\"#5B6B75\" "
         "stroke=\"" +
         o + "\" stroke-width=\"2\"/>\n";
  // the belt: a band round two end drums
  s += "<rect x=\"2\" y=\"9\" width=\"" + N(w - 4) +
       "\" height=\"22\" rx=\"11\" fill=\"#3A4A55\" "
       "stroke=\"" +
       o + "\" stroke-width=\"2\"/>\n";
  s += "<rect x=\"8\" y=\"11\" width=\"" + N(w - 16) +
       "\" height=\"4\" rx=\"2\" "
       "fill=\"#6E828F\"/>\n";
  // treads on the top run; the second frame moves them half a pitch along
  const int pitch = 14;
  // The first frame has treads at 14, 28, 42 and the second at 21, 35, 49. The bound keeps them
  // off the rounded right end.
  for (int x = 14 + (second ? pitch / 2 : 0); x < w - 12; x += pitch)
    s += "<line x1=\"" + N(x) + "\" y1=\"11\" x2=\"" + N(x) +
         "\" y2=\"15\" stroke=\"#22313A\" "
         "stroke-width=\"2\"/>\n";
  // rollers inside the band, their spokes turning between frames
  const int gaps = (w - 26) / 30;
  // The whole number of gaps fixes the rollers, one more than the gaps: width 390 gives 364 / 30 =
  // 12 gaps and 13 rollers, width 130 gives 3 gaps and 4 rollers.
  for (int i = 0; i <= gaps; ++i) {
    // Spreads the rollers evenly from 13 to w - 13. The cast keeps the fraction, so the rounding
    // down of gaps does not leave the last roller short of the end.
    const double x = 13 + static_cast<double>(w - 26) * i / gaps;
    s += "<circle cx=\"" + N(x) + "\" cy=\"22\" r=\"6.5\" fill=\"#A9B7BE\" stroke=\"" + o +
         "\" stroke-width=\"1.5\"/>\n";
    // An upright cross in the second frame and a slanted one in the first, an eighth of a turn
    // apart.
    if (second)
      s += "<path d=\"M" + N(x - 4) + " 22 H" + N(x + 4) + " M" + N(x) + " 18 V26\" stroke=\"" + o +
           "\" stroke-width=\"1.5\"/>\n";
    else
      s += "<path d=\"M" + N(x - 3) + " 19 L" + N(x + 3) + " 25 M" + N(x + 3) + " 19 L" + N(x - 3) +
           " 25\" stroke=\"" + o + "\" stroke-width=\"1.5\"/>\n";
  }
  s += "<path d=\"M10 10 H" + N(w * 0.45) +
       " Q14 12 6 20 Q5 12 10 10 Z\" fill=\"#FFFFFF\" "
       "opacity=\"0.25\"/>\n";
  return s + "</svg>\n";
}

// Each family is given as a list of its names and a function that draws one of them. The two must
// agree, since the drawing function reads the state or number out of the name.
void Register() {
  PictureFamilies::RegisterOnce(
      "start switch",
      [] {
        return std::vector<std::string>{"imgSwitchOff", "imgSwitchOn", "imgSwitchAuto"};
      },
      [](const std::string& name) -> std::optional<std::string> {
        // Cuts off the common prefix, so imgSwitchAuto passes Auto to Switch.
        return Switch(name.substr(std::string("imgSwitch").size()));
      });
  PictureFamilies::RegisterOnce(
      "belts",
      [] {
        std::vector<std::string> belts;
        for (int k = 1; k <= 6; ++k) belts.push_back("imgConveyor" + std::to_string(k));
        return belts;
      },
      [](const std::string& name) -> std::optional<std::string> {
        // Reads the last character as the belt number, so imgConveyor4 gives 4, the second frame
        // of the main belt. This holds for single digits only.
        return Conveyor(name.back() - '0');
      });
}

}  // namespace interval::pictures
