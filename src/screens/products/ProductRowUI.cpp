/*
 * Builds what the rows of both product lists share: the layout, the selection highlight and the
 * product's tile, name, level and margin line.
 */
#include "screens/products/ProductRowUI.h"

#include <fmt/core.h>

#include "core/text/LocalizeTextManager.h"
#include "core/util/Format.h"
#include "economy/products/ProductData.h"
#include "popups/products/ProductInfoPopupUI.h"
#include "screens/products/ProductView.h"
#include "ui/effect/CNSpineEffect.h"
#include "ui/popup/PopupUIMgr.h"

namespace pell {

namespace Effect {
constexpr EffectId ProductRowSelected{3000};
}

ProductRowUI::ProductRowUI(std::string_view layoutFile) {
  constexpr float CentreHeight = 55;
  loadRowLayout(layoutFile, CentreHeight);
  // The effect is started once here; later selection merely shows or hides its node.
  playEffect(Effect::ProductRowSelected, child("Node_spine_select"));
  SetSelectedUI(false);
}

// The pointer is kept for the info button, so the product must outlive its use by the row.
void ProductRowUI::showProduct(ProductData& product, Name marginName) {
  product_ = &product;
  ProductView(layout(), product).showTile().showNameAndLevel();
  setText(marginName, fmt::format("{} / {}{}", money2String(product.margin), product.info->sellTime,
                                  localized(Text::SecondsUnit)));
}

void ProductRowUI::OnProductInfoButton() {
  showPopup<ProductInfoPopupUI>(Popup::ProductInfo, product_);
}

}  // namespace pell
