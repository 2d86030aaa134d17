/*
 * Holds the decorations of a tile outside the store, with floors put at the front of the list and
 * other objects at the back. Hit tests pass over the floors, and the drawing depth of an object
 * grows with the tile's block number. Garden tiles differ in numbering their own blocks and in
 * deleting their decorations when cleared.
 */
#include "world/outside/COutSideTile.h"

#include <algorithm>

#include "world/decorations/CDeco.h"
#include "world/ground/CGroundMgr.h"

namespace pell {

namespace {

constexpr int StripRowLength = 100;

bool isFloor(const CDeco* deco) { return deco->getType() == DecoType::OutsideFloor; }

}  // namespace

void COutSideTile::Clear() {
  CTileNode::Clear();
  owner_ = nullptr;
}

void COutSideTile::addDeco(CDeco* deco) {
  deco->setPosition(blockToWorld(point_) - engine::Point{0, OutsideDrop});
  deco->setFloor(0);
  decos_.insert(isFloor(deco) ? decos_.begin() : decos_.end(), deco);
  putOnGround(deco);
}

CDeco* COutSideTile::getHitDeco(engine::Point point, DecoType) const {
  const auto found =
      std::ranges::find_if(decos_, [&](CDeco* deco) { return !isFloor(deco) && deco->hit(point); });
  return found == decos_.end() ? nullptr : *found;
}

int COutSideTile::getLayerDetph(const CDeco* deco) const {
  return isFloor(deco) ? Depth::OutsideFloor : Depth::OutsideObject + block_;
}

void COutSideBottomTile::Clear() {
  // Loops over a copy, so that it stays valid if a deletion changes decos_.
  for (CDeco* deco : std::deque(decos_)) CGroundMgr::getInstance().deleteDeco(deco);
  COutSideTile::Clear();
}

int COutSideBottomTile::getLayerDetph(const CDeco* deco) const {
  return isFloor(deco) ? Depth::StripFloor : Depth::StripObject + block_;
}

void COutSideBottomTile::setPoint(Block point) {
  point_ = point;
  // Block {3, 2} becomes 203. Numbers stay distinct only while x is from 0 to 99.
  block_ = point.x + StripRowLength * point.y;
}

}  // namespace pell
