/*
 * Holds a block's decorations in a deque from lowest to highest and derives each one's position,
 * floor and depth from that order. Adding places a decoration on the block, lifts it onto whatever
 * carries it and hands it to the ground for drawing; removing one lowers what stood on it. The
 * deque, the decoration's tile pointer and the ground's child have to change together, which
 * putOnGround and takeOffGround see to.
 */
#include "world/ground/CTileNode.h"

#include <algorithm>

#include "core/util/Lookup.h"
#include "world/decorations/CDeco.h"
#include "world/ground/CGroundMgr.h"

namespace pell {

using namespace engine;

namespace {

using enum DecoType;

bool isPartOfRoom(DecoType type) { return isOneOf(type, Floor, Wall, WallDeco, Moulding, Door); }

// Called once for each carrier, from the lowest up: the shifts add up, while the floor is simply
// set from the last carrier. Over carriers on floors 0 and 1 the decoration ends on floor 2, moved
// by both offsets.
void stack(CDeco& deco, const CDeco& below) {
  if (below.isOnDecoPoint()) deco.setPosition(deco.position() - below.getOnDecoPoint());
  deco.setFloor(below.getFloor() + 1);
}

}  // namespace

bool CTileNode::isAloneDecoType(DecoType type) {
  return isOneOf(type, Floor, Wall, Moulding, Door, OutsideFloor, Mat, Sign);
}

void CTileNode::addDeco(CDeco* deco) {
  // Position and floor start afresh because stacking works relative to them; a moved decoration
  // would otherwise keep the lift of its old tile.
  deco->setPosition(blockToWorld(point_));
  deco->setFloor(0);
  if (isAloneDecoType(deco->getType())) {
    // At the front it lies below everything already here, so hit tests, which run from the back,
    // reach it last.
    decos_.push_front(deco);
  } else {
    // A wall decoration is carried by a wall alone, other things by any decoration outside the
    // room's own pieces that has a point to stand on. With no carrier it stays on floor 0.
    for (const CDeco* below : decos_) {
      const bool carries = deco->getType() == WallDeco
                               ? below->getType() == Wall
                               : !isPartOfRoom(below->getType()) && below->isOnDecoPoint();
      if (carries) stack(*deco, *below);
    }
    decos_.push_back(deco);
  }
  // This comes last because the depth of furniture depends on the floor just worked out.
  putOnGround(deco);
}

void CTileNode::removeDeco(CDeco* deco) {
  const auto place = std::ranges::find(decos_, deco);
  if (place == decos_.end()) return;

  if (!isPartOfRoom(deco->getType())) {
    // Reverses what stacking did: if the removed piece had lifted others by its point, they get
    // that offset back and go down one floor, say from 2 to 1. A piece without such a point lowers
    // nothing.
    for (auto above = place + 1; deco->isOnDecoPoint() && above != decos_.end(); ++above) {
      CDeco& falling = **above;
      if (isOneOf(falling.getType(), Floor, Wall, Moulding, Door)) continue;
      falling.setPosition(falling.position() + deco->getOnDecoPoint());
      falling.setFloor(falling.getFloor() - 1);
      falling.UpdateDrawPoint();
      falling.BuildUpdate(false);
    }
    deco->setFloor(0);
  }
  // Erasing from the deque invalidates its iterators, so this has to wait until the loop over the
  // pieces above is done.
  takeOffGround(deco);
}

void CTileNode::putOnGround(CDeco* deco) {
  deco->setTileNode(this);
  CGroundMgr::getInstance().addChildForDeco(deco, getLayerDetph(deco));
}

void CTileNode::takeOffGround(CDeco* deco) {
  std::erase(decos_, deco);
  deco->setTileNode(nullptr);
  CGroundMgr::getInstance().removeChildForDeco(deco);
}

// Searches from the top down, so the uppermost match wins. The room's surfaces are passed over
// only for AnyDeco; asking for Floor by type still finds a floor.
CDeco* CTileNode::getHitDeco(Point point, DecoType type) const {
  const auto found = std::find_if(decos_.rbegin(), decos_.rend(), [&](CDeco* deco) {
    const bool wanted = type == AnyDeco
                            ? !isOneOf(deco->getType(), Floor, Wall, Door, OutsideFloor, Scenery)
                            : deco->getType() == type;
    return wanted && deco->hit(point);
  });
  return found == decos_.rend() ? nullptr : *found;
}

// Adding the block's index orders the tiles within one layer: a wall on block 7 gets Depth::Wall +
// 7. Floors share a single depth, and furniture also counts its floor in the stack.
int CTileNode::getLayerDetph(const CDeco* deco) const {
  switch (deco->getType()) {
    case Floor:
      return Depth::Floor;
    case Wall:
    case Door:
      return Depth::Wall + block_;
    case Moulding:
      return Depth::Moulding + block_;
    case WallDeco:
      return Depth::WallDeco + block_;
    case Mat:
      return Depth::Mat + block_;
    default:
      return Depth::ofFurniture(block_, deco->getFloor());
  }
}

CDeco* CTileNode::getDecoByType(DecoType type) const {
  return findObject(decos_, &CDeco::getType, type);
}

CDeco* CTileNode::getDecoByGoodsType(unsigned goodsType) const {
  return findObject(decos_, &CDeco::getGoodsType, goodsType);
}

CDeco* CTileNode::CPageGacha(unsigned sid) const { return findObject(decos_, &CDeco::getSID, sid); }

bool CTileNode::containDeco(const CDeco* deco) const { return contains(decos_, deco); }

// An empty tile answers 0, the same as one where nothing is stacked.
int CTileNode::getMaxFloor() const {
  int highest = 0;
  for (const CDeco* deco : decos_) highest = std::max(highest, deco->getFloor());
  return highest;
}

void CTileNode::setColor(Color color) {
  for (CDeco* deco : decos_) deco->setColor(color);
}

void CTileNode::setPoint(Block point) {
  point_ = point;
  // Depths are computed from the index, so it has to follow the point.
  block_ = PointToBlock(point);
}

}  // namespace pell
