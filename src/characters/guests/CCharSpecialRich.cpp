/*
 * Plays a regular who comes for one type of goods and pays without going to a counter. setGuest
 * supplies the category, margin and count on which both the wish and the payment rest, so it has
 * to come before the tour ends. The errands then run from tour to stand to purchase, and
 * ShowBuyEffect books the money once the goods are taken. Every outcome of the search ends in
 * gotoOut, except the walk to a stand.
 */
#include "characters/guests/CCharSpecialRich.h"

#include "characters/ai/CAiTour.h"
#include "characters/ai/dormant/CAiAttack.h"
#include "characters/guests/StandReach.h"
#include "characters/sales/SaleEffects.h"
#include "core/data/DataChar.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/guests/PellGuestMgr.h"
#include "economy/products/PellProductMgr.h"
#include "world/decorations/CDecoMgr.h"
#include "world/decorations/kinds/CDecoDoor.h"
#include "world/goods/CGoodsMgr.h"
#include "world/touch/CTouchCtrl.h"

namespace pell {
namespace {

// The float literal widened to double is slightly below 0.01, so the sums come out a hair lower
// than with a double literal.
constexpr double OnePercent = 0.01f;

}  // namespace

const DataCharSpecial* CCharSpecial::special() const {
  return getData() ? getData()->special.get() : nullptr;
}

void CCharSpecial::showSpeak(const std::string& text, float seconds, bool pause) {
  if (!loaded()) return;
  CCharCustomer::showSpeak(text, seconds, pause);
  after(seconds, [this] { onEndSpeak(); });
}

void CCharSpecial::showSpecial(bool show) {
  show&& special() ? showIcon(special()->icon, 0) : showEmotion(Emotion::None);
}

void CCharSpecial::onEndSpeak() {
  // The speech may outlast the tour, so the icon returns only if the customer is still looking
  // around.
  if (isSameAi(AiName::Tour)) showSpecial(true);
}

CCharSpecialRich::CCharSpecialRich()
    : buyEffect_(add(engine::create<GuestBuyEffectUI>(), CharLayer::Balloon)) {}

void CCharSpecialRich::setGuest(const GuestData& guest) {
  category_ = guest.info->category;
  margin_ = guest.margin;
  displayCount_ = guest.info->displayCnt;
  makeWishList();
}

// A regular's wish names a goods type, not one product.
void CCharSpecialRich::makeWishList() {
  if (!special()) return;
  wishList_.clear();
  const ProductData* product = PellProductMgr::getInstance().GetDisplayProductData(category_);
  // Without a product in stock the wish list stays empty, and findNextItem then goes straight to
  // endBuy.
  if (!product || product->stock <= 0) return;
  if (const DataGoods* goods = CGoodsMgr::getInstance().getData(product->info->UID))
    wishList_.push_back({static_cast<unsigned>(goods->type)});
}

void CCharSpecialRich::onEndErrand(CAi& state) {
  if (state.is(AiName::StoreIn)) {
    tour();
  } else if (state.is(AiName::Tour)) {
    findNextItem();
  } else if (state.is(AiName::MoveAtDeco)) {
    const CDeco* stand = targetStand();
    if (!stand) return findNextItem();
    // Fills the cart directly and not through buyItem, which compares item uids, while the wish
    // here holds a goods type.
    cart_.push_back({stand->getItemUID(), stand->getGoodsCount()});
    takeFromStand(*stand);
  } else if (state.is(AiName::GetItem)) {
    ShowBuyEffect();
    wishList_.clear();
    endBuy();
  }
}

// One with nothing special to do stands idle, and so walks out like any other customer.
void CCharSpecialRich::tour() {
  if (special()) queueAi<CAiTour>(special()->tour);
}

void CCharSpecialRich::findNextItem() {
  const CDecoDoor* door = findDoor();
  if (!door || wishList_.empty()) return endBuy();
  if (isStoreInstalling()) return gotoOut();

  // The first stand of the type with a serving spot is taken, not the nearest.
  for (CDeco* stand : CDecoMgr::getInstance().getGroup(DecoType::GoodsStand))
    if (stand->getGoodsType() == wishList_.front().uid && !servingSpots(*stand, *door).empty())
      return walkToStand(*stand);
  endBuy();
}

void CCharSpecialRich::ShowBuyEffect() {
  const ProductData* product = PellProductMgr::getInstance().GetDisplayProductData(category_);
  if (!product) return;

  // The guest's margin acts as a percentage of the product's: a count of 10, a guest margin of 150
  // and a product margin of 200 give 10 * (150 * 200 * 0.01), about 3000.
  const double amount = displayCount_ * (margin_ * product->margin * OnePercent);
  buyEffect_->Start(product->icon(), amount, {0, getEmotionPointY()});
  wallet().stageQuestGold += amount;
  wallet().gold += amount;
  wallet().UpdateMyInfo(amount);
}

void CCharSpecialRich::endBuy() {
  if (!isBuyItem()) showEmotion(Emotion::Annoyed);
  gotoOut();
}

bool CCharSpecialRich::hit(engine::Point point) {
  // A touch counts only during the attack state and while the touch controller is idle; otherwise
  // it is reported as not handled. The figure is tested in local coordinates, but hitTarget gets
  // the point unchanged.
  auto* attack = dynamic_cast<CAiAttackRich*>(getCurrentAi());
  if (!attack || !CTouchCtrl::getInstance().isMode(TouchHandler::Idle)) return false;
  if (!getRect().contains(point - position()) && !attack->hitTarget(point)) return false;
  attack->hit();
  return true;
}

}  // namespace pell
