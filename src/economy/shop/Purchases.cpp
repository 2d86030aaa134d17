/*
 * Takes payment for catalogue rows and hands over their goods. Cash prices go through `spendCash`,
 * while a purchase for real money is held in `PendingPurchase` from `begin` until `settle` matches
 * its completion and returns the row. Goods are UIDs that `RewardMgr` resolves, and they end up in
 * the wallet, the box counters or the bought guest sets.
 */
#include "economy/shop/Purchases.h"

#include <fmt/format.h>

#include <utility>

#include "core/util/Numbers.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/guests/GuestMgr.h"
#include "economy/products/PellProductMgr.h"
#include "economy/rewards/AchievementMgr.h"
#include "economy/themes/PellDecoMgr.h"
#include "engine/system/Preferences.h"
#include "platform/JavaBridge.h"

namespace pell {

namespace {

// Package 3 is stored under "Pakage3_completed". The spelling is part of the key, and altering it
// would make bought packages look unbought.
std::string boughtKey(const ShopInfo& package) {
  return fmt::format("Pakage{}_completed", package.UID);
}

void grantBoxes(const RewardInfo& reward) {
  auto& owned = ShopMgr::getInstance().haveItemCnt;
  const GotchaInfo* box = RewardMgr::getInstance().GetGotchaInfo(reward.option1);
  if (!box || box->grade < 0 || box->grade >= std::ssize(owned)) return;
  // `value` is a double, so the sum is formed without integer overflow and then brought back into
  // the range of an int.
  owned[box->grade] = saturate(owned[box->grade] + reward.value);
}

void grant(const RewardInfo& reward) {
  if (reward.type == RewardType::Cash) {
    wallet().addCash(reward.value);
  } else if (reward.type == RewardType::Box) {
    grantBoxes(reward);
  } else if (reward.type == RewardType::GuestSet && reward.option1 < RegularGuestSetCount) {
    GuestMgr::getInstance().regularGuestSetBought[reward.option1] = true;
  }
}

}  // namespace

const RewardInfo* goodsOf(const ShopInfo& row, std::size_t index) {
  if (index >= row.goods.size()) return nullptr;
  return RewardMgr::getInstance().GetRewardInfo(row.goods[index]);
}

bool spendCash(int price) {
  // A negative price is refused too, because subtracting it would add cash.
  if (price < 0 || price > wallet().cash) return false;
  wallet().cash -= price;
  wallet().UpdateMyInfo(0);
  return true;
}

bool isPackageBought(const ShopInfo& package) {
  return engine::preferences().integer(boughtKey(package)) == 1;
}

void grantPackage(const ShopInfo& package) {
  engine::preferences().setInteger(boughtKey(package), 1);
  for (std::size_t i = 0; i < package.goods.size(); ++i) {
    // A UID without a reward row is skipped, and the other goods are still granted.
    if (const RewardInfo* reward = goodsOf(package, i)) grant(*reward);
  }
  wallet().UpdateMyInfo(0);
  wallet().SaveShop();
  wallet().SaveGuests();
}

void grantCards(ProductData& product, int cards) {
  // Added as doubles, since two ints could overflow before `saturate` sees the sum.
  product.exp = saturate(static_cast<double>(product.exp) + cards);
  if (!product.isOwned()) {
    product.owned = 1;
    AchievementMgr::getInstance().UpdateAchievement(Achievement::ProductAcquired, 1);
  }
  if (PellDecoMgr::getInstance().GetDisplayDecoCount(product.info->category) > 0) {
    PellProductMgr::getInstance().AddDisplayProduct(&product);
  }
}

bool PendingPurchase::begin(const ShopInfo& row, ShopMgr::PurchaseCallback onCompleted) {
  if (isPending()) return false;
  row_ = &row;
  ShopMgr::getInstance().PurchaseProduct(row.productId, std::move(onCompleted));
  return true;
}

const ShopInfo* PendingPurchase::settle(bool ok, const std::string& productId) {
  // The platform may not say which product was cancelled.
  const bool cancelled = !ok && productId.empty();
  if (!isPending() || (productId != row_->productId && !cancelled)) return nullptr;
  // Emptied before returning, on refusal as well, so a repeated completion finds nothing pending
  // and a new purchase can begin.
  const ShopInfo* row = std::exchange(row_, nullptr);
  if (!ok) return nullptr;
  JavaBridge::getInstance().CallStaticJavaFuncSFSN("SetToastPurchase", productId,
                                                   static_cast<float>(row->price()), "KRW",
                                                   wallet().rebirthLevel);
  return row;
}

}  // namespace pell
