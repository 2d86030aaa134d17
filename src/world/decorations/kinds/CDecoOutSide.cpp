/*
 * Decides where street decorations may stand and keeps the outside tiles informed of who owns
 * them. A block must lie off the store grid and have an outside tile. An object gives up its tiles
 * before it turns or changes its tile node, and claims the new ones afterwards. The workshop adds
 * a countdown read from the game clock.
 */
#include "world/decorations/kinds/CDecoOutSide.h"

#include <algorithm>

#include "core/CGameShare.h"
#include "core/util/Lookup.h"
#include "world/CGameMgr.h"
#include "world/decorations/balloons/CDecoBalloon.h"
#include "world/ground/CCollisionOutSide.h"
#include "world/ground/CGroundMgr.h"
#include "world/outside/COutSideTile.h"

namespace pell {
namespace {

COutSideTile* tileAt(Block block) { return CGroundMgr::getInstance().getOutSideTile(block); }

bool isOnStreet(Block block) { return !StoreGrid::contains(block) && tileAt(block); }

}  // namespace

bool CDecoOutSideFloor::canPlace(Block block) const { return isOnStreet(block); }

bool CDecoOutSideFloor::canBuild(Block block) const {
  return canPlace(block) && differsFromFloorOf(tileAt(block));
}

bool CDecoOutSideObject::canPlace(Block block) const {
  const std::vector<Block> cells = footprintAt(block);
  // The empty test is needed because all_of is true for an empty range.
  return !cells.empty() && std::ranges::all_of(cells, isOnStreet);
}

bool CDecoOutSideObject::canBuild(Block block) const {
  // canPlace has run first, so there is a tile under every cell here. Tiles already owned by this
  // object count as free, which lets it shift onto part of its own footprint.
  return canPlace(block) && std::ranges::all_of(footprintAt(block), [this](Block cell) {
           const CDeco* owner = tileAt(cell)->getOwner();
           return !owner || owner == this;
         });
}

bool CDecoOutSideObject::setRotation(Direction direction) {
  releaseTiles();
  const bool accepted = CDeco::setRotation(direction);
  // Claimed again even when the turn was refused, or the object would be left without tiles.
  claimTiles();
  return accepted;
}

void CDecoOutSideObject::setTileNode(CTileNode* tile) {
  releaseTiles();
  CDeco::setTileNode(tile);
  claimTiles();
}

void CDecoOutSideObject::claimTiles() { handOverTiles(nullptr, this); }

void CDecoOutSideObject::releaseTiles() { handOverTiles(this, nullptr); }

void CDecoOutSideObject::handOverTiles(const CDeco* from, CDeco* to) {
  if (!getTileNode()) return;
  for (Block cell : footprintAt(getBlockPoint())) {
    COutSideTile* tile = tileAt(cell);
    // Tiles held by anyone other than from are left alone, so neither a claim nor a release
    // disturbs a neighbour.
    if (tile && tile->getOwner() == from) tile->setOwner(to);
  }
}

bool CDecoOutSideObject::hit(engine::Point point) {
  return CGameMgr::getInstance().isMode(GameMode::Edit) && CDeco::hit(point);
}

void CDecoOutSideObject::UpdateCollision() {
  for (Block cell : footprintAt(getBlockPoint())) {
    CCollisionOutSide::getInstance().setCollision(cell, true);
  }
}

bool CDecoOutsideManufacture::hit(engine::Point point) {
  return !isState(DecoState::Building) && CDeco::hit(point);
}

void CDecoOutsideManufacture::update(float /*seconds*/) {
  const long now = CGameShare::getInstance().clock;
  if (now >= end_) return;
  // With start 100, end 160 and the clock at 130, the label gets 30 and the bar 30 of 60.
  getBalloon()->setTimeLabel(static_cast<int>(end_ - now));
  getBalloon()->setProgress(static_cast<float>(now - start_), static_cast<float>(end_ - start_));
}

void CDecoOutsideManufacture::SetManufacture(int product, long start, long end) {
  product_ = product;
  start_ = start;
  end_ = end;
}

bool CDecoOutsideManufacture::isAlreadyHelp(std::string_view visitor) const {
  return contains(visitors_, visitor);
}

}  // namespace pell
