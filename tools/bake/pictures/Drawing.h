// A picture of the content, put together into one SVG document that needs nothing else.
#pragma once

#include <array>

#include "bake/Plan.h"

namespace bake {

// An <image> whose address starts like this stands for the emoji that follows.
inline constexpr std::string_view GlyphScheme = "glyph:";

struct Drawing {
  std::string name;
  Place place;
  std::string svg;
  int width = 0;  // all in pixels, from the top left
  int height = 0;
  double pivotX = 0;
  double pivotY = 0;
  std::optional<std::array<int, 4>> slices;  // left, top, right, bottom
  bool keepsBox = false;
};

Drawing compose(Plan& plan, std::string name, const Value& picture, double density);

std::uint64_t fingerprintOf(const std::vector<Drawing>& drawings, double density);

}  // namespace bake
