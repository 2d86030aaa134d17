/*
 * Lists the owned products of one category, without the one on display, and swaps the chosen one
 * in. Each showing drops the old selection, gathers the candidates and builds rows for them; taps
 * then change the selection and refill the rows until the button confirms it.
 */
#include "popups/products/ProductChangePopupUI.h"

#include "economy/MyStorePlayMainMgr.h"
#include "economy/products/PellProductMgr.h"
#include "screens/products/ProductTexts.h"

namespace pell {

namespace Text {
constexpr TextId ChooseProduct{3012};
}

void ProductChangePopupUI::InitUI() {
  loadDialog("GUI/Product/3_goods_popup_change.csb", "Button_close");
  onScreenCoverTap([this] { OnBackButton(); });
  list_ = listNamed(*this, "ListView");
  onTap("Button_upgrade", &ProductChangePopupUI::OnDisplayButton);
}

void ProductChangePopupUI::SetEnableUI(bool show, unsigned uid) {
  // Stored before the dialog is switched on, because onShow gathers the candidates from it.
  displayedUID_ = uid;
  DialogUI::SetEnableUI(show);
}

void ProductChangePopupUI::onShow() {
  constexpr engine::Size RowSize{600, 180};
  selectedUID_ = 0;
  gatherCandidates();
  list_->clear();
  rows_.clear();
  // Adds rows until the slots suffice: with four slots to a row, nine candidates would take three
  // rows, and none would take no row.
  while (rows_.size() * ProductSlotTableCellUI::SlotCount < candidates_.size()) {
    const auto& row = rows_.emplace_back(engine::create<ProductSlotTableCellUI>());
    row->insertInto(*list_, RowSize);
    row->SetSelectedCallBack([this](unsigned uid) { OnSelectedSlot(uid); });
  }
  list_->jumpToTop();
  fillRows();
  setNodeVisible("Node_none", candidates_.empty());
  setTexts(
      {{"tap_name", Text::ChooseProduct}, {"txt_ok", Text::SwapProduct}, {"txt_cancel", Text::No}});
}

void ProductChangePopupUI::gatherCandidates() {
  PellProductMgr& manager = PellProductMgr::getInstance();
  candidates_.clear();
  const ProductInfo* asked = manager.GetProductInfo(displayedUID_);
  const ProductData* displayed = asked ? manager.GetDisplayProductData(asked->category) : nullptr;
  if (!displayed) return;
  // The caller may have named any product of the category; from here on the UID is that of the one
  // really on display, which the swap replaces.
  displayedUID_ = displayed->info->UID;
  candidates_ = manager.ownedProducts(asked->category);
  std::erase(candidates_, displayed);
}

void ProductChangePopupUI::fillRows() {
  for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i]->UpdateItem(i, candidates_, selectedUID_);
}

void ProductChangePopupUI::OnSelectedSlot(unsigned uid) {
  // Zero stands for no selection.
  selectedUID_ = uid == selectedUID_ ? 0 : uid;
  // The previous choice may sit in another row, so the rows are all refilled.
  fillRows();
}

void ProductChangePopupUI::OnDisplayButton() {
  // Without a selection the button simply closes the dialog.
  if (selectedUID_ != 0) {
    PellProductMgr::getInstance().ChangeDisplayProduct(displayedUID_, selectedUID_);
    wallet().UpdateProductList();
  }
  OnCloseButton();
}

}  // namespace pell
