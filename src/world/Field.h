// The part of the store's grid that the current theme uses: the floor, and the walls' row and
// column behind it.
#pragma once

#include <algorithm>

#include "core/CGameShare.h"
#include "world/Grid.h"

namespace pell::Field {

// One past the last block, on both axes.
inline Block end() {
  const auto& share = CGameShare::getInstance();
  return {std::min(share.fieldWidth, StoreGrid::Side),
          std::min(share.fieldHeight, StoreGrid::Side)};
}

// The floor and the two walls.
inline bool contains(Block block) {
  const Block beyond = end();
  return block.x >= 0 && block.y >= 0 && block.x < beyond.x && block.y < beyond.y;
}

inline bool isFloor(Block block) { return contains(block) && block.x > 0 && block.y > 0; }

// The corner belongs to neither wall.
inline bool isWall(Block block) { return contains(block) && (block.x == 0) != (block.y == 0); }

// The step from a wall block to the next one of its wall.
constexpr Block alongWall(Block block) { return block.x == 0 ? Block{0, 1} : Block{1, 0}; }

}  // namespace pell::Field
