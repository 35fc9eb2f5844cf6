#pragma once
// The line of a street sign: the road number's digits, its ordinal suffix and the street's
// name, centred on a sign plate. The street window and the level dialog both lay it out so.

#include <string>

#include "platform/base/Array.h"

namespace StreetSign {

constexpr int kSuffixWidth = 41;
constexpr int kNameWidth = 83;

struct Line {
  platform::Array<int, 4> digit{};  // the digit shown in each slot, -1 for a hidden slot
  platform::Array<int, 4> left{};
  platform::Array<int, 4> width{};
  int suffix = 3;  // 0 st, 1 nd, 2 rd, 3 th
  int suffixLeft = 0;
  int nameLeft = 0;
};

// The ordinal suffix picture of a road number.
inline int SuffixOf(int n) {
  // 111 to 118 read "th" like 11 to 18: the teens of every hundred.
  const int teens = n % 100;
  if (teens >= 10 && teens <= 18) return 3;
  switch (n % 10) {
    case 1:
      return 0;
    case 2:
      return 1;
    case 3:
      return 2;
    default:
      return 3;
  }
}

// Road 0 shows as 1; of a longer number only the first four digits are shown.
inline Line Compose(int n, int plateLeft, int plateWidth) {
  if (n <= 0) n = 1;
  Line out;
  out.suffix = SuffixOf(n);
  const std::string text = std::to_string(n);
  int w = kSuffixWidth + kNameWidth;
  for (std::size_t d = 0; d < 4; ++d) {
    out.digit[d] = d < text.size() ? text[d] - '0' : -1;
    out.width[d] = out.digit[d] == 1 ? 11 : 22;
    if (out.digit[d] >= 0) w += out.width[d];
  }
  int x = plateLeft + 8 + (plateWidth - 13 - w + 6) / 2;
  for (std::size_t d = 0; d < 4; ++d) {
    if (out.digit[d] < 0) continue;
    if (out.digit[d] == 1) {
      out.left[d] = x + 3;
      x += 3 + 13;
    } else {
      out.left[d] = x;
      x += 22;
    }
  }
  out.suffixLeft = x;
  out.nameLeft = x + kSuffixWidth + 6;
  return out;
}

}  // namespace StreetSign
