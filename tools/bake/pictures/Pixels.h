// What the baker does with a bitmap: trimming it, and its PNG form. Alpha is straight throughout.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/Bitmap.h"

namespace bake {

using engine::Bitmap;
using engine::Color;

inline constexpr int LargestTexture = 4096;

// From the top left.
struct Area {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Around everything that isn't transparent; empty when all is.
Area inkedArea(const Bitmap& bitmap);
Bitmap cropped(const Bitmap& bitmap, const Area& area);

std::optional<Bitmap> decodePng(std::string_view png);
std::string encodePng(const Bitmap& bitmap);

}  // namespace bake
