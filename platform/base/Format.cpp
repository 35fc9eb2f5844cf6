/*
 * Turns a number into text by a mask. The mask is cut into prefix, digit part and suffix, snprintf
 * rounds the number to the mask's decimals, and the resulting digits are trimmed, padded and
 * grouped as text. The sign is decided last, from the digits that remain, and goes before the
 * prefix. TwoDigits stands apart and uses no mask.
 */
#include "platform/base/Format.h"

#include <cmath>
#include <cstdio>

namespace platform {

std::string Format(double value, const std::string& mask) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-INF" : "INF");
  const std::string digits = "#0,.";
  std::size_t first = mask.find_first_of(digits);
  // A mask without digit characters is returned as it stands; an empty one gives up to 15
  // significant digits.
  if (first == std::string::npos) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    return mask.empty() ? std::string(buf) : mask;
  }
  std::size_t last = mask.find_last_of(digits);
  std::string prefix = mask.substr(0, first);
  std::string body = mask.substr(first, last - first + 1);
  std::string suffix = mask.substr(last + 1);
  // Scaling must come before rounding: 0.256 with "#.0%" becomes 25.6 and gives "25.6%".
  if (mask.find('%') != std::string::npos) value *= 100.0;

  std::size_t dot = body.find('.');
  std::string intMask = body.substr(0, dot);
  std::string fracMask = dot == std::string::npos ? "" : body.substr(dot + 1);
  bool group = intMask.find(',') != std::string::npos;
  int minInt = 0, minFrac = 0, maxFrac = 0;
  for (char c : intMask) minInt += c == '0';
  for (char c : fracMask) {
    if (c == '0') ++minFrac;
    if (c == '0' || c == '#') ++maxFrac;
  }

  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*f", maxFrac, std::fabs(value));
  std::string num = buf;
  std::size_t p = num.find('.');
  std::string whole = num.substr(0, p);
  std::string frac = p == std::string::npos ? "" : num.substr(p + 1);

  // Leading zeros go first, then the required ones are put back: 0.5 with "#.0" gives ".5", 7 with
  // "000" gives "007".
  std::size_t nz = whole.find_first_not_of('0');
  whole = nz == std::string::npos ? "" : whole.substr(nz);
  while (static_cast<int>(whole.size()) < minInt) whole.insert(whole.begin(), '0');
  while (static_cast<int>(frac.size()) > minFrac && !frac.empty() && frac.back() == '0')
    frac.pop_back();
  // Tested after rounding, so -0.001 with "0.00" gives "0.00" without a minus sign.
  bool zero = whole.find_first_not_of('0') == std::string::npos &&
              frac.find_first_not_of('0') == std::string::npos;

  if (group && whole.size() > 3) {
    std::string g;
    std::size_t lead = whole.size() % 3;
    for (std::size_t i = 0; i < whole.size(); ++i) {
      // For 1234567 lead is 1, so commas go before indexes 1 and 4: "1,234,567".
      if (i > 0 && (i + 3 - lead) % 3 == 0) g.push_back(',');
      g.push_back(whole[i]);
    }
    whole = g;
  }
  std::string out = (value < 0 && !zero) ? "-" : "";
  out += prefix + whole;
  if (!frac.empty() || (dot != std::string::npos && minFrac > 0)) out += "." + frac;
  out += suffix;
  return out;
}

std::string TwoDigits(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace platform
