/*
 * Holds the placing rules for floors and mats. A floor may replace any floor but its own kind,
 * while a mat needs floor under its whole footprint and may not overlap another mat. Turning a mat
 * can swap the sides of its footprint, so both checks depend on its direction.
 */
#include "world/decorations/kinds/CDecoFloor.h"

#include <algorithm>

#include "world/Field.h"
#include "world/decorations/CDecoMgr.h"
#include "world/ground/CGroundMgr.h"

namespace pell {

bool CDecoFloor::canBuild(Block block) const {
  return canPlace(block) && differsFromFloorOf(CGroundMgr::getInstance().getTileNode(block));
}

bool CDecoFloor::differsFromFloorOf(CTileNode* tile) const {
  const CDeco* floor = tile ? tile->getDecoByType(getType()) : nullptr;
  // No tile or no floor counts as different.
  return !floor || floor->getUID() != getUID();
}

// A mat of four directions lies lengthwise in two and crosswise in the other two.
Block CDecoMat::footprintSize() const {
  const Block size = getCollision();
  const bool crosswise =
      getNumDir() > 2 ? !showsFront(getDirection()) : isDireciton(Direction::FrontRight);
  // A mat of 3 by 2 blocks covers 2 by 3 when crosswise.
  return crosswise ? Block{size.y, size.x} : size;
}

bool CDecoMat::canPlace(Block block) const {
  return getData() && std::ranges::all_of(footprintAt(block), Field::isFloor);
}

bool CDecoMat::canBuild(Block block) const {
  const std::vector<Block> own = footprintAt(block);
  const auto overlaps = [&](const CDeco* other) {
    // The mat itself is left out, so it can be shifted onto blocks it partly covers already.
    return other != this &&
           std::ranges::find_first_of(own, other->footprintAt(other->getBlockPoint())) != own.end();
  };
  return canPlace(block) &&
         std::ranges::none_of(CDecoMgr::getInstance().getGroup(DecoType::Mat), overlaps);
}

bool CDecoMat::setRotation(Direction direction) {
  if (!allows(direction)) return false;
  const bool mirrored = isMirrored(direction);
  if (getNumDir() > 2) {
    face(direction, !showsFront(direction), !swapsSides(direction), mirrored);
  } else {
    // With two directions or fewer, mirroring alone tells them apart.
    face(direction, mirrored, true, mirrored);
  }
  return true;
}

}  // namespace pell
