/*
 * Registers the street's blocks in order, marks some as blocked, and floods from the sidewalk's
 * corner to find those that can be reached. The blocks must be registered and the obstacles marked
 * before findWayBlock runs. Its result is a snapshot: later marks do not change it until the next
 * run.
 */
#include "world/ground/CCollisionOutSide.h"

namespace pell {

namespace {

bool isIndex(int index) { return index >= 0 && index < OutsideGrid::Blocks; }

}  // namespace

void CCollisionOutSide::setUse(int index) {
  if (!isIndex(index) || reference_[index] != 0) return;
  useOrder_.push_back(index);
  // The push comes first, so the first block gets 1 and getReferenceID answers 0 for it. The 0 of
  // the zeroed array thus means unused.
  reference_[index] = getUseCount();
}

int CCollisionOutSide::getBlock(int position) const {
  return position >= 0 && position < getUseCount() ? useOrder_[position] : -1;
}

int CCollisionOutSide::getReferenceID(Block block) const {
  return OutsideGrid::contains(block) ? reference_[OutsideGrid::indexOf(block)] - 1 : -1;
}

bool CCollisionOutSide::isCollision(Block block) const {
  return OutsideGrid::contains(block) && blocked_[OutsideGrid::indexOf(block)];
}

void CCollisionOutSide::setCollision(int index, bool blocked) {
  if (isIndex(index)) blocked_[index] = blocked;
}

void CCollisionOutSide::setCollision(Block block, bool blocked) {
  if (OutsideGrid::contains(block)) setCollision(OutsideGrid::indexOf(block), blocked);
}

void CCollisionOutSide::Clear() {
  blocked_.reset();
  way_.clear();
  onWay_.reset();
}

void CCollisionOutSide::findWayBlock() {
  way_.clear();
  onWay_.reset();
  std::vector<Block> open{Sidewalk::Corner};
  while (!open.empty()) {
    const Block block = open.back();
    open.pop_back();
    // A block can be pushed by several neighbours; testing it when it is popped drops the repeats
    // and lets the loop end. A neighbour off the grid has reference -1 and stops here too.
    if (getReferenceID(block) < 0 || isCollision(block) || isWayPoint(block)) continue;
    way_.push_back(OutsideGrid::indexOf(block));
    onWay_.set(way_.back());
    for (const Block step : {Block{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) open.push_back(block + step);
  }
}

bool CCollisionOutSide::isWayPoint(Block block) const {
  return OutsideGrid::contains(block) && onWay_[OutsideGrid::indexOf(block)];
}

}  // namespace pell
