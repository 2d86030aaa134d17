// The numbers of the skeleton effects. An effect that only one file plays is named in that file.
#pragma once

namespace pell {

enum class EffectId : unsigned {};

// For effects that come in runs, such as a theme card's three.
constexpr EffectId operator+(EffectId first, int offset) {
  return EffectId(static_cast<unsigned>(first) + offset);
}

}  // namespace pell
