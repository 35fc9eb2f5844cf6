/*
 * Converts colours between one packed 0xRRGGBB int and separate components, usable in constant
 * expressions.
 */
#pragma once
// An RGB colour of three 8-bit components.

#include <cstdint>

namespace platform {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0;
  constexpr Color() = default;
  constexpr Color(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
      : r(red), g(green), b(blue) {}
  // From 0xRRGGBB, as in &hC8FFFF.
  constexpr Color(int rgb)  // NOLINT(google-explicit-constructor)
      : r(static_cast<std::uint8_t>((rgb >> 16) & 0xFF)),
        g(static_cast<std::uint8_t>((rgb >> 8) & 0xFF)),
        b(static_cast<std::uint8_t>(rgb & 0xFF)) {}
  // Undoes the int constructor, which drops bits above the low 24: 0x1C8FFFF comes back as
  // 0xC8FFFF.
  constexpr int Rgb() const { return (r << 16) | (g << 8) | b; }
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

// Each argument keeps only its low 8 bits, so 256 becomes 0, not 255.
constexpr Color RGB(int r, int g, int b) {
  return Color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
               static_cast<std::uint8_t>(b)};
}

}  // namespace platform
