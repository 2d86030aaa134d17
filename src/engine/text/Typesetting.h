// Fits measured letters into a box: wraps them, shrinks them until they fit, and aligns them.
#pragma once

#include <span>
#include <vector>

#include "engine/text/Fonts.h"
#include "engine/text/Label.h"

namespace engine {

struct Typeset {
  struct Placed {
    Letter letter;
    Point pen;  // on the baseline, from the box's bottom left
  };

  std::vector<Placed> letters;  // those that draw something
  Size size;                    // the box, with the sides that follow the text filled in
  float shrink = 1;             // of the style's size, outline and drop
};

Typeset typeset(std::span<const Letter> letters, const TextStyle& style, Size box);

}  // namespace engine
