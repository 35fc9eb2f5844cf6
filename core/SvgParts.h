#pragma once
// Small pieces of SVG text shared by every picture family drawn by code, so that all of them
// write numbers, open their canvas and outline their shapes the same way.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/Look.h"

namespace SvgParts {

// A colour as SVG writes it, "#RRGGBB".
struct HexColor {
  char text[8];
};
constexpr HexColor Hex(platform::Color c) {
  constexpr const char* d = "0123456789ABCDEF";
  return {{'#', d[c.r >> 4], d[c.r & 15], d[c.g >> 4], d[c.g & 15], d[c.b >> 4], d[c.b & 15], 0}};
}
inline constexpr HexColor kInkHex = Hex(Look::kInk), kIvoryHex = Hex(Look::kIvory);
inline constexpr const char* kInk = kInkHex.text;  // the program's outline colour
inline constexpr const char* kIvory = kIvoryHex.text;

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

// A text run in the heavy face; x is the left end.
inline std::string Text(double x, double baseline, double size, const std::string& fill,
                        const std::string& text) {
  return "<text x=\"" + N(x) + "\" y=\"" + N(baseline) +
         "\" font-family=\"Lato\" font-weight=\"900\" font-size=\"" + N(size) + "\" fill=\"" +
         fill + "\">" + text + "</text>\n";
}

// Approximate advance of the heavy face, in ems.
inline double Advance(char c) {
  switch (c) {
    case 'A':
      return 0.72;
    case 'B':
      return 0.67;
    case 'C':
      return 0.66;
    case 'D':
      return 0.72;
    case 'E':
      return 0.58;
    case 'F':
      return 0.56;
    case 'G':
      return 0.72;
    case 'M':
      return 0.86;
    case 'P':
      return 0.64;
    case 'T':
      return 0.58;
    case 'm':
      return 0.86;
    default:
      return 0.58;  // digits and the rest
  }
}

inline double Advance(const std::string& s) {
  double w = 0;
  for (char c : s) w += Advance(c);
  return w;
}

// Drawn accidentals (the heavy face has no music signs); x is the left end.
inline constexpr double kAccidentalAdvance = 0.5;

inline std::string Accidental(int acc, double x, double base, double s, const std::string& colour) {
  std::string st = "stroke=\"" + colour + "\" fill=\"none\" stroke-linecap=\"round\"";
  if (acc > 0) {
    return "<path d=\"M" + N(x + 0.16 * s) + " " + N(base - 0.78 * s) + " V" + N(base + 0.08 * s) +
           " M" + N(x + 0.32 * s) + " " + N(base - 0.84 * s) + " V" + N(base + 0.02 * s) +
           "\" stroke-width=\"" + N(0.075 * s) + "\" " + st + "/>\n" + "<path d=\"M" +
           N(x + 0.02 * s) + " " + N(base - 0.2 * s) + " L" + N(x + 0.46 * s) + " " +
           N(base - 0.31 * s) + " M" + N(x + 0.02 * s) + " " + N(base - 0.47 * s) + " L" +
           N(x + 0.46 * s) + " " + N(base - 0.58 * s) + "\" stroke-width=\"" + N(0.13 * s) +
           "\" stroke-linecap=\"butt\" stroke=\"" + colour + "\" fill=\"none\"/>\n";
  }
  if (acc < 0) {
    return "<path d=\"M" + N(x + 0.1 * s) + " " + N(base - 0.9 * s) + " V" + N(base) + " C" +
           N(x + 0.5 * s) + " " + N(base - 0.16 * s) + " " + N(x + 0.5 * s) + " " +
           N(base - 0.52 * s) + " " + N(x + 0.1 * s) + " " + N(base - 0.38 * s) +
           "\" stroke-width=\"" + N(0.1 * s) + "\" " + st + "/>\n";
  }
  return {};
}

}  // namespace SvgParts
