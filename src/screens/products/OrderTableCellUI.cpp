/*
 * Shows one owned product and sells its levels for gems, singly or in bulk. UpdateItem ties the
 * row to a product and redraws it; SetUpgrade pays, raises the level, works out the new cost and
 * margin, saves, and then redraws through UpdateItem.
 */
#include "screens/products/OrderTableCellUI.h"

#include "core/text/LocalizeTextManager.h"
#include "core/util/Format.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/products/PellProductMgr.h"
#include "screens/products/ProductView.h"
#include "ui/effect/CNSpineEffect.h"

namespace pell {

namespace Text {
constexpr TextId PromoteShort{115};
constexpr TextId Exp{116};
}  // namespace Text

namespace Effect {
constexpr EffectId ProductLevelUp{3001};
}

OrderTableCellUI::OrderTableCellUI()
    : ProductRowUI("GUI/Product/3_goods_order_list.csb"),
      bulk_(layout(), wallet().gem, [this](double levels) {
        // The product is looked up whenever a cost is asked for, so the buttons follow the row
        // when it is given another product.
        return PellProductMgr::GetTotalUpgradeCost(product_, levels);
      }) {
  onTap("Button", &OrderTableCellUI::OnUpgradeButton);
  onTap("upgrade_Button_lv10", &OrderTableCellUI::OnUpgrade10Button);
  onTap("upgrade_Button_lv_f", &OrderTableCellUI::OnUpgrade100Button);
  onTap("Button_up", &OrderTableCellUI::OnPromotionButton);
  onTap("Button_info", &OrderTableCellUI::OnProductInfoButton);
}

void OrderTableCellUI::UpdateItem(ProductData* product) {
  if (!product) return;
  // This comes first, because the steps below read product_.
  showProduct(*product, "goods_name_0");
  showNextLevel();
  showPromotion();
  bulk_.refresh();
}

void OrderTableCellUI::SetUpgrade(double levels) {
  // The bulk check covers the full number of levels, so a purchase is never partly made.
  if (!product_ || !bulk_.affords(levels)) return;
  wallet().gem -= PellProductMgr::GetTotalUpgradeCost(product_, levels);
  product_->level += levels;
  // Cost and margin are derived from the level, so both are worked out after it rises and before
  // the products are saved.
  product_->upgradeCost =
      PellProductMgr::MakeUpgradeCostByLevel(product_->info->startUpgradeCost, product_->level);
  product_->margin = PellProductMgr::marginAt(*product_, product_->level);
  wallet().UpdateMyInfo(0);
  wallet().SaveProducts();

  bulk_.offerAfterPurchase();
  UpdateItem(product_);
  playEffect(Effect::ProductLevelUp, child("Node_levelup"));
}

void OrderTableCellUI::showNextLevel() {
  // The gain is that of a single level: a margin of 40 that would become 46 shows "+6".
  const double gain = PellProductMgr::marginAt(*product_, product_->level + 1) - product_->margin;
  setText("gold_num", "+" + money2String(gain));
  setText("time_num", money2String(product_->upgradeCost));
  setWidgetEnabled("Button", product_->upgradeCost <= wallet().gem);
}

void OrderTableCellUI::showPromotion() {
  setText("up_txt", Text::PromoteShort);
  ProductView(layout(), *product_).showExp(localized(Text::Exp) + " : ");
  // A grade that the enchant table doesn't price leaves the button as it stood.
  const PellProductMgr& products = PellProductMgr::getInstance();
  if (!products.GetEnchantProductInfo(product_->grade)) return;
  const bool ready = products.hasExpToPromote(*product_);
  setWidgetEnabled("Button_up", ready);
  // The flag is raised here but never cleared, and the product panel reads it for its red dot once
  // its rows are filled.
  if (ready) wallet().noticeEnchant = true;
}

}  // namespace pell
