// The ground's street: its zones, its background and the order of what stands on it.
#include <algorithm>
#include <utility>

#include "core/util/JsonView.h"
#include "core/util/Lookup.h"
#include "engine/graphics/Pictures.h"
#include "ui/movie/CMoviePlay.h"
#include "world/decorations/CDeco.h"
#include "world/decorations/CDecoMgr.h"
#include "world/ground/CCollisionOutSide.h"
#include "world/ground/CGroundMgr.h"

namespace pell {

using namespace engine;

namespace {

// Whether a is drawn before b: objects are ordered by the diagonal through the middle of their
// footprints.
bool sortOutSide(const CDeco& a, const CDeco& b) {
  // The footprint as it lies on the ground: a 1 by 2 deco counts as 2 by 1 when its direction
  // swaps the sides.
  const auto sides = [](const CDeco& deco) {
    const Block size = deco.getCollision();
    return swapsSides(deco.getDirection()) ? Block{size.y, size.x} : size;
  };
  // Doubled to stay in whole numbers. A 1 by 2 footprint at block (2, 3) has its middle at (2.5,
  // 4), so the diagonal is 6.5 and the result 2 * 5 + 3 = 13.
  const auto twiceDiagonal = [&](const CDeco& deco) {
    return 2 * (deco.getBlockPoint().x + deco.getBlockPoint().y) + sides(deco).x + sides(deco).y;
  };
  if (twiceDiagonal(a) != twiceDiagonal(b)) return twiceDiagonal(a) < twiceDiagonal(b);
  // On equal diagonals, two footprints that are both longer along y are ordered by x; other pairs
  // fall back on the grid index.
  if (sides(a).x < sides(a).y && sides(b).x < sides(b).y) {
    return a.getBlockPoint().x < b.getBlockPoint().x;
  }
  return OutsideGrid::indexOf(a.getBlockPoint()) < OutsideGrid::indexOf(b.getBlockPoint());
}

}  // namespace

bool CGroundMgr::readOutSide() {
  const JsonFile file("outside.json");
  if (!file) return false;

  for (const JsonView json : file.root()["background"]) {
    const DataOutSideBack background(json);
    // Of two rows with the same uid the later one replaces the earlier.
    backgrounds_.insert_or_assign(background.uid, background);
  }

  const JsonView top = file.root()["top"];
  // Read from the last row to the first. As the next sort is stable, zones with equal sort keys
  // keep this reversed order.
  for (std::size_t i = top.size(); i-- > 0;) {
    zones_.push_back(create<COutSideZone>(DataOutSide(top[i])));
  }
  std::ranges::stable_sort(zones_, {}, &COutSideZone::sortKey);
  // The zones are added to the scene in sortKey order before the list is sorted again by UID, so
  // the two sorts cannot be merged or swapped. Later walks over zones_ follow the UIDs.
  for (const auto& zone : zones_) add(zone, Depth::OutsideObject);
  std::ranges::stable_sort(zones_, {}, &COutSideZone::getUID);

  for (const JsonView json : file.root()["bottom"]) bottom_.addLayout(DataOutSideBottom(json));

  auto& street = CCollisionOutSide::getInstance();
  // One loop marks both arms of the sidewalk as used, the first with y fixed at the corner and the
  // second with x fixed there. LastBlock itself is included.
  for (int along = Sidewalk::Corner.x; along <= Sidewalk::LastBlock; ++along) {
    street.setUse(OutsideGrid::indexOf({along, Sidewalk::Corner.y}));
    street.setUse(OutsideGrid::indexOf({Sidewalk::Corner.x, along}));
  }
  return true;
}

// Only fills the list; buildOutSideBase places the floors, so this has to run first.
void CGroundMgr::readOutSideBase() {
  const JsonFile file("outside_base.json");
  for (const JsonView row : file.root()["outside"]) {
    baseFloors_.push_back({{row[0].asInt(), row[1].asInt()}, row[2].asUInt()});
  }
}

void CGroundMgr::buildOutSideBase() {
  for (const BaseFloor& floor : baseFloors_) buildOutSideFloor(floor.uid, floor.block);
}

bool CGroundMgr::isDecoOfOutSideBase(unsigned uid) const {
  // Compares the kind and not the place: a uid that occurs anywhere in the base list counts.
  return findRow(baseFloors_, &BaseFloor::uid, uid) != nullptr;
}

COutSideTile* CGroundMgr::getOutSideTile(Block block) const {
  for (const auto& zone : zones_) {
    if (COutSideTile* tile = zone->getTile(block)) return tile;
  }
  return nullptr;
}

COutSideZone* CGroundMgr::getOutSideZone(int uid) const {
  return findObject(zones_, &COutSideZone::getUID, uid);
}

const DataOutSideBack* CGroundMgr::getDataOutSideBack(int id) const {
  return findValue(backgrounds_, id);
}

void CGroundMgr::setOutSideBack(int id) {
  if (id == backgroundId_) return;
  // The exchange empties the list while the old sprites are detached, and this comes before their
  // sheet is removed.
  for (const auto& sprite : std::exchange(backgroundSprites_, {})) sprite->detach();
  // Stores the new id and looks up the old one in a single step. The id is kept even if no
  // background has it; the street is then left bare, and asking for the same id again returns at
  // once.
  if (const DataOutSideBack* old = getDataOutSideBack(std::exchange(backgroundId_, id))) {
    pictures().removeSheet(old->plist);
  }

  const DataOutSideBack* background = getDataOutSideBack(id);
  if (!background) return;
  if (!background->plist.empty()) pictures().addSheet(background->plist);
  for (const auto& piece : background->pieces) {
    const auto sprite = CMoviePlay::create(piece.position.x, piece.position.y, piece.sprite);
    // The data gives the place of a piece's corner, so the anchor is moved there.
    sprite->setAnchor({0, 0});
    backgroundSprites_.push_back(add(sprite, Depth::OutsideFloor));
  }
}

void CGroundMgr::clearOutSideBack() {
  bottom_.Clear();
  for (CDeco* scenery : CDecoMgr::getInstance().getGroup(DecoType::Scenery)) removeDeco(scenery);
}

void CGroundMgr::sortOutSideDeco() {
  using enum DecoType;
  outsideOrder_.clear();
  for (const auto type : {OutsideObject, OutsideBuilding, OutsideReserved, OutsideManufacture}) {
    for (CDeco* deco : CDecoMgr::getInstance().getGroup(type)) {
      // A deco that stands on no tile has no place in the order and cannot be hit.
      if (!deco->getTileNode()) continue;
      // By insertion, since the rule for ties is no strict order.
      const auto next = std::ranges::find_if(
          outsideOrder_, [&](const CDeco* other) { return sortOutSide(*deco, *other); });
      // Goes before the first deco that must be drawn after it, or to the end if there is none. A
      // diagonal of 13 among 10, 12 and 15 lands before 15.
      outsideOrder_.insert(next, deco);
    }
  }

  // Every other rung is left for the strollers who pass between them.
  int z = Depth::OutsideObject;
  // The exchange hands out the old value and then steps by two, so the third deco gets
  // OutsideObject + 4.
  for (CDeco* deco : outsideOrder_) deco->setZ(std::exchange(z, z + 2));
}

CDeco* CGroundMgr::getHitOutsideDeco(Point point, DecoType type) const {
  // Searched from the back, because the deco drawn last lies on top and should take the touch
  // where several overlap.
  const auto found = std::find_if(outsideOrder_.rbegin(), outsideOrder_.rend(), [&](CDeco* deco) {
    return (type == AnyDeco || deco->getType() == type) && deco->hit(point);
  });
  return found == outsideOrder_.rend() ? nullptr : *found;
}

}  // namespace pell
