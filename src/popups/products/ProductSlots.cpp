/*
 * Builds the rows of product cards and passes a tap upwards. A row is filled by its index, which
 * picks its share of the candidates, and each card marks itself if it holds the selected product.
 * A tapped card hands its product's UID to its row, and the row hands it on to whoever set the
 * row's own callback.
 */
#include "popups/products/ProductSlots.h"

#include <fmt/core.h>

#include "core/text/LocalizeTextManager.h"
#include "core/util/Lookup.h"
#include "economy/products/ProductData.h"
#include "screens/products/ProductTexts.h"
#include "screens/products/ProductView.h"

namespace pell {

ProductSlotControl::ProductSlotControl() {
  loadRowLayout("GUI/Product/3_goods_popup_change_list.csb", "Node_center", {-295, 110});
  onTap("Button_layer", &ProductSlotControl::OnSelectButton);
}

void ProductSlotControl::UpdateItem(const ProductData* product, unsigned selectedUID) {
  if (!product) return;
  product_ = product;
  ProductView(layout(), *product).showTile().showNameAndLevel();
  setNodeVisible("Sprite_5", product->info->UID == selectedUID);
  setText("goods_num", fmt::format("{}:{}{}", localized(Text::StockPerStand),
                                   product->displayMaxCount(), localized(Text::PiecesUnit)));
}

void ProductSlotControl::OnSelectButton() {
  // A card that has never been filled has no UID to report, so its tap does nothing.
  if (product_ && onSelected_) onSelected_(product_->info->UID);
}

ProductSlotTableCellUI::ProductSlotTableCellUI() {
  constexpr float SlotWidth = 140;
  for (float x = 0; auto& slot : slots_) {
    slot = add(engine::create<ProductSlotControl>());
    slot->setX(x);
    slot->SetSelectedCallBack([this](unsigned uid) { OnSelectedSlot(uid); });
    x += SlotWidth;
  }
}

void ProductSlotTableCellUI::UpdateItem(std::size_t row,
                                        const std::vector<ProductData*>& candidates,
                                        unsigned selectedUID) {
  // Row 1 starts at candidate 4. With 6 candidates it shows numbers 4 and 5 and hides its last two
  // cards.
  for (std::size_t index = row * SlotCount; const auto& slot : slots_) {
    const ProductData* product = entryOr0(candidates, index);
    slot->setVisible(product != nullptr);
    // Given null, the card returns early and keeps its former product, which is harmless to the
    // display because the card is hidden just above.
    slot->UpdateItem(product, selectedUID);
    ++index;
  }
}

void ProductSlotTableCellUI::OnSelectedSlot(unsigned uid) {
  if (onSelected_) onSelected_(uid);
}

}  // namespace pell
