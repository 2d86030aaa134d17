/*
 * Decides where a door may stand and works out which blocks can be reached from it. `findWayBlock`
 * floods the store from the two blocks inside the door and stores the result twice, as a list to
 * go through and as a bit set for quick lookup. The result is a snapshot of the collisions, so it
 * has to be found again after they change.
 */
#include "world/decorations/kinds/CDecoDoor.h"

#include <algorithm>

#include "world/Field.h"
#include "world/decorations/CDecoMgr.h"
#include "world/decorations/editing/Refusal.h"
#include "world/ground/CCollisionInfo.h"
#include "world/ground/CGroundMgr.h"

namespace pell {
namespace {

bool hasWallDeco(Block block) {
  const CTileNode* tile = CGroundMgr::getInstance().getTileNode(block);
  return tile && tile->getDecoByType(DecoType::WallDeco);
}

bool isClear(Block block) {
  const CTileNode* tile = CGroundMgr::getInstance().getTileNode(block);
  // A block without a tile counts as clear.
  return !tile || std::ranges::all_of(tile->getDecoList(), &CDeco::isTileType);
}

}  // namespace

void CDecoDoor::setData(const DataDeco* data) {
  CDeco::setData(data);
  setAction("open");
}

bool CDecoDoor::canPlace(Block block) const {
  return Field::isWall(block) && Field::contains(block + Block{1, 1});
}

bool CDecoDoor::canBuild(Block block) const {
  // The door covers this wall block and the next one along the wall; neither may carry a wall
  // decoration, and the floor inside must be free.
  return canPlace(block) && hasTile(block) && !hasWallDeco(block) &&
         !hasWallDeco(block + Field::alongWall(block)) &&
         std::ranges::all_of(insideBlocks(block), isClear);
}

bool CDecoDoor::canDelete() const {
  if (!CDeco::canDelete()) return false;
  return CDecoMgr::getInstance().getGroup(DecoType::Door).size() > 1 ||
         refuseWithNotice("ERR_MUST_HAVE_A_DOOR");
}

std::array<Block, 2> CDecoDoor::insideBlocks(Block door) {
  // Where the step along the wall is (0, 1), a door at (0, 5) gives (1, 5) and (1, 6).
  const Block both = door + Block{1, 1};
  return {both - Field::alongWall(door), both};
}

void CDecoDoor::findWayBlock() {
  region_.clear();
  inRegion_.reset();
  for (Block inside : insideBlocks(getBlockPoint())) find(inside);
}

void CDecoDoor::find(Block start) {
  std::vector<Block> pending{start};
  while (!pending.empty()) {
    const Block block = pending.back();
    pending.pop_back();
    // A block can be pending several times, and this drops the repeats. It also ends the second
    // search at once if the first has reached its start. The bounds test comes first because the
    // index is meant for blocks inside the grid.
    if (!StoreGrid::contains(block) || isWayPoint(block)) continue;
    if (CCollisionInfo::getInstance().isCollision(block)) continue;
    region_.push_back(block);
    inRegion_.set(static_cast<std::size_t>(StoreGrid::indexOf(block)));
    for (Block step : {Block{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) pending.push_back(block + step);
  }
}

bool CDecoDoor::isWayPoint(Block block) const {
  return StoreGrid::contains(block) &&
         inRegion_.test(static_cast<std::size_t>(StoreGrid::indexOf(block)));
}

}  // namespace pell
