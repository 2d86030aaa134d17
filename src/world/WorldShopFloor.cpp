/*
 * Passes the economy's requests on to the goods manager, the play mode and the ground, and keeps
 * no state of its own. A sale is shown only in play mode and for a product with goods data;
 * otherwise the call does nothing.
 */
#include "world/WorldShopFloor.h"

#include "world/CGameMgr.h"
#include "world/decorations/CDeco.h"
#include "world/goods/CGoodsMgr.h"
#include "world/ground/CGroundMgr.h"
#include "world/modes/CModePlay.h"

namespace pell {

void WorldShopFloor::addMyGoods(unsigned productUID) {
  CGoodsMgr::getInstance().addMyGoods(productUID, 1);
}

void WorldShopFloor::showSale(unsigned productUID, float ratio, const std::string& icon,
                              double amountPerStand) {
  CModePlay* play = CGameMgr::getInstance().playMode();
  const DataGoods* goods = CGoodsMgr::getInstance().getData(productUID);
  if (play && goods) play->SetItemCount(productUID, goods->type, ratio, icon, amountPerStand);
}

// Keeps the order in which the ground lists the counters, which decides who serves where when the
// store opens.
std::vector<unsigned> WorldShopFloor::checkOutSIDs() const {
  std::vector<unsigned> sids;
  for (const CDeco* counter : CGroundMgr::getInstance().getDecoListByGoodsType(CheckOutGoodsType)) {
    sids.push_back(counter->getSID());
  }
  return sids;
}

}  // namespace pell
