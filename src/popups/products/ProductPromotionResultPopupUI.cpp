/*
 * Replays a product's promotion as a small show: the tile first appears with one star fewer than
 * the product has, and a timer then bursts the newest star into place. Until that moment ready_ is
 * false and taps on the cover are ignored. Afterwards a tap opens the info popup for the same
 * product and hides this one.
 */
#include "popups/products/ProductPromotionResultPopupUI.h"

#include "economy/products/ProductData.h"
#include "popups/products/ProductInfoPopupUI.h"
#include "screens/PromotionEffects.h"
#include "screens/products/ProductView.h"
#include "ui/popup/PopupUIMgr.h"

namespace pell {

namespace Text {
constexpr TextId ProductPromoted{3200};
}

void ProductPromotionResultPopupUI::InitUI() {
  loadLayout("GUI/Product/3_goods_grade_event.csb", Dim::Light);
  addBtnClickFunc("Button_cover", [this](engine::Widget&) { OnBackBlockButton(); });
  playEffect(Effect::Spotlight, child("Node_spine_effect"));
}

void ProductPromotionResultPopupUI::SetEnableUI(bool show, ProductData* product) {
  if (product) product_ = product;
  PopupUI::SetEnableUI(show);
}

void ProductPromotionResultPopupUI::onShow() {
  constexpr float SuspenseSeconds = 1.5f;
  // A timer left over from an earlier showing would award the star too early.
  stopTimers();
  // Without a product no star will ever come, so the tap that closes the popup must work at once.
  ready_ = !product_;
  if (!product_) return;
  ProductView(layout(), *product_, {.level = "goods_lv_num"}).showTile().showNameAndLevel();
  // The grade is already the new one: a product at grade 3 starts with 2 stars, and awardStar()
  // adds the third.
  setStars("star", product_->grade - 1);
  setText("Text_sub", Text::ProductPromoted);
  layout().play();
  after(SuspenseSeconds, [this] { awardStar(); });
}

void ProductPromotionResultPopupUI::awardStar() {
  ready_ = true;
  burstOverStar(*this, product_->grade, [this] {
    // A quick player may be waiting for the next promotion's star by now.
    if (ready_) setStars("star", product_->grade);
  });
}

void ProductPromotionResultPopupUI::OnBackBlockButton() {
  if (!ready_) return;
  showPopup<ProductInfoPopupUI>(Popup::ProductInfo, product_);
  SetEnableUI(false);
}

}  // namespace pell
