/*
 * Swaps a street building between its own pictures and the stall of a part-timer. Given a record
 * and a job that isn't finished, setAlba builds the stall and adds a figure to it. resetBuilding
 * builds the building's own pictures again and lets the figure go. Both then call setRotation,
 * which places the figure and the balloon, or just the balloon when there is no figure.
 */
#include "world/decorations/kinds/CDecoOutSideBuilding.h"

#include "characters/clerks/CCharClerkMovie.h"
#include "core/data/DataUIMgr.h"
#include "ui/kit/KitEffects.h"
#include "world/decorations/CDecoMgr.h"
#include "world/decorations/balloons/CDecoBalloon.h"
#include "world/decorations/editing/Refusal.h"
#include "world/decorations/pictures/CDecoStructure.h"

namespace pell {

using engine::Point;

CDecoOutSideBuilding::CDecoOutSideBuilding() { add(CEffectAlbaSales::create()); }

bool CDecoOutSideBuilding::canDelete() const {
  if (!CDeco::canDelete()) return false;
  return isAlbaState(0) || refuse("POPUP_ERROR_NOTICE", "DO_YOU_PUT_ALBADECO_INVENTORY");
}

bool CDecoOutSideBuilding::setRotation(Direction direction) {
  if (!CDecoOutSideObject::setRotation(direction)) return false;
  const float side = isMirrored(direction) ? -1 : 1;
  // The record can be set without a stall having been built, so the figure is tested as well.
  // Mirroring negates x alone: a staff x of 12 becomes -12.
  if (alba_.record && figure_) {
    const DataDeco& stall = *alba_.record;
    figure_->setPosition(
        {side * static_cast<float>(stall.staff.x), static_cast<float>(stall.staff.y)});
    figure_->setDirection(direction);
    getBalloon()->setPosition({side * stall.balloonOffset.x, stall.balloonOffset.y});
  } else {
    const Point offset = DataUIMgr::getInstance().getPosition("alba_request_offset");
    getBalloon()->setPosition(balloonPlace() + offset * side);
  }
  return true;
}

void CDecoOutSideBuilding::setAction(std::string_view name) {
  if (!isAlbaState(0)) CDeco::setAction(name);
}

void CDecoOutSideBuilding::setAlba(std::string name, long time, Hiring hiring, unsigned recordUid,
                                   int value, unsigned headPart, unsigned bodyPart,
                                   unsigned bonus) {
  alba_ = {CDecoMgr::getInstance().getData(recordUid), std::move(name), time, value, bonus};
  // A finished job keeps its record but gets no stall.
  if (hiring == Hiring::Finished) {
    setShopState(ShopState::Rewarded);
    return;
  }
  if (alba_.record) {
    getStructure()->build(*alba_.record, CDecoStructure::Parts::LayersOnly);
    figure_ = getStructure()->add(engine::create<CCharClerkMovie>(), alba_.record->charId);
    for (unsigned part : {headPart, bodyPart}) {
      // A part of 0 leaves the figure as it was created.
      if (part != 0) figure_->setParts(part);
    }
    figure_->Update(0);  // it stays hidden until it has been stepped, and no character steps it
    // Must follow the creation of figure_, since setRotation can place only a figure that exists.
    setRotation(getDirection());
  }
  setShopState(hiring == Hiring::Asked ? ShopState::Asked : ShopState::Closed);
}

void CDecoOutSideBuilding::setAlbaAccept(bool accepted, long time) {
  if (accepted) alba_.time = time;
  setShopState(accepted ? ShopState::Working : ShopState::Closed);
}

void CDecoOutSideBuilding::resetAlba() {
  setShopState(ShopState::Closed);
  alba_ = {};
  resetBuilding();
}

void CDecoOutSideBuilding::resetBuilding() {
  if (!getData()) return;
  getStructure()->build(*getData(), CDecoStructure::Parts::LayersOnly);
  // Dropped before the turn, so that setRotation takes the branch for a building without a stall.
  figure_.reset();
  setRotation(getDirection());
}

void CDecoOutSideBuilding::RewardComplete(int, int, int) {
  setShopState(ShopState::Rewarded);
  resetBuilding();
}

void CDecoOutSideBuilding::ReqWithdrawComplete(bool ok, long time, std::string_view /*text*/) {
  // Acceptance is the opposite of ok: a failed withdrawal stores the new time and keeps the stall.
  setAlbaAccept(!ok, time);
  if (ok) resetBuilding();
}

}  // namespace pell
