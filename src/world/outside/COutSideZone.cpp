/*
 * Covers a rectangle of the street with tiles, marking each one's block in the outside collision
 * grid as it is created. Looking up a block computes the tile's index directly, while hit tests,
 * colouring, clearing and saving walk through the tiles.
 */
#include "world/outside/COutSideZone.h"

#include "world/decorations/CDeco.h"
#include "world/ground/CCollisionOutSide.h"
#include "world/ground/CGroundMgr.h"

namespace pell {

namespace {

constexpr unsigned PlainPavement = 130001;

}  // namespace

COutSideZone::COutSideZone(const DataOutSide& data) : data_(data) {
  setPosition(blockToWorld(data.first) - engine::Point{0, OutsideDrop});
  for (int x = data.first.x; x < data.end.x; ++x) {
    for (int y = data.first.y; y < data.end.y; ++y) {
      COutSideTile& tile = tiles_.emplace_back(this);
      tile.setPoint({x, y});
      tile.setBlock(OutsideGrid::indexOf({x, y}));
      CCollisionOutSide::getInstance().setUse(tile.getBlock());
    }
  }
}

COutSideTile* COutSideZone::getTile(Block block) {
  if (block.x < data_.first.x || block.x >= data_.end.x) return nullptr;
  if (block.y < data_.first.y || block.y >= data_.end.y) return nullptr;
  const Block offset = block - data_.first;
  // Has to match the constructor's order, y within x. With first {2, 5} and end {6, 8} a column
  // holds 3 tiles, so block {4, 6} has offset {2, 1} and index 2 * 3 + 1 = 7.
  return &tiles_[offset.x * (data_.end.y - data_.first.y) + offset.y];
}

CDeco* COutSideZone::getHitDeco(engine::Point point, DecoType type) const {
  // Searched from the back, so where objects overlap, the one on the later tile takes the hit.
  for (auto tile = tiles_.rbegin(); tile != tiles_.rend(); ++tile) {
    if (CDeco* deco = tile->getHitDeco(point, type)) return deco;
  }
  return nullptr;
}

void COutSideZone::fillEmptyFloors() {
  for (const COutSideTile& tile : tiles_) {
    // A tile that already has a floor keeps it; only the bare ones are paved.
    if (tile.getDecoByType(DecoType::OutsideFloor)) continue;
    CGroundMgr::getInstance().buildOutSideFloor(PlainPavement, tile.getPoint());
  }
}

void COutSideZone::setColor(engine::Color color) {
  for (COutSideTile& tile : tiles_) tile.setColor(color);
}

void COutSideZone::Clear() {
  for (COutSideTile& tile : tiles_) tile.Clear();
}

void COutSideZone::Save(std::vector<const CDeco*>& floors) const {
  for (const COutSideTile& tile : tiles_) {
    for (const CDeco* deco : tile.getDecoList()) {
      if (deco->isTileType()) floors.push_back(deco);
    }
  }
}

}  // namespace pell
