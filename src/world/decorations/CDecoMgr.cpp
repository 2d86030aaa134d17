/*
 * Keeps decorations in one owning list, live_, with raw-pointer indexes by type and by save id
 * beside it. Create fills the list and the groups, and the lookups read the indexes or a filtered
 * copy of the list. Free only hides and unlists a decoration; Update drops it after stepping the
 * list, so its pointer stays usable until then. In between, getDecos leaves it out, while loops
 * over live_ still reach it.
 */
#include "world/decorations/CDecoMgr.h"

#include "characters/clerks/CCharClerk.h"
#include "core/util/JsonView.h"
#include "core/util/Lookup.h"
#include "world/Field.h"
#include "world/decorations/balloons/CDecoBalloon.h"
#include "world/decorations/kinds/CDecoCheckOut.h"
#include "world/decorations/kinds/CDecoCook.h"
#include "world/decorations/kinds/CDecoDoor.h"
#include "world/decorations/kinds/CDecoGoodsStand.h"
#include "world/decorations/kinds/CDecoOutSideBuilding.h"
#include "world/decorations/kinds/CDecoSeating.h"
#include "world/decorations/kinds/CDecoWall.h"
#include "world/ground/CCollisionInfo.h"
#include "world/ground/CCollisionOutSide.h"

