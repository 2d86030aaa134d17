/*
 * Adds a status balloon to a stand that makes its goods. `BuildGoods` stocks the stand and
 * prepares the balloon's icon, and `CompleteCooking` shows the balloon with that icon.
 */
#include "world/decorations/kinds/CDecoGoodsStand.h"

#include "world/decorations/balloons/CDecoBalloon.h"
#include "world/decorations/balloons/UIStatusBalloon.h"
#include "world/goods/CGoods.h"

namespace pell {

CDecoMaking::CDecoMaking() : status_(add(engine::create<UIStatusBalloon>())) {}

void CDecoMaking::setData(const DataDeco* data) {
  CDeco::setData(data);
  // Raised by half its height: an offset of 100 and a height of 60 give 130.
  if (data) status_->setPosition(data->balloonOffset + engine::Point{0, status_->height() / 2});
}

bool CDecoMaking::hit(engine::Point point) {
  return CDeco::hit(point) || status_->hit(*this, point);
}

bool CDecoMaking::BuildGoods(CGoods* goods) {
  if (!goods) return false;
  setGoodsCount(getCapacity());
  setGoods(goods);
  setState(DecoState::Making);
  getBalloon()->setState(BalloonLook::None);
  status_->reset();
  setAction("making");
  // The balloon was just hidden and stays so; the icon waits for `setStatus`.
  status_->setItem(goods->getUID(), goods->getLevel());
  return true;
}

void CDecoMaking::CompleteCooking() {
  setState(DecoState::Made);
  if (isGoodsType()) {
    getBalloon()->setState(BalloonLook::None);
    status_->setStatus(UIStatusBalloon::Status::Done, "STATUS_MAKING_COMPLETE");
  }
  setAction("wait");
}

}  // namespace pell
