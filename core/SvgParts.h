#pragma once
// Small pieces of SVG text shared by every picture family drawn by code, so that all of them
// write numbers, open their canvas and outline their shapes the same way.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace SvgParts {

inline constexpr const char* kInk = "#1E3C4B";  // the program's outline colour
inline constexpr const char* kIvory = "#FFF8E6";

// A number with at most two decimals and no trailing zeros.
inline std::string N(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

// The opening tag of a picture whose viewBox is its pixel size.
inline std::string Open(int w, int h) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
         std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) +
         "\">\n";
}

inline std::string Close() {
  return "</svg>\n";
}

// The 2-pixel dark outline of the program's look.
inline std::string Outlined() {
  return std::string("stroke=\"") + kInk + "\" stroke-width=\"2\"";
}

// A soft sheen at the top left of a square-cornered shape of w x h.
inline std::string Highlight(double w, double h, double strength) {
  return "<path d=\"M" + N(w * 0.14) + " " + N(h * 0.08) + " H" + N(w * 0.6) + " Q" + N(w * 0.2) +
         " " + N(h * 0.13) + " " + N(w * 0.09) + " " + N(h * 0.48) + " Q" + N(w * 0.06) + " " +
         N(h * 0.12) + " " + N(w * 0.14) + " " + N(h * 0.08) + " Z\" fill=\"#FFFFFF\" opacity=\"" +
         N(strength) + "\"/>\n";
}

// The sheen of a round shape: a crescent inside its rim, at the top left.
inline std::string RoundHighlight(double w, double h, double strength) {
  const double pi = 3.14159265358979323846;
  double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 4;
  auto at = [&](double deg) {
    return N(cx + r * std::cos(deg * pi / 180)) + " " + N(cy + r * std::sin(deg * pi / 180));
  };
  // out along the rim, back along a flatter arc between the same two ends
  return "<path d=\"M" + at(190) + " A" + N(r) + " " + N(r) + " 0 0 1 " + at(280) + " A" +
         N(r * 1.3) + " " + N(r * 1.3) + " 0 0 0 " + at(190) + " Z\" fill=\"#FFFFFF\" opacity=\"" +
         N(strength) + "\"/>\n";
}

}  // namespace SvgParts