namespace pell {
namespace {

// The two reserved types give null, which makes Create fail, and a type without a case becomes a
// plain CDeco. The casts in firstOf and UpdateState count on this mapping, so a type given another
// class here needs its lookups changed too.
std::shared_ptr<CDeco> allocate(const DataDeco& data) {
  using engine::create;
  switch (data.type) {
    case DecoType::Floor:
      return create<CDecoFloor>();
    case DecoType::Wall:
      return create<CDecoWall>();
    case DecoType::WallDeco:
      return create<CDecoWallDeco>();
    case DecoType::Moulding:
      return create<CDecoWallMoulding>();
    case DecoType::Door:
      return create<CDecoDoor>();
    case DecoType::GoodsStand:
      if (data.making) return create<CDecoMaking>();
      return create<CDecoGoodsStand>();
    case DecoType::Cook:
    case DecoType::SecondCook:
      return create<CDecoCook>();
    case DecoType::CheckOut:
      return create<CDecoCheckOut>();
    case DecoType::EatTable:
      return create<CDecoEatTable>();
    case DecoType::Chair:
      return create<CDecoChair>();
    case DecoType::OutsideFloor:
      return create<CDecoOutSideFloor>();
    case DecoType::OutsideObject:
    case DecoType::Scenery:
      return create<CDecoOutSideObject>();
    case DecoType::OutsideBuilding:
      return create<CDecoOutSideBuilding>();
    case DecoType::Mat:
      return create<CDecoMat>();
    case DecoType::Sign:
      return create<CDecoSign>();
    case DecoType::OutsideManufacture:
      return create<CDecoOutsideManufacture>();
    case DecoType::Reserved:
    case DecoType::OutsideReserved:
      return nullptr;
    default:
      return create<CDeco>();
  }
}

// A group holds one kind, since the type code chooses both the group and the class.
template <class Kind = CDeco, class Test>
Kind* firstOf(const std::vector<CDeco*>& decos, Test test) {
  for (CDeco* deco : decos) {
    if (test(*static_cast<Kind*>(deco))) return static_cast<Kind*>(deco);
  }
  return nullptr;
}

}  // namespace

CDecoMgr::~CDecoMgr() { Clear(); }

bool CDecoMgr::Initialize() {
  const JsonFile table("decos2.json");
  // The first row wins when a uid occurs twice, since try_emplace leaves an existing record alone.
  for (JsonView row : table.root()) records_.try_emplace(row["uid"].asUInt(), row);
  return static_cast<bool>(table);
}

const DataDeco* CDecoMgr::getData(unsigned uid) const { return findValue(records_, uid); }

CDeco* CDecoMgr::Create(unsigned uid, Direction direction, bool registered) {
  const DataDeco* data = getData(uid);
  const std::shared_ptr<CDeco> deco = data ? allocate(*data) : nullptr;
  if (!deco) return nullptr;
  deco->setData(data);
  deco->setRotation(direction);
  // The group gets a raw pointer and live_ the owning one, so an unregistered decoration is still
  // stepped, counted and returned by getDecos.
  if (registered) groups_[data->type].push_back(deco.get());
  live_.push_back(deco);
  if (!isStructural(data->type) && !deco->loaded()) deco->showCircle(true);
  return deco.get();
}

void CDecoMgr::Free(CDeco* deco) {
  if (!deco) return;
  deco->setVisible(false);
  // live_ is left alone here, so a decoration can free itself in its own step without being
  // deleted while it runs.
  freed_.push_back(deco);
  std::erase(groups_[deco->getType()], deco);
  std::erase_if(bySaveId_, [deco](const auto& entry) { return entry.second == deco; });
}

void CDecoMgr::Clear() {
  groups_.clear();
  freed_.clear();
  bySaveId_.clear();
  for (const auto& deco : live_) deco->detach();
  live_.clear();
}

void CDecoMgr::Destroy() {
  // Decorations go first, since setData gave them pointers to these records.
  Clear();
  records_.clear();
}

void CDecoMgr::Update(float seconds) {
  // By index, since a decoration's step may create another.
  for (std::size_t i = 0; i < live_.size(); ++i) live_[i]->Update(seconds);
  if (freed_.empty()) return;
  for (CDeco* deco : freed_) deco->detach();
  // isFreed reads freed_, so that list is emptied only after this.
  std::erase_if(live_, [this](const auto& deco) { return isFreed(deco.get()); });
  freed_.clear();
}

// Tables drop their chairs first, then the chairs run, and the last loop takes in the rest, tables
// included. It skips chairs so that their step doesn't run twice.
void CDecoMgr::UpdateState() {
  UpdateCollision();
  UpdateFindWayBlock();
  for (CDeco* table : getGroup(DecoType::EatTable)) {
    static_cast<CDecoEatTable*>(table)->removeChair();
  }
  for (CDeco* chair : getGroup(DecoType::Chair)) chair->UpdateState();
  for (CDeco* deco : getDecos()) {
    if (deco->getType() != DecoType::Chair) deco->UpdateState();
  }
}

// Both maps start empty, so the old blocks of a moved or freed decoration go because nothing marks
// them again. makeLiner gets its own pass so that it runs after all decorations have marked their
// blocks.
void CDecoMgr::UpdateCollision() {
  CCollisionInfo::getInstance().Clear();
  CCollisionOutSide::getInstance().Clear();
  const std::vector<CDeco*> decos = getDecos();
  for (CDeco* deco : decos) deco->UpdateCollision();
  for (CDeco* deco : decos) deco->makeLiner();
  UpdateFindWayBlock();
}

void CDecoMgr::UpdateFindWayBlock() {
  for (CDeco* door : getGroup(DecoType::Door)) static_cast<CDecoDoor*>(door)->findWayBlock();
  CCollisionOutSide::getInstance().findWayBlock();
}

void CDecoMgr::UpdateDeco() {
  for (const auto& deco : live_) deco->BuildUpdate(true);
}

void CDecoMgr::ResetDecos() {
  for (const auto& deco : live_) deco->Reset();
}

void CDecoMgr::setSID(unsigned sid, CDeco* deco) {
  if (deco) {
    bySaveId_.try_emplace(sid, deco);
  } else {
    bySaveId_.erase(sid);
  }
}

CDeco* CDecoMgr::getDecoBySID(unsigned sid) const { return valueOr0(bySaveId_, sid); }

// Hands out the stored vector itself, which Create and Free change, so a caller that does either
// while looping over a group needs a copy. A type not seen before gets an empty group, hence no
// const.
const std::vector<CDeco*>& CDecoMgr::getGroup(DecoType type) { return groups_[type]; }

std::vector<CDeco*> CDecoMgr::getDecos() const {
  std::vector<CDeco*> decos;
  decos.reserve(live_.size());
  for (const auto& deco : live_) {
    if (!isFreed(deco.get())) decos.push_back(deco.get());
  }
  return decos;
}

bool CDecoMgr::isFreed(const CDeco* deco) const { return contains(freed_, deco); }

CDecoDoor* CDecoMgr::getDoorInWay(Block block) {
  return firstOf<CDecoDoor>(getGroup(DecoType::Door),
                            [&](const CDecoDoor& door) { return door.isWayPoint(block); });
}

// Compares the block point only, not the footprint: a decoration 2 by 1 at (3,4) is found through
// (3,4) but not through (4,4).
CDeco* CDecoMgr::getDecoAtPointOfType(Block block, DecoType type) {
  return firstOf(getGroup(type), [&](const CDeco& deco) { return deco.getBlockPoint() == block; });
}

CDeco* CDecoMgr::getDecoAtType(DecoType type) {
  const std::vector<CDeco*>& group = getGroup(type);
  return group.empty() ? nullptr : group.front();
}

CDeco* CDecoMgr::getEmptyDeco(unsigned goodsType) const {
  return firstOf(getDecos(), [&](const CDeco& deco) {
    return deco.getGoodsType() == goodsType && deco.isState(DecoState::Idle);
  });
}

CDecoCheckOut* CDecoMgr::getCheckOutDecoByClerk(unsigned clerkUid) {
  return firstOf<CDecoCheckOut>(getGroup(DecoType::CheckOut), [&](const CDeco& counter) {
    // The attachment is tested first because getAttachClerk gives null without a clerk.
    return counter.isAttachingClerk() && counter.getAttachClerk()->getUID() == clerkUid;
  });
}

void CDecoMgr::hideBalloon(bool hide) {
  for (const auto& deco : live_) deco->hideBalloon(hide);
}

void CDecoMgr::setVisibleGoodsDecoType(bool visible) {
  // Goes through getDecos because showing everything in live_ would bring back a decoration that
  // Free has just hidden.
  for (CDeco* deco : getDecos()) {
    if (!isStructural(deco->getType())) deco->setVisible(visible);
  }
}

void CDecoMgr::setOpacityOutSide(int opacity) {
  for (CDeco* deco : getDecos()) {
    if (deco->isOutSideDeco() && !deco->isTileType()) deco->setOpacity(opacity);
  }
}

std::vector<CDeco*> CDecoMgr::furnitureInField() const {
  std::vector<CDeco*> decos = getDecos();
  std::erase_if(decos, [](const CDeco* deco) {
    return isStructural(deco->getType()) || !Field::contains(deco->getBlockPoint());
  });
  return decos;
}

void CDecoMgr::setOpacityInSideGoodsDecoType(int opacity) {
  for (CDeco* deco : furnitureInField()) deco->setOpacity(opacity);
}

void CDecoMgr::setOpacityGoodsDecoTypeBalloon(int opacity) {
  // Setting the opacity builds the balloon's parts if it has none yet, even when it shows no look.
  for (CDeco* deco : furnitureInField()) deco->getBalloon()->setOpacity(opacity);
}

}  // namespace pell
