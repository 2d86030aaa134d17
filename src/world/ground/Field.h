// The part of the store's grid that the current theme uses: the floor, and the walls' row and
// column behind it.
#pragma once

#include "core/CGameShare.h"
#include "world/Grid.h"

namespace pell {

// One past the field's last block, on both axes.
inline Block fieldEnd() {
  const auto& share = CGameShare::getInstance();
  return {std::min(share.fieldWidth, StoreGrid::Side),
          std::min(share.fieldHeight, StoreGrid::Side)};
}

inline bool inField(Block block) {
  const Block end = fieldEnd();
  return block.x >= 0 && block.y >= 0 && block.x < end.x && block.y < end.y;
}

}  // namespace pell
