#pragma once
// Number formatting by masks such as "#,###,###" and "#.0%".
// '#' an optional digit, '0' a required digit, '.' the decimal point, ',' in the whole part
// groups thousands with ","; '%' multiplies by 100 and is shown. Other characters before or
// after the digits are kept. A whole part of 0 with no '0' in the mask shows nothing.

#include <string>

namespace platform {

std::string Format(double value, const std::string& mask);

// A number of the picture names' two-digit form: 7 is "07", 11 is "11".
std::string TwoDigits(int n);

}  // namespace platform
