// Fills the parts that show a product, in whichever row, card or popup they stand.
#pragma once

#include "ui/base/LayoutAccess.h"

namespace pell {

struct ProductData;

// The nodes' names, by default those of the `product-tile` and `product-exp` components.
struct ProductParts {
  std::string icon = "goods_deck";
  std::string rarity = "icon_grade";
  std::string stars = "star";
  std::string name = "goods_name";
  std::string level = "lv_num";
  std::string expBar = "LoadingBar";
  std::string expText = "LoadingBar_num";
};

// To show a product as it is when first found, pass `ProductData{.info = row}`.
class ProductView : public LayoutView {
 public:
  ProductView(engine::Node& root, const ProductData& product, ProductParts parts = {})
      : LayoutView(root), product_(product), parts_(std::move(parts)) {}

  // The icon, the rarity badge and the stars.
  ProductView& showTile();
  ProductView& showNameAndLevel();
  // The way to the next star, as "<prefix>3/10", or "<prefix>MAX" when there is none.
  ProductView& showExp(std::string_view prefix = {});

 private:
  const ProductData& product_;
  ProductParts parts_;
};

}  // namespace pell
