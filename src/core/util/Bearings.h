// Directions, angles and screen offsets.
#pragma once

#include <type_traits>

#include "engine/base/Geometry.h"

namespace pell {

// The opposite of a four-way direction; anything above 3 gives 0.
constexpr unsigned reverseDirection(unsigned direction) {
  return direction > 3 ? 0 : (direction + 2) % 4;
}
// The same for the world's named directions.
template <class Direction>
requires std::is_enum_v<Direction>
constexpr Direction reverseDirection(Direction direction) {
  return static_cast<Direction>(reverseDirection(static_cast<unsigned>(direction)));
}

// What a length gains from the UI scale: the first on screens that enlarge the interface, the
// second on those that shrink it.
float GetScreenRatePosition(float whenEnlarged, float whenShrunk);

// Degrees counter-clockwise from the x axis.
float getAngle(engine::Point from, engine::Point to);

}  // namespace pell
