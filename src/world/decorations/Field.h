// Where a block lies with respect to the current store's field.
#pragma once

#include "world/ground/Field.h"

namespace pell::Field {

// The floor and the two walls.
inline bool contains(Block block) { return inField(block); }

inline bool isFloor(Block block) { return contains(block) && block.x > 0 && block.y > 0; }

// The corner belongs to neither wall.
inline bool isWall(Block block) { return contains(block) && (block.x == 0) != (block.y == 0); }

// The step from a wall block to the next one of its wall.
constexpr Block alongWall(Block block) { return block.x == 0 ? Block{0, 1} : Block{1, 0}; }

}  // namespace pell::Field
