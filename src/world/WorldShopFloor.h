// The world's answers to what the economy asks of the shop floor.
#pragma once

#include "economy/ShopFloor.h"

namespace pell {

class WorldShopFloor : public ShopFloor {
 public:
  void addMyGoods(unsigned productUID) override;
  void showSale(unsigned productUID, float ratio, const std::string& icon,
                double amountPerStand) override;
  std::vector<unsigned> checkOutSIDs() const override;
};

}  // namespace pell
