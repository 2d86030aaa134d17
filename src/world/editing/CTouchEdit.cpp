/*
 * Moves a decoration from block to block under a finger, together with what stands on it, and
 * keeps track of the one selected by touch. moveDeco finds the target block and carry takes the
 * load there. The copy and the selection are held weakly, so neither is kept alive from here.
 */
#include "world/editing/CTouchEdit.h"

#include <algorithm>
#include <utility>

#include "characters/CCharMgr.h"
#include "world/decorations/CDeco.h"
#include "world/decorations/editing/CDecoCopy.h"
#include "world/ground/CGroundMgr.h"

namespace pell {

using namespace engine;

namespace {

enum Outline { Fits = 1, Blocked = 2 };
// A dragged floor lies over the others.
constexpr int DraggedFloorZ = Depth::Wall - 1;
constexpr int DraggedOutsideFloorZ = Depth::Furniture - 1;
// A finger above the wall's top still means that wall.
constexpr Point DownToWall{0, -200};

CGroundMgr& ground() { return CGroundMgr::getInstance(); }

const CDeco* wallAt(Point point) {
  const CDeco* wall = ground().getHitDeco(point, DecoType::Wall);
  return wall ? wall : ground().getHitDeco(point + DownToWall, DecoType::Wall);
}

std::vector<CDeco*> withItsLoad(CDeco& deco) {
  const CTileNode* tile = deco.getTileNode();
  // Without a tile, or for a type that stands alone, there is no load to take along.
  if (!tile || CTileNode::isAloneDecoType(deco.getType())) return {&deco};
  const auto& stack = tile->getDecoList();
  // A copy of the stack from this piece upwards, so that taking pieces off the ground can't
  // disturb the loop over them.
  return {std::ranges::find(stack, &deco), stack.end()};
}

void carry(CDeco& deco, Block target) {
  const std::vector<CDeco*> load = withItsLoad(deco);
  const bool isDoor = deco.getType() == DecoType::Door;
  // Done before the door leaves its old block; the matching call follows once it is at the new
  // one.
  if (isDoor) ground().ShowWallinDoor(&deco, true);
  for (int floor = 0; CDeco * piece : load) {
    ground().removeDeco(piece);
    // Floors are counted anew from the carried piece: if the second of three is dragged, it gets 0
    // and the third gets 1.
    piece->setFloor(floor++);
  }
  const auto fits = [target](const CDeco* piece) { return piece->canBuild(target); };
  // Asked while the whole load is off the ground. The answer only picks the outline; the load is
  // put down at the target either way.
  deco.showOutline(std::ranges::all_of(load, fits) ? Fits : Blocked);

  for (CDeco* piece : load) ground().addDeco(piece, target);
  if (isDoor) ground().ShowWallinDoor(&deco, false);
  if (deco.getType() == DecoType::Floor) deco.setZ(DraggedFloorZ);
  if (deco.getType() == DecoType::OutsideFloor) deco.setZ(DraggedOutsideFloorZ);
  if (deco.isOutSideDeco()) ground().sortOutSideDeco();
  deco.BuildUpdate(false);
}

}  // namespace

void CTouchEdit::showCopy(CDeco* deco) {
  const NodePtr copy = copy_.lock();
  // While a copy is there, a call with another decoration doesn't replace it.
  if (deco && !copy) copy_ = ground().add(create<CDecoCopy>(deco), Depth::DraggedCopy);
  if (!deco && copy) {
    copy->detach();
    copy_.reset();
  }
}

void CTouchEdit::moveCopy(Point point) {
  if (const NodePtr copy = copy_.lock()) copy->setPosition(point);
}

void CTouchEdit::moveDeco(Point point, CDeco* deco) {
  if (!deco || deco->getType() == DecoType::Sign) return;
  moveCopy(point - grabOffset);
  // The wall is sought under the finger itself, without the grab offset that the block below takes
  // off.
  const CDeco* wall = isOnWallLine(deco->getType()) ? wallAt(point) : nullptr;
  const Block target = wall ? wall->getBlockPoint() : worldToBlock(point - grabOffset);
  // The copy follows each move, but the decoration is carried only when the block changes.
  // canPlace decides whether it goes there at all, canBuild in carry only how it is outlined.
  if (target != deco->getBlockPoint() && deco->canPlace(target)) carry(*deco, target);
}

void CTouchSelect::onTouchesBegan(TouchSet touches) {
  CDeco* hit = ground().getHitDeco(ground().pointFromScene(touches.position));
  // A touch that hits nothing drops the earlier selection.
  selected_ = hit ? hit->shared<CDeco>() : nullptr;
}

void CTouchSwapDeco::onTouchesBegan(TouchSet touches) {
  CTouchSelect::onTouchesBegan(touches);
  // Only for its effect: a gift guest that is hit leaves.
  CCharMgr::getInstance().getHitChar(ground().pointFromScene(touches.position));
}

}  // namespace pell
