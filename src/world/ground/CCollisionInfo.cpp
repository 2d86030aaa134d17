/*
 * Keeps one bit for each block of the whole store grid; marks are taken only inside the current
 * field, and the walkable blocks are worked out afresh at each call.
 */
#include "world/ground/CCollisionInfo.h"

#include "world/Field.h"

namespace pell {

void CCollisionInfo::setCollision(Block block, bool blocked) {
  if (Field::contains(block)) blocked_[StoreGrid::indexOf(block)] = blocked;
}

// The bit counts only for a floor block; any other collides whatever its bit says.
bool CCollisionInfo::isCollision(Block block) const {
  return !Field::isFloor(block) || blocked_[StoreGrid::indexOf(block)];
}

std::vector<Block> CCollisionInfo::getEmptyPoints() const {
  std::vector<Block> points;
  const Block end = Field::end();
  // Both loops start at 1 because row 0 and column 0 are the walls'.
  for (int x = 1; x < end.x; ++x) {
    for (int y = 1; y < end.y; ++y) {
      if (!isCollision({x, y})) points.push_back({x, y});
    }
  }
  return points;
}

std::string CCollisionInfo::drawDebug() const {
  std::string rows;
  for (int index = 0; index < StoreGrid::Blocks; ++index) {
    rows += blocked_[index] ? " 1" : " 0";
    if (StoreGrid::blockAt(index).x == StoreGrid::Side - 1) rows += '\n';
  }
  return rows;
}

}  // namespace pell
