/*
 * Loads the licence items, indexes them by goods type and unlock level, and keeps at most one
 * order for an item. Lookups go through getItem, and orders are found by the item's uid. When an
 * order is added or removed, the balloon for its goods type is reset.
 */
#include "world/goods/CLicenseMgr.h"

#include <algorithm>

#include "core/data/licence/DataItem.h"
#include "core/util/JsonView.h"
#include "core/util/Lookup.h"
#include "world/CGameMgr.h"
#include "world/modes/CModePlay.h"

namespace pell {

long LicenseOrder::endTime() const {
  const DataItem* item = CLicenseMgr::getInstance().getItem(terms_.itemUid);
  // An order whose item is unknown ends the moment it starts.
  return terms_.startTime + (item ? item->GetBreakTime() : 0);
}

void LicenseOrder::setFastOrder(long time) {
  // Moving the start moves endTime too, as that is worked out from it on each call.
  terms_.startTime = time;
  state_ = State::Waiting;
}

void LicenseOrder::booster() {
  if (state_ == State::Delivering) state_ = State::Boosted;
}

void LicenseOrder::Update(float seconds) {
  if (state_ == State::Waiting) UpdateWait(seconds);
}

bool CLicenseMgr::Initialize() {
  const JsonFile file("license.json");
  for (const JsonView json : file.root()["ITEMS"]) {
    const auto item = std::make_shared<DataItem>(json);
    // The first item with a uid stays; a repeated one is skipped before it can reach the indexes.
    if (!items_.try_emplace(item->uid, item).second) continue;
    byGoodsType_[item->goodsType].push_back(item.get());
    // An unlock must hold at least one value, and the first is the level the item is filed under.
    if (item->unlock) byUnlockLevel_[item->unlock->values.front()].push_back(item->uid);
  }
  return static_cast<bool>(file);
}

void CLicenseMgr::Reset() {
  // The items and their indexes stay loaded; only their state and the orders go.
  for (const auto& [uid, item] : items_) item->Reset();
  ClearOrder();
}

void CLicenseMgr::Clear() {
  ClearOrder();
  byUnlockLevel_.clear();
  // This index holds bare pointers to the items, so it is emptied before they are released.
  byGoodsType_.clear();
  items_.clear();
}

// An unknown uid gives null, which the getters below turn into 0, false or an empty string.
DataItem* CLicenseMgr::getItem(unsigned uid) const { return valueOr0(items_, uid).get(); }

unsigned CLicenseMgr::getGoodsType(unsigned uid) const {
  return getItem(uid) ? getItem(uid)->goodsType : 0;
}

std::vector<DataItem*> CLicenseMgr::getGoodsTypeList(unsigned goodsType) const {
  return valueOr0(byGoodsType_, goodsType);
}

std::vector<unsigned> CLicenseMgr::getLicenceOfLevel(int level) const {
  return valueOr0(byUnlockLevel_, level);
}

std::string CLicenseMgr::getShopIcon(unsigned uid, int grade) const {
  const std::string* icon = getItem(uid) ? getItem(uid)->GetShopIcon(grade) : nullptr;
  return icon ? *icon : "";
}

int CLicenseMgr::getEnergy(unsigned uid) const { return getItem(uid) ? getItem(uid)->energy : 0; }

bool CLicenseMgr::IsHave(unsigned uid, int grade) const {
  return getItem(uid) && getItem(uid)->currentGrade() >= grade;
}

void CLicenseMgr::addOrderList(LicenseOrder::Terms terms) {
  // Taken out first, because the terms are moved away in the next line.
  const unsigned uid = terms.itemUid;
  // An item that already has an order keeps it with its old terms, and the balloon is left alone.
  if (orders_.emplace(uid, LicenseOrder(std::move(terms))).second) resetBalloonOf(uid);
}

LicenseOrder* CLicenseMgr::getOrder(unsigned uid) { return findValue(orders_, uid); }

std::vector<unsigned> CLicenseMgr::getOrders() const {
  // The caller gets a copy of the uids and may remove orders while going through it.
  std::vector<unsigned> uids;
  for (const auto& [uid, order] : orders_) uids.push_back(uid);
  return uids;
}

bool CLicenseMgr::hasOrderByGoodsType(unsigned goodsType) const {
  return std::ranges::any_of(getGoodsTypeList(goodsType),
                             [&](const DataItem* item) { return orders_.contains(item->uid); });
}

void CLicenseMgr::receiveWasteOrder(unsigned uid) {
  // The order is gone before the balloon is reset, so hasOrderByGoodsType no longer counts it.
  if (orders_.erase(uid) > 0) resetBalloonOf(uid);
}

void CLicenseMgr::receiveRecoveryOrder(unsigned uid, long time) {
  if (LicenseOrder* order = getOrder(uid)) order->recoveryOrder(time);
}

void CLicenseMgr::setFastOrder(unsigned uid, long time) {
  if (LicenseOrder* order = getOrder(uid)) order->setFastOrder(time);
}

void CLicenseMgr::Update(float seconds) {
  for (auto& [uid, order] : orders_) order.Update(seconds);
}

void CLicenseMgr::Notification() {
  for (auto& [uid, order] : orders_) order.Push();
}

void CLicenseMgr::resetBalloonOf(unsigned uid) const {
  CModePlay* play = CGameMgr::getInstance().playMode();
  // Outside the play mode, or for an unknown item, there is no balloon to reset.
  if (play && getItem(uid)) play->ResetOrderBalloon(getGoodsType(uid));
}

}  // namespace pell
