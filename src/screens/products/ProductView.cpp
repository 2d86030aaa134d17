/*
 * Writes a product's state into named nodes. Each method returns the view, so a caller can chain
 * the parts it needs.
 */
#include "screens/products/ProductView.h"

#include <fmt/core.h>

#include "core/util/Format.h"
#include "core/util/Numbers.h"
#include "economy/products/PellProductMgr.h"
#include "screens/Captions.h"

namespace pell {

ProductView& ProductView::showTile() {
  setSpriteFrameName(parts_.icon, product_.icon());
  // An originGrade of 0 gives goods_grade1.png.
  setSpriteFrameName(parts_.rarity,
                     fmt::format("goods_grade{}.png", product_.info->originGrade + 1LL));
  setStars(parts_.stars, product_.grade);
  return *this;
}

ProductView& ProductView::showNameAndLevel() {
  setText(parts_.name, product_.info->name.current());
  setText(parts_.level, levelText(product_.level));
  return *this;
}

ProductView& ProductView::showExp(std::string_view prefix) {
  // The top grade is tested first, as there is no next step to look up.
  if (product_.grade >= MaxProductGrade) {
    setText(parts_.expText, fmt::format("{}MAX", prefix));
    setProgress(parts_.expBar, 100);
  } else if (const auto* step =
                 PellProductMgr::getInstance().GetEnchantProductInfo(product_.grade)) {
    // The text gets the need as a saturated whole number, while the bar gets the unrounded one.
    // Without a step, both stay as they were.
    const double needed = step->expFor(*product_.info);
    setText(parts_.expText, fmt::format("{}{}/{}", prefix, product_.exp, saturate(needed)));
    setProgress(parts_.expBar, product_.exp, needed);
  }
  return *this;
}

}  // namespace pell
