// An owned product, with the buttons that buy its levels for gems. After a purchase that leaves
// gems for ten more, two bulk buttons show for a few seconds.
#pragma once

#include "screens/products/ProductRowUI.h"

namespace pell {

class OrderTableCellUI : public ProductRowUI {
 public:
  OrderTableCellUI();

  void UpdateItem(ProductData* product);
  // Buys that many levels, or none.
  void SetUpgrade(double levels);

  void OnUpgradeButton() { SetUpgrade(1); }
  void OnUpgrade10Button() { SetUpgrade(bulkCount_ / 10); }
  void OnUpgrade100Button() { SetUpgrade(bulkCount_); }
  void OnPromotionButton() { OnProductInfoButton(); }

 private:
  static constexpr double SmallestBulk = 100;

  bool affords(double levels) const;
  void showNextLevel();
  void showPromotion();
  void showBulkOffers();

  double bulkCount_ = SmallestBulk;
  bool offersBulk_ = false;
  engine::TaskId bulkTimer_ = 0;
};

}  // namespace pell
