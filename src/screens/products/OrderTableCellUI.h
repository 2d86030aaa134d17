// An owned product, with the buttons that buy its levels for gems.
#pragma once

#include "screens/BulkButtons.h"
#include "screens/products/ProductRowUI.h"

namespace pell {

class OrderTableCellUI : public ProductRowUI {
 public:
  OrderTableCellUI();

  void UpdateItem(ProductData* product);
  // Buys that many levels, or none.
  void SetUpgrade(double levels);

  void OnUpgradeButton() { SetUpgrade(1); }
  void OnUpgrade10Button() { SetUpgrade(bulk_.count() / 10); }
  void OnUpgrade100Button() { SetUpgrade(bulk_.count()); }
  void OnPromotionButton() { OnProductInfoButton(); }

 private:
  void showNextLevel();
  void showPromotion();

  BulkButtons bulk_;
};

}  // namespace pell
