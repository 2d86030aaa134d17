/*
 * Chooses the random block a tour heads for next: indoors from the region of the owner's door,
 * outdoors from the street's way blocks. Answering none, without a door or way blocks, fails the
 * tour.
 */
#include "characters/ai/CAiTour.h"

#include "characters/CChar.h"
#include "core/util/Numbers.h"
#include "world/decorations/CDecoMgr.h"
#include "world/decorations/kinds/CDecoDoor.h"
#include "world/ground/CCollisionOutSide.h"

namespace pell {

std::optional<Block> CAiTour::pickTarget() {
  const CDecoDoor* door = CDecoMgr::getInstance().getDoorInWay(owner().getBlockPoint());
  if (!door) return std::nullopt;
  return randomOf(door->getRegion());
}

std::optional<Block> CAiTourByOutSide::pickTarget() {
  const auto& street = CCollisionOutSide::getInstance().getWayBlocks();
  if (street.empty()) return std::nullopt;
  return OutsideGrid::blockAt(randomOf(street));
}

}  // namespace pell
