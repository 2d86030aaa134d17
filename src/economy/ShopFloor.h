// What the economy asks of the shop floor. The defaults are those of a floor with nothing on it.
#pragma once

#include <string>
#include <vector>

namespace pell {

class ShopFloor {
 public:
  virtual ~ShopFloor() = default;

  // A product goes on display, so the stands need its goods (at level 1).
  virtual void addMyGoods(unsigned /*productUID*/) {}
  // A sale left the product's stands filled to `ratio` and paid `amountPerStand` at each of them.
  virtual void showSale(unsigned /*productUID*/, float /*ratio*/, const std::string& /*icon*/,
                        double /*amountPerStand*/) {}
  // The save ids of the checkout counters, in the decoration manager's order.
  virtual std::vector<unsigned> checkOutSIDs() const { return {}; }
};

}  // namespace pell
