/*
 * Shows one product's details and raises its grade for experience and enchant stones. SetEnableUI
 * sets the product that the other methods work on, and canPromote governs both the button's state
 * and the promotion itself. After a promotion the margins, achievement, wallet and lists are
 * brought up to date before the result popup replaces this dialog. The other buttons lead on to
 * the swap and rebirth popups.
 */
#include "popups/products/ProductInfoPopupUI.h"

#include <fmt/core.h>

#include "core/text/LocalizeTextManager.h"
#include "core/util/Format.h"
#include "core/util/Numbers.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/products/PellProductMgr.h"
#include "economy/rewards/AchievementMgr.h"
#include "popups/products/ProductChangePopupUI.h"
#include "popups/products/ProductPromotionResultPopupUI.h"
#include "screens/PromotionEffects.h"
#include "screens/play/CFramePlay.h"
#include "screens/products/ProductTexts.h"
#include "screens/products/ProductView.h"
#include "ui/popup/PopupUIMgr.h"

namespace pell {

namespace Text {
constexpr TextId SellTime{3009};
constexpr TextId SwapOnDisplay{3010};
constexpr TextId SalePrice{3014};
constexpr TextId HowToPromote{3030};
constexpr TextId GetStones{3031};
// The start of a run of texts: the product's original grade is added to it, so grade 2 picks text
// 3102.
constexpr TextId FirstRarity{3100};
}  // namespace Text

namespace {

// Looked up by the grade the product has now, so it has to be fetched before the grade is raised.
const EnchantProductInfo* nextStepOf(const ProductData& product) {
  return PellProductMgr::getInstance().GetEnchantProductInfo(product.grade);
}

}  // namespace

void ProductInfoPopupUI::InitUI() {
  loadDialog("GUI/Product/3_goods_popup_info.csb");
  onTap("Button_upgrade", &ProductInfoPopupUI::OnUpgradeButton);
  onTap("Button_close_0", &ProductInfoPopupUI::OnChangeButton);
  onTap("Button_image", &ProductInfoPopupUI::OnGoRebirthButton);
}

void ProductInfoPopupUI::SetEnableUI(bool show, ProductData* product) {
  // Without a product the last one is kept, so hiding the dialog does not lose it.
  if (product) product_ = product;
  DialogUI::SetEnableUI(show);
}

void ProductInfoPopupUI::onShow() {
  if (!product_) return;
  const ProductData& product = *product_;
  // The names given here point the view at this layout's own nodes.
  ProductView(layout(), product,
              {.name = "tap_name", .expBar = "loading_grade", .expText = "loading_grade_num"})
      .showTile()
      .showNameAndLevel()
      .showExp();
  setSpriteFrameName("goolds_small", product.icon());
  setTexts({{"tap_name_0", Text::FirstRarity + product.info->originGrade},
            {"txt_change", Text::SwapOnDisplay},
            {"txt_upgrade", Text::Promote},
            {"txt_notice", Text::HowToPromote},
            {"txt_get", Text::GetStones},
            {"name1", Text::SalePrice},
            {"name2", Text::StockPerStand},
            {"name3", Text::SellTime}});
  const std::string& pieces = localized(Text::PiecesUnit);
  setText("loading_grade_txt", fmt::format("{}{}", product.grade, localized(Text::StarsUnit)));
  setText("txt1", fmt::format("{}/{}", money2String(product.margin), pieces));
  setText("txt2", fmt::format("{}{}", product.displayMaxCount(), pieces));
  setText("txt3", fmt::format("{}{}", product.info->sellTime, localized(Text::SecondsUnit)));
  showPromotion();
}

void ProductInfoPopupUI::showPromotion() {
  setWidgetEnabled("Button_upgrade", canPromote());
  // At the top grade there is no price to show. Below it, a missing step leaves the number as it
  // was.
  if (product_->grade >= MaxProductGrade) {
    setText("num", "MAX");
  } else if (const EnchantProductInfo* step = nextStepOf(*product_)) {
    setText("num", std::to_string(saturate(step->costFor(*product_->info))));
  }
}

// Needs both the experience and the stones. Having exactly the price is enough: 50 stones pay for
// a step that costs 50.
bool ProductInfoPopupUI::canPromote() const {
  return product_ && PellProductMgr::getInstance().hasExpToPromote(*product_) &&
         nextStepOf(*product_)->costFor(*product_->info) <= wallet().enchantStone;
}

void ProductInfoPopupUI::OnUpgradeButton() {
  // Checked again at the tap, as the button's state dates from when the dialog was shown.
  if (!canPromote()) return;
  const EnchantProductInfo& step = *nextStepOf(*product_);
  // Experience beyond the step's need carries over: 130 against a need of 100 leaves 30. Both
  // payments are worked out from the old grade's step.
  product_->exp -= saturate(step.expFor(*product_->info));
  wallet().enchantStone -= step.costFor(*product_->info);
  ++product_->grade;
  // Has to follow the raised grade, so that the margins take it into account.
  PellProductMgr::getInstance().MakeAllMargin();
  AchievementMgr::getInstance().UpdateAchievement(Achievement::ProductGradeRaised, 1);
  wallet().UpdateMyInfo(0);
  wallet().UpdateProductList();
  wallet().SaveAchievement();

  playEffect(Effect::Promotion, child("Node_upgrade"));
  showPopup<ProductPromotionResultPopupUI>(Popup::ProductPromotionResult, product_);
  OnCloseButton();
  // Clears the stored notice and its mark on the play screen together, so that they agree.
  wallet().noticeEnchant = false;
  playFrame().DisableProductNoticeUI();
}

void ProductInfoPopupUI::OnChangeButton() {
  // This product need not be the one on display, since the popup finds that one through the
  // category.
  if (product_) showPopup<ProductChangePopupUI>(Popup::ProductChange, product_->info->UID);
  OnCloseButton();
}

void ProductInfoPopupUI::OnGoRebirthButton() {
  showPopup(Popup::Rebirth);
  OnCloseButton();
}

void ProductInfoPopupUI::StartGradeEffect(float) {
  if (product_) burstOverStar(*this, product_->grade, [this] { OnEndGradeStarUpAni(); });
}

}  // namespace pell
