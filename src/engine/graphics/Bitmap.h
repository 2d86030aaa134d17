// Pixels in memory, row by row from the top left.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;

  static Bitmap filled(int width, int height, Color color) {
    return {width, height, std::vector<Color>(std::size_t(width) * height, color)};
  }
  // Decodes the picture file at a full path. Any thread may call it.
  static std::optional<Bitmap> load(const std::string& path);
  bool savePng(const std::string& path) const;

  const Color& at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
  Color& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
};

}  // namespace engine
