// An entry of a customer's wish list or cart.
#pragma once

namespace pell {

struct ShoppingItem {
  unsigned uid = 0;  // of the goods
  int count = 0;
  int grade = 1;
};

}  // namespace pell
