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
  bool operator==(const Color&) const = default;
};

inline constexpr Color White = Color::hex(0xffffff);
inline constexpr Color Black = Color::hex(0x000000);

enum class Blend { Normal, Add };

}  // namespace engine
