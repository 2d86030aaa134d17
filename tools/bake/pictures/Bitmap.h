// Pixels with straight alpha, and their PNG form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bake {

inline constexpr int LargestTexture = 4096;

struct Pixel {
  std::uint8_t r, g, b, a;
  bool operator==(const Pixel&) const = default;
};

// From the top left.
struct Area {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct Bitmap {
  Bitmap(int width = 0, int height = 0)
      : width(width), height(height), pixels(std::size_t(width) * std::size_t(height)) {}
  static std::optional<Bitmap> fromPng(std::string_view png);

  Pixel& at(int x, int y) { return pixels[std::size_t(y * width + x)]; }
  const Pixel& at(int x, int y) const { return pixels[std::size_t(y * width + x)]; }
  bool operator==(const Bitmap&) const = default;

  // Around everything that isn't transparent; empty when all is.
  Area inkedArea() const;
  Bitmap cropped(const Area& area) const;
  std::string png() const;

  int width;
  int height;
  std::vector<Pixel> pixels;
};

}  // namespace bake
