/*
 * Photographs the product tab and its popups at two points of a career. The late exhibit and the
 * popups share a helper that writes product data straight into the manager, rebuilds what is
 * derived from it, and only then opens the tab.
 */
#include "drive/Career.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/products/PellProductMgr.h"
#include "gallery/Gallery.h"

namespace pell::gallery {
namespace {

// A late game with products at every grade, some stocked and some due for promotion.
void openLateProducts(Studio& studio) {
  resumeCareer(studio, {.theme = 10, .questsLeft = 2, .gems = 4e30, .stones = 1e6});
  PellProductMgr& manager = PellProductMgr::getInstance();
  for (ProductData& product : manager.products) {
    // Mixing category and theme spreads the products over the cases below without chance, so each
    // run gives the same picture. A mix of 7 gives level 86415 and experience 500.
    const int mix = product.info->category + static_cast<int>(product.info->openThemaUID);
    product.grade = 1 + mix % MaxProductGrade;
    product.level = 12345. * mix;
    product.exp = mix % 2 ? 500 : 1;
    // Works from left to right, giving none, half or all of the display maximum: a mix of 7 leaves
    // 1 and so half.
    product.stock = mix % 3 * product.displayMaxCount() / 2;
  }
  // Costs and margins are made anew because the fields above were changed behind the manager's
  // back.
  manager.MakeAllUpgradeCost();
  manager.MakeAllMargin();
  studio.tap("Bottom_button2");
}

void tapAndPhotograph(Studio& studio, const char* button, const char* name, double seconds = 0.5) {
  studio.tap(button);
  studio.photographAfter(seconds, name);
}

const Exhibit early("tab-products-early", Varies::ByLanguageAndFrame, [](Studio& studio) {
  resumeCareer(studio, {.questsLeft = 4, .gems = 30});
  tapAndPhotograph(studio, "Bottom_button2", "sale");
  tapAndPhotograph(studio, "Button_order", "upgrade");
  for (ProductData* sundry : PellProductMgr::getInstance().ownedProducts(Category::Etc)) {
    sundry->owned = false;
  }
  tapAndPhotograph(studio, "Button_6", "none-owned");
});

const Exhibit late("tab-products-late", Varies::ByLanguageAndFrame, [](Studio& studio) {
  openLateProducts(studio);
  studio.photograph("sale");
  studio.tap("Button_order");
  studio.tap("Button_2");
  tapAndPhotograph(studio, "Button", "upgrade");
});

const Exhibit popups("popup-product", Varies::ByLanguage, [](Studio& studio) {
  openLateProducts(studio);
  tapAndPhotograph(studio, "Button_layer", "info");
  tapAndPhotograph(studio, "Button_upgrade", "promoted", 3);
  studio.tap("Button_cover");
  studio.wait(0.5);
  studio.tap("Button_close_0");
  studio.wait(0.5);
  tapAndPhotograph(studio, "goods_num", "change");
});

}  // namespace
}  // namespace pell::gallery
