// Where a text may be broken into lines: Korean and English between words, Chinese and Japanese
// between any two characters that needn't stay together.
#pragma once

#include <span>
#include <vector>

#include "engine/text/Fonts.h"

namespace engine {

struct Line {
  std::span<const Letter> letters;  // without the spaces at which it was broken
  float width = 0;                  // in ems
};

enum class LongWords { StickOut, Split };

std::vector<Line> breakLines(std::span<const Letter> letters, float widthInEms,
                             LongWords longWords);

}  // namespace engine
