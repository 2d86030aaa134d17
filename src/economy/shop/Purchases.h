// Paying for what the shop sells, and handing it over.
#pragma once

#include "economy/rewards/RewardMgr.h"
#include "economy/shop/ShopMgr.h"

namespace pell {

struct ProductData;

// One of the things that a row of the catalogue gives, or none.
const RewardInfo* goodsOf(const ShopInfo& row, std::size_t index = 0);

// Takes the price from the wallet and saves it, unless there isn't enough.
bool spendCash(int price);

bool isPackageBought(const ShopInfo& package);
// Marks the package as bought, hands over what it holds, and saves.
void grantPackage(const ShopInfo& package);
// The first card of a product makes it the player's. The caller saves the products.
void grantCards(ProductData& product, int cards);

// A purchase for real money, one at a time. Its owner passes each completion on to `settle`.
class PendingPurchase {
 public:
  // Does nothing, and answers false, while another is pending.
  bool begin(const ShopInfo& row, ShopMgr::PurchaseCallback onCompleted);
  // The row that has now been paid for. None for a refusal, and for a completion that is repeated
  // or is about another product.
  const ShopInfo* settle(bool ok, const std::string& productId);
  bool isPending() const { return row_ != nullptr; }

 private:
  const ShopInfo* row_ = nullptr;
};

}  // namespace pell
