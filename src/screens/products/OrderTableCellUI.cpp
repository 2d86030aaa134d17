#include "screens/products/OrderTableCellUI.h"

#include <fmt/core.h>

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
constexpr TextId BulkLevels{1005};
}  // namespace Text

namespace Effect {
constexpr EffectId ProductLevelUp{3001};
}

namespace {

constexpr double LargestBulk = 1e20;
constexpr float BulkOfferSeconds = 5;

}  // namespace

OrderTableCellUI::OrderTableCellUI() : ProductRowUI("GUI/Product/3_goods_order_list.csb") {
  onTap("Button", &OrderTableCellUI::OnUpgradeButton);
  onTap("upgrade_Button_lv10", &OrderTableCellUI::OnUpgrade10Button);
  onTap("upgrade_Button_lv_f", &OrderTableCellUI::OnUpgrade100Button);
  onTap("Button_up", &OrderTableCellUI::OnPromotionButton);
  onTap("Button_info", &OrderTableCellUI::OnProductInfoButton);
}

void OrderTableCellUI::UpdateItem(ProductData* product) {
  if (!product) return;
  showProduct(*product, "goods_name_0");
  showNextLevel();
  showPromotion();
  showBulkOffers();
}

void OrderTableCellUI::SetUpgrade(double levels) {
  if (!product_ || !affords(levels)) return;
  wallet().gem -= PellProductMgr::GetTotalUpgradeCost(product_, levels);
  product_->level += levels;
  product_->upgradeCost =
      PellProductMgr::MakeUpgradeCostByLevel(product_->info->startUpgradeCost, product_->level);
  product_->margin = PellProductMgr::marginAt(*product_, product_->level);
  wallet().UpdateMyInfo(0);
  wallet().SaveProducts();

  offersBulk_ = affords(SmallestBulk / 10);
  stop(bulkTimer_);
  bulkTimer_ = after(BulkOfferSeconds, [this] {
    offersBulk_ = false;
    showBulkOffers();
  });
  UpdateItem(product_);
  playEffect(Effect::ProductLevelUp, child("Node_levelup"));
}

bool OrderTableCellUI::affords(double levels) const {
  return wallet().gem >= PellProductMgr::GetTotalUpgradeCost(product_, levels);
}

void OrderTableCellUI::showNextLevel() {
  const double gain = PellProductMgr::marginAt(*product_, product_->level + 1) - product_->margin;
  setText("gold_num", "+" + money2String(gain));
  setText("time_num", money2String(product_->upgradeCost));
  setWidgetEnabled("Button", product_->upgradeCost <= wallet().gem);
}

void OrderTableCellUI::showPromotion() {
  setText("up_txt", Text::PromoteShort);
  ProductView(layout(), *product_).showExp(localized(Text::Exp) + " : ");
  const bool ready = PellProductMgr::getInstance().hasExpToPromote(*product_);
  setWidgetEnabled("Button_up", ready);
  if (ready) wallet().noticeEnchant = true;
}

void OrderTableCellUI::showBulkOffers() {
  bulkCount_ = SmallestBulk;
  while (bulkCount_ < LargestBulk && affords(bulkCount_ * 10)) bulkCount_ *= 10;

  for (const auto& [suffix, levels] : {std::pair{"lv10", bulkCount_ / 10}, {"lv_f", bulkCount_}}) {
    setNodeVisible(fmt::format("upgrade_Button_{}", suffix), offersBulk_ && affords(levels));
    setText(fmt::format("time_num_{}", suffix),
            fmt::format("{}x{}", localized(Text::BulkLevels), money2String(levels)));
    setText(fmt::format("gold_num_main_{}", suffix),
            money2String(PellProductMgr::GetTotalUpgradeCost(product_, levels)));
  }
}

}  // namespace pell
