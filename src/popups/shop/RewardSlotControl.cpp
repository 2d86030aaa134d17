/*
 * Shows one reward from an opened box, either as gems or as a product's cards. Gems are only
 * displayed here, while a product card goes through credit, which grants the cards before they are
 * drawn. Calling SetData twice with the same reward therefore grants its cards twice.
 */
#include "popups/shop/RewardSlotControl.h"

#include <fmt/core.h>

#include "core/util/Format.h"
#include "core/util/Numbers.h"
#include "economy/products/PellProductMgr.h"
#include "economy/shop/Purchases.h"
#include "screens/products/ProductView.h"

namespace pell {

void RewardSlotControl::Init() {
  setAnchor({0, 0});  // so that it swells about the card's middle
  add(loadLayout("GUI/MainUI/5_shop_box_popup2_list.csb").shared());
}

void RewardSlotControl::SetData(const RewardInfo* reward) {
  if (!reward) return;
  const bool gems = reward->type == RewardType::Gem;
  // Other types leave before any node is touched, so the card keeps what it showed.
  if (!gems && reward->type != RewardType::ProductCard) return;
  setNodeVisible("Node_jewel", gems);
  setNodeVisible("Node_goods", !gems);
  if (gems) {
    setText("jewel_num", "+" + money2String(reward->value));
    setText("jewel_name", reward->name.current());
  } else if (const ProductData* product = credit(*reward)) {
    ProductView(layout(), *product).showTile().showNameAndLevel().showExp();
    setText("goods_num", fmt::format("x{}", saturate(reward->value)));
  }
}

const ProductData* RewardSlotControl::credit(const RewardInfo& reward) {
  if (reward.type != RewardType::ProductCard) return nullptr;
  ProductData* product = PellProductMgr::getInstance().GetProductData(reward.option1);
  // An unknown product grants nothing and answers null.
  if (product) grantCards(*product, saturate(reward.value));
  return product;
}

}  // namespace pell
