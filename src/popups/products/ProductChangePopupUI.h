// Lets the player put another owned product of a category on display.
#pragma once

#include "popups/products/ProductSlots.h"
#include "ui/popup/PopupUI.h"

namespace pell {

class ProductChangePopupUI : public DialogUI {
 public:
  void InitUI() override;
  // Any product of the category will do as `uid`.
  void SetEnableUI(bool show, unsigned uid = 0);

  // A second tap on the selected product lets go of it.
  void OnSelectedSlot(unsigned uid);
  void OnDisplayButton();
  void OnBackButton() {}  // the cover only keeps the finger from the store

 private:
  void onShow() override;
  void gatherCandidates();
  void fillRows();

  std::shared_ptr<engine::ListView> list_;
  std::vector<std::shared_ptr<ProductSlotTableCellUI>> rows_;
  std::vector<ProductData*> candidates_;
  unsigned displayedUID_ = 0;
  unsigned selectedUID_ = 0;
};

}  // namespace pell
