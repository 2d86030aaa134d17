// Colours, and how a picture is mixed with what lies behind it.
#pragma once

#include <cstdint>

namespace engine {

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  static constexpr Color hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
    return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), alpha};
  }
  // Each channel times the other's, as fractions of 255.
  constexpr Color operator*(Color other) const {
    return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
  }
  // With the alpha multiplied into the colour, as textures hold it.
  constexpr Color premultiplied() const { return {times(r, a), times(g, a), times(b, a), a}; }
  bool operator==(const Color&) const = default;

 private:
  static constexpr std::uint8_t times(unsigned a, unsigned b) { return (a * b + 255) >> 8; }
};

inline constexpr Color White = Color::hex(0xffffff);
inline constexpr Color Black = Color::hex(0x000000);
inline constexpr Color Transparent = Color::hex(0x000000, 0);

enum class Blend { Normal, Add };

}  // namespace engine
