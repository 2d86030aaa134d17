/*
 * Narrows the stands on sale to those that pass `wants` and can be reached from the owner's block,
 * and fails if none is left. The subclasses supply only `wants`, by one item or by goods type.
 */
#include "characters/ai/dormant/CAiShortCut.h"

#include "characters/CChar.h"
#include "characters/guests/StandReach.h"
#include "world/decorations/CDeco.h"
#include "world/goods/CLicenseMgr.h"

namespace pell {

void CAiFindAnyStand::Init() {
  owner().setAction(CharAction::Find);
  auto stands = standsOnSale();
  std::erase_if(stands, [this](const CDeco* stand) {
    return !wants(*stand) || !isReachableFrom(owner().getBlockPoint(), *stand);
  });
  if (stands.empty()) return fail();
  setCandidates(stands);
}

bool CAiFindItemShortCut::wants(const CDeco& stand) const { return stand.haveItem(goodsUid_); }

bool CAiFindItemType::isBuyItemType(unsigned goodsUid) const {
  // A `kind_` of 0 accepts all goods without looking up their type.
  return kind_ == 0 || CLicenseMgr::getInstance().getGoodsType(goodsUid) == kind_;
}

bool CAiFindItemType::wants(const CDeco& stand) const { return isBuyItemType(stand.getItemUID()); }

}  // namespace pell
