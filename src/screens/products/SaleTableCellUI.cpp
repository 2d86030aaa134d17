/*
 * Shows a displayed product's stock against what its stands can hold, and refills it by tap or,
 * during auto restock, while the row is being filled. Both ways run through OnDisplayButton, which
 * uses the product that showProduct stored last.
 */
#include "screens/products/SaleTableCellUI.h"

#include <fmt/core.h>

#include "core/util/Numbers.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/products/ProductData.h"
#include "economy/themes/PellDecoMgr.h"
#include "popups/products/ProductChangePopupUI.h"
#include "screens/play/CFramePlay.h"
#include "screens/play/GuideKeys.h"
#include "screens/products/ProductTexts.h"
#include "ui/popup/PopupUIMgr.h"
#include "world/StoreBuilder.h"

namespace pell {

namespace Text {
constexpr TextId Restock{3006};
}

namespace {

int capacityOf(const ProductData& product) {
  // Multiplied as a double, so a large count cannot overflow an int before saturate. 3 stands of
  // 10 hold 30.
  const double stands = PellDecoMgr::getInstance().GetDisplayDecoCount(product.info->category);
  return saturate(stands * product.displayMaxCount());
}

}  // namespace

SaleTableCellUI::SaleTableCellUI() : ProductRowUI("GUI/Product/3_goods_sale_list.csb") {
  addBtnClickFunc("Button_set", [this](engine::Widget&) { OnDisplayButton(); });
  onTap("Button_layer", &SaleTableCellUI::OnProductInfoButton);
  onTap("Button_re", &SaleTableCellUI::OnProductChangeButton);
}

void SaleTableCellUI::UpdateItem(ProductData* product) {
  if (!product) return;
  showProduct(*product, "goods_name2");
  setTexts({{"txt_set", Text::Restock}, {"re_txt", Text::SwapProduct}});

  const int capacity = capacityOf(*product);
  setText("LoadingBar_num", fmt::format("{}/{}", product->stock, capacity));
  setProgress("LoadingBar", product->stock, capacity);

  // Without a stand the capacity is 0, so there is nothing to refill and the button stays off.
  const bool needsStock = product->stock <= 0 && capacity > 0;
  setWidgetEnabled("Button_set", needsStock);
  if (!needsStock) return;
  wallet().noticeSale = true;
  if (wallet().autoDisplayLeft > 0) OnDisplayButton();
}

void SaleTableCellUI::OnDisplayButton() {
  if (!product_ || PellDecoMgr::getInstance().isInstalling) return;
  // A negative buff counts as 0 and cannot shrink the refill. The bonus goes beyond capacity: 30
  // plus 5 shows as 35/30.
  const double bonus = std::max(wallet().employeeBuff[BuffKind::Restock], 0.f);
  product_->stock = saturate(capacityOf(*product_) + bonus);
  product_->countdown = product_->sellTime;
  fillStands(product_->info->UID);
  if (takeGuide(Guide::AfterFirstDisplay)) playFrame().ShowMainGuide(GuideHand::DecorateTab);
  SetSelectedUI(false);
  // The stock is set before this, so a refresh that returns to UpdateItem finds the product
  // filled.
  wallet().UpdateProductList();
}

void SaleTableCellUI::OnProductChangeButton() {
  if (product_) showPopup<ProductChangePopupUI>(Popup::ProductChange, product_->info->UID);
}

}  // namespace pell
