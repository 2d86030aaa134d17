// Where a decoration and its clerk stand, and where they may.
#include <algorithm>
#include <utility>

#include "characters/CCharMgr.h"
#include "characters/clerks/CCharClerk.h"
#include "world/Field.h"
#include "world/decorations/CDeco.h"
#include "world/decorations/CDecoMgr.h"
#include "world/decorations/editing/Refusal.h"
#include "world/ground/CCollisionInfo.h"
#include "world/ground/CGroundMgr.h"

namespace pell {
namespace {

// Covers two blocks per door, its front and the next one along the wall. With a door at (0,5) and
// its front at (1,5), these are (1,5) and (1,6).
bool isJustInsideDoor(Block block) {
  return std::ranges::any_of(CDecoMgr::getInstance().getGroup(DecoType::Door), [&](CDeco* door) {
    const Block front = door->getFrontPoint();
    return block == front || block == front + Field::alongWall(door->getBlockPoint());
  });
}

// A clerk blocks the tile only while attached to a decoration that is itself on a tile.
bool isTakenByClerk(Block block) {
  const CCharClerk* clerk = CCharMgr::getInstance().getClerkOnPos(block);
  return clerk && clerk->getAttachDeco() && clerk->getAttachDeco()->getTileNode();
}

// A tile takes one piece of furniture, or two when the lower has a top to stand on.
bool hasRoomFor(const CDeco& deco, const CTileNode& tile) {
  // From floor 0, one other piece with a top raises the count to 1, and a second other piece is
  // then refused.
  int floor = deco.getFloor();
  for (const CDeco* other : tile.getDecoList()) {
    if (other == &deco || isOneOf(other->getType(), DecoType::Floor, DecoType::Mat)) continue;
    if (!other->isOnDecoPoint() || floor > 0) return false;
    ++floor;
  }
  return true;
}

}  // namespace

// Taking the tile away with null keeps the last block, which getBlock then falls back on.
void CDeco::setTileNode(CTileNode* tile) {
  tile_ = tile;
  if (tile) setBlockPoint(tile->getPoint());
}

void CDeco::setBlockPoint(Block block) {
  block_ = block;
  UpdateDrawPoint();
}

int CDeco::getBlock() const { return tile_ ? tile_->getBlock() : StoreGrid::indexOf(block_); }

bool CDeco::allows(Direction direction) const {
  const int number = static_cast<int>(direction);
  return number >= 0 && number < getNumDir();
}

Block CDeco::footprintSize() const {
  const Block size = getCollision();
  return swapsSides(direction_) ? Block{size.y, size.x} : size;
}

// The anchor is the corner with the lowest x and y. A 2 by 1 piece at (3,4) covers (3,4) and
// (4,4), and when turned so that its sides swap, (3,4) and (3,5).
std::vector<Block> CDeco::footprintAt(Block anchor) const {
  const Block size = footprintSize();
  std::vector<Block> blocks;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) blocks.push_back(anchor + Block{x, y});
  }
  return blocks;
}

void CDeco::UpdateCollision() {
  for (Block block : footprintAt(block_)) CCollisionInfo::getInstance().setCollision(block, true);
}

bool CDeco::canPlace(Block block) const { return Field::isFloor(block); }

bool CDeco::canBuild(Block block) const {
  const CTileNode* tile = CGroundMgr::getInstance().getTileNode(block);
  if (!canPlace(block) || !tile || !hasRoomFor(*this, *tile)) return false;
  if (isAttachingClerk() && !canAttachClerk(block)) return false;
  return !isTakenByClerk(block) && !isJustInsideDoor(block);
}

bool CDeco::canDelete() const {
  return !isState(DecoState::Building) ||
         refuse("POPUP_ERROR_INVENTORY_PUT", "DO_YOU_PUT_INVENTORY_ERR");
}

bool CDeco::canSwap() const {
  // A piece with something on top can't be swapped: at floor 0, a tile whose highest floor is 1
  // fails the test.
  return buildComplete_ && canSwap(getType()) && tile_ && tile_->getMaxFloor() <= floor_;
}

bool CDeco::canSwap(DecoType type) {
  // The range goes by the order of DecoType, so a type inserted between the two becomes swappable.
  return (type >= DecoType::GoodsStand && type <= DecoType::Chair) || type == DecoType::Swappable;
}

CCharClerk* CDeco::getAttachClerk() const { return clerk_.lock().get(); }

void CDeco::setClerk(CCharClerk* clerk) { clerk_ = clerk->shared<CCharClerk>(); }

void CDeco::detachClerk(bool deleteClerk) {
  // clerk_ is emptied before the clerk is told, so a call back from attachDeco finds no clerk
  // here, and the locked pointer keeps the clerk alive until Delete.
  const auto clerk = std::exchange(clerk_, {}).lock();
  if (!clerk) return;
  clerk->attachDeco(nullptr);
  if (deleteClerk) CCharMgr::getInstance().Delete(clerk.get());
}

Block CDeco::clerkSpot(Block anchor, Direction direction) const {
  return data_ ? anchor + turned(Block{data_->staff.x, data_->staff.y}, direction) : anchor;
}

bool CDeco::isClerkSpot(Block spot) const {
  if (!canPlaceClerkOnPos(spot)) return false;
  const CCharClerk* standing = CCharMgr::getInstance().getClerkOnPos(spot);
  // Its own clerk is no obstacle, or a staffed decoration could not be placed where that clerk
  // already stands.
  return !standing || standing == getAttachClerk();
}

bool CDeco::canAttachClerk(Block block) const { return isClerkSpot(clerkSpot(block, direction_)); }

// Passes if one of the directions has room for the clerk, whereas canAttachClerk tries the current
// one alone.
bool CDeco::canAttachClerkAround(Block block) const {
  return std::ranges::any_of(
      AllDirections, [&](Direction direction) { return isClerkSpot(clerkSpot(block, direction)); });
}

bool CDeco::canPlaceClerkOnPos(Block spot) const {
  const CTileNode* tile = CGroundMgr::getInstance().getTileNode(spot);
  return canPlace(spot) && tile && std::ranges::all_of(tile->getDecoList(), [&](const CDeco* deco) {
           return deco == this || deco->isTileType();
         });
}

// setBlockPoint ends here, so the clerk follows the decoration to each new block, turned by the
// record's staffTurn.
void CDeco::UpdateDrawPoint() {
  CCharClerk* clerk = getAttachClerk();
  if (!clerk || !data_) return;
  clerk->setBlockPoint(clerkSpot(block_, direction_));
  clerk->setDirection(turned(direction_, data_->staffTurn));
  clerk->sort();
}

}  // namespace pell
