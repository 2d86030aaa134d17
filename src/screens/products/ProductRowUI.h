// What the rows of the product panel's two lists have in common.
#pragma once

#include "ui/base/ListRowUI.h"

namespace pell {

struct ProductData;

class ProductRowUI : public ListRowUI {
 public:
  // None until the first fill.
  ProductData* product() const { return product_; }
  void SetSelectedUI(bool selected) { setNodeVisible("Node_spine_select", selected); }
  void SetSelectedCallBack(const std::function<void(unsigned)>&) {}
  void OnProductInfoButton();

 protected:
  explicit ProductRowUI(std::string_view layoutFile);
  // Takes the product and shows who it is, with its takings in the text `marginName`.
  void showProduct(ProductData& product, Name marginName);

  ProductData* product_ = nullptr;
};

}  // namespace pell
