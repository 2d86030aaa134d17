// Colours as the content writes them: "#rgb" or "#rrggbb".
#pragma once

#include <array>
#include <charconv>

#include "bake/notation/Value.h"

namespace bake {

// Red, green and blue, from 0 to 255.
inline std::array<double, 3> colorOf(const Value& value) {
  std::string text = value.string();
  if (text.size() == 4) text = {text[0], text[1], text[1], text[2], text[2], text[3], text[3]};
  unsigned rgb = 0;
  if (text.size() != 7 || text[0] != '#' ||
      std::from_chars(&text[1], &text[7], rgb, 16).ptr != &text[7]) {
    value.fail("\"" + value.string() + "\" is not a colour");
  }
  return {double(rgb >> 16), double(rgb >> 8 & 0xff), double(rgb & 0xff)};
}

}  // namespace bake
