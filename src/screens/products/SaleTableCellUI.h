// A product on display, with its stock and the button that refills its stands.
#pragma once

#include "screens/products/ProductRowUI.h"

namespace pell {

class SaleTableCellUI : public ProductRowUI {
 public:
  SaleTableCellUI();

  // Also restocks a sold-out product while auto restock runs.
  void UpdateItem(ProductData* product);
  void OnDisplayButton();
  void OnProductChangeButton();
};

}  // namespace pell
