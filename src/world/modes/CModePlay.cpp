/*
 * Runs the store while the game is being played. start opens the store and begins the frame
 * updates that drive the customer system; clear stops them, closes the status window, resets the
 * decorations and removes the customers. Stock changes find their stands by goods type, after a
 * lookup of the player's own goods by uid. Touches are passed on to the touch controller, and a
 * beginning touch first closes the one window held in status_.
 */
#include "world/modes/CModePlay.h"

#include "characters/CCharMgr.h"
#include "characters/CCustomerSystem.h"
#include "characters/sales/SaleEffects.h"
#include "economy/themes/PellDecoMgr.h"
#include "world/CGameMgr.h"
#include "world/StoreBuilder.h"
#include "world/decorations/CDecoMgr.h"
#include "world/decorations/balloons/CDecoBalloon.h"
#include "world/decorations/kinds/CDecoCheckOut.h"
#include "world/goods/CGoodsMgr.h"
#include "world/ground/CGroundMgr.h"
#include "world/kit/CUIStatus.h"
#include "world/touch/CTouchCtrl.h"

namespace pell {

using namespace engine;

namespace {

constexpr Color Grass{107, 174, 25, 255};
constexpr Point AboveBalloon{0, 10};

// The stands that can show the goods: none unless the player owns them.
std::vector<CDeco*> standsFor(const CGoods* goods, int goodsType) {
  if (!goods) return {};
  return CGroundMgr::getInstance().getDecoListByGoodsType(static_cast<unsigned>(goodsType));
}

}  // namespace

void CModePlay::start() {
  CMode::start();
  startUpdates();
  loadStore();
  CDecoMgr::getInstance().UpdateState();
  // Touches are let in last, after the store is open and the decorations' state is updated;
  // CMode::clear turns them off again.
  setTouchMode(TouchMode::Share);
}

void CModePlay::clear() {
  CMode::clear();
  stopUpdates();
  RemoveStatus();
  CDecoMgr::getInstance().ResetDecos();
  CCharMgr::getInstance().removeAllCustomers();
}

void CModePlay::update(float seconds) { CCustomerSystem::getInstance().Update(seconds); }

void CModePlay::loadStore() {
  CGameMgr::getInstance().setBGColor(Grass);
  openStore();
}

void CModePlay::StartDisplay(unsigned uid, int goodsType) {
  CGoods* goods = CGoodsMgr::getInstance().getMyGoods(uid);
  // Goods that the player lacks give an empty list, so setGoods below never gets a null from here.
  for (CDeco* stand : standsFor(goods, goodsType)) {
    stand->setGoods(goods);
    stand->startSelling();
  }
}

void CModePlay::SetItemCount(unsigned uid, int goodsType, float ratio, const std::string& icon,
                             double amount) {
  for (CDeco* stand : standsFor(CGoodsMgr::getInstance().getMyGoods(uid), goodsType)) {
    // The takings rise only over a stand that already has goods set, while the fill below is
    // applied either way.
    if (amount > 0 && stand->getGoods()) {
      const Point place = stand->getBalloon()->position() + AboveBalloon;
      SellingImgEffectUI::showOn(*stand, icon, amount, place);
    }
    stand->SetItemCount(ratio);
    // The empty look needs both a ratio of 0 or less and a built record for the stand: at 0.2, or
    // without a record, this call is skipped.
    if (ratio <= 0 && PellDecoMgr::getInstance().GetBuildedDecoInfo(stand->getSID())) {
      stand->ShowBalloon(BalloonLook::Empty);
    }
  }
}

void CModePlay::setEnergyStatus(bool on) {
  for (CDeco* deco : CDecoMgr::getInstance().getGroup(DecoType::CheckOut)) {
    if (auto* counter = dynamic_cast<CDecoCheckOut*>(deco)) counter->setEnergyStatus(on);
  }
}

void CModePlay::onTouchesBegan(Touches touches) {
  // Closes the window before the controller sees the touch, so it goes even when the touch turns
  // into a drag.
  RemoveStatus();
  CTouchCtrl::getInstance().onTouchesBegan(touches);
}

void CModePlay::onTouchesMoved(Touches touches) {
  CTouchCtrl::getInstance().onTouchesMoved(touches);
}

void CModePlay::onTouchesEnded(Touches touches) {
  CTouchCtrl::getInstance().onTouchesEnded(touches);
}

void CModePlay::onTouchesCancelled(Touches touches) {
  CTouchCtrl::getInstance().onTouchesCancelled(touches);
}

void CModePlay::ShowStatus(std::shared_ptr<StatusWindow> window) {
  // The open window goes before the new one is checked, so passing null just leaves none open.
  RemoveStatus();
  if (!window) return;
  status_ = add(std::move(window));
  status_->setPosition(pointFromScene({}));  // it places its parts on the screen
}

void CModePlay::AddMakingStatus(float x, float y, unsigned decoSid, unsigned itemUid, float elapsed,
                                float total) {
  ShowStatus(CUIMakingStatus::create(x, y, decoSid, itemUid, elapsed, total));
}

void CModePlay::AddDecoStatus(float x, float y, unsigned decoSid) {
  ShowStatus(CUIDecoStatus::create(x, y, decoSid));
}

void CModePlay::RemoveStatus() {
  // Dropping the pointer alone would only release this class's share of the window; detaching is
  // what takes it out of the scene.
  if (status_) status_->detach();
  status_.reset();
}

void CModePlay::UIRefresh() {
  if (status_) status_->refresh();
}

}  // namespace pell
