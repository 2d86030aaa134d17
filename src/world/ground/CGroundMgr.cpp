// The ground's tiles and the look-ups on them.
#include "world/ground/CGroundMgr.h"

#include <utility>

#include "characters/CCharMgr.h"
#include "ui/effect/layers/CEffectMgr.h"
#include "world/CGameMgr.h"
#include "world/Field.h"
#include "world/decorations/CDeco.h"
#include "world/decorations/CDecoMgr.h"
#include "world/decorations/pictures/CDecoStructure.h"
#include "world/ground/CCollisionInfo.h"
#include "world/ground/CCollisionOutSide.h"
#include "world/modes/CModePlay.h"

namespace pell {

using namespace engine;

// The tiles are made without a place, so each gets the block of its own index here. getTileNode
// relies on this match.
CGroundMgr::CGroundMgr() {
  for (int index = 0; index < StoreGrid::Blocks; ++index) {
    tiles_[index].setPoint(StoreGrid::blockAt(index));
  }
}

bool CGroundMgr::initialize() {
  setAnchor({0.5f, 0.5f});
  // Without the street's tables the start fails at once, and the base is not read.
  if (!readOutSide()) return false;
  readOutSideBase();
  return true;
}

// The tiles only drop their pointers and touch no decoration, so they are emptied before the
// decoration manager, which owns the objects. The list of outside objects holds plain pointers too
// and has to be emptied with the rest.
void CGroundMgr::clear() {
  for (CTileNode& tile : tiles_) tile.Clear();
  for (const auto& zone : zones_) zone->Clear();
  bottom_.Clear();
  CCollisionInfo::getInstance().Clear();
  CCollisionOutSide::getInstance().Clear();
  CCharMgr::getInstance().Clear();
  CDecoMgr::getInstance().Clear();
  CEffectMgr::getInstance().clear();
  outsideOrder_.clear();
}

CTileNode* CGroundMgr::getTileNode(Block block) {
  return StoreGrid::contains(block) ? &tiles_[StoreGrid::indexOf(block)] : nullptr;
}

// For a field of 3 by 3 the order is (2,2), (1,2), (0,2), (2,1) and so on to (0,0). The walls' row
// and column are included, tiles beyond the field are not.
std::vector<CTileNode*> CGroundMgr::fieldTiles() {
  std::vector<CTileNode*> tiles;
  const Block end = Field::end();
  for (int y = end.y - 1; y >= 0; --y) {
    for (int x = end.x - 1; x >= 0; --x) tiles.push_back(getTileNode({x, y}));
  }
  return tiles;
}

// Takes at most one decoration from each tile, even if several of the type stand there.
std::vector<CDeco*> CGroundMgr::getDecoListByType(DecoType type) {
  std::vector<CDeco*> decos;
  for (const CTileNode* tile : fieldTiles()) {
    if (CDeco* deco = tile->getDecoByType(type)) decos.push_back(deco);
  }
  return decos;
}

// Filters a copy of the manager's list instead of walking the field, so the result does not come
// in the near-to-far order of the other searches.
std::vector<CDeco*> CGroundMgr::getDecoListByGoodsType(unsigned goodsType) const {
  std::vector<CDeco*> decos = CDecoMgr::getInstance().getDecos();
  std::erase_if(decos, [&](const CDeco* deco) { return deco->getGoodsType() != goodsType; });
  return decos;
}

std::vector<CDeco*> CGroundMgr::getDecoListByUID(unsigned uid) {
  std::vector<CDeco*> decos;
  for (const CTileNode* tile : fieldTiles()) {
    for (CDeco* deco : tile->getDecoList()) {
      if (deco->getUID() == uid) decos.push_back(deco);
    }
  }
  return decos;
}

CDeco* CGroundMgr::CPageGacha(unsigned sid) {
  for (const CTileNode* tile : fieldTiles()) {
    if (CDeco* deco = tile->CPageGacha(sid)) return deco;
  }
  return nullptr;
}

CDeco* CGroundMgr::getHitDeco(Point point, DecoType type) {
  for (const CTileNode* tile : fieldTiles()) {
    if (CDeco* deco = tile->getHitDeco(point, type)) return deco;
  }
  // The street is asked only when nothing in the store was hit.
  return getHitOutsideDeco(point, type);
}

bool CGroundMgr::addDeco(CDeco* deco, Block block) {
  if (!deco) return false;
  CTileNode* tile = deco->isOutSideDeco() ? getOutSideTile(block) : getTileNode(block);
  // The target is checked before the old tile is touched, so a failed move leaves the decoration
  // where it was.
  if (!tile) return false;
  // The old tile has to let go first: removal clears the decoration's tile pointer and detaches
  // it, which would undo the new placing if it came second.
  if (CTileNode* old = deco->getTileNode()) old->removeDeco(deco);
  tile->addDeco(deco);
  return true;
}

void CGroundMgr::removeDeco(CDeco* deco) {
  if (!deco) return;
  if (CTileNode* tile = deco->getTileNode()) tile->removeDeco(deco);
  // Also puts in their order any outside object that was built since the last sort.
  sortOutSideDeco();
}

// The tile must forget the decoration before it is freed, or its list would keep a dangling
// pointer.
void CGroundMgr::deleteDeco(CDeco* deco) {
  removeDeco(deco);
  CDeco::free(deco);
}

void CGroundMgr::deleteDoor(CDeco* door) {
  // The walls are found through the door's block, so they are shown again while the door still
  // exists.
  ShowWallinDoor(door, true);
  deleteDeco(door);
}

void CGroundMgr::addChildForDeco(CDeco* deco, int z) { add(deco->shared(), z); }

void CGroundMgr::removeChildForDeco(CDeco* deco) { deco->detach(); }

void CGroundMgr::fadeWalls(bool faded) {
  // The new state is stored and compared with the old in one step; asking for the present state
  // again starts no second fade.
  if (std::exchange(wallsFaded_, faded) == faded) return;
  bottom_.fadeWalls(faded);
  for (CDeco* deco : CDecoMgr::getInstance().getDecos()) {
    if (isOnWallLine(deco->getType())) {
      deco->getStructure()->runFade(COutSideBottom::WallFadeSeconds, faded);
    }
  }
}

// Switching on darkens one side: the field's tiles for storeSide, otherwise the street's zones.
// Switching off ignores storeSide and whitens both, including tiles beyond the field, so none
// stays dark if the field changed meanwhile. The background sprites are tinted in either case.
void CGroundMgr::hideBuildZone(bool on, bool storeSide) {
  const Color color = on ? Color{100, 100, 100} : Color{255, 255, 255};
  const bool store = !on || storeSide;
  const bool street = !on || !storeSide;
  for (CTileNode& tile : tiles_) {
    if (store && (!on || Field::contains(tile.getPoint()))) tile.setColor(color);
  }
  if (street) {
    for (const auto& zone : zones_) zone->setColor(color);
  }
  bottom_.setColor(color, store);
  for (const auto& sprite : backgroundSprites_) sprite->setTint(color);
}

void CGroundMgr::RemovePlayModeStatus() {
  if (CModePlay* play = CGameMgr::getInstance().playMode()) play->RemoveStatus();
}

}  // namespace pell
