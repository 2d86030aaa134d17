/*
 * Runs the product panel's two lists: the products on display, and the owned products whose levels
 * can be bought, filtered by category. Rows are made by rebuild or kept and filled again by
 * refill, which matches them to the products by position. Filling a row also has effects beyond
 * the row, as it can raise the wallet's notice flags, so the order of filling and reading those
 * flags matters.
 */
#include "screens/products/PellProductUI.h"

#include <fmt/core.h>

#include <utility>

#include "economy/MyStorePlayMainMgr.h"
#include "economy/products/PellProductMgr.h"
#include "screens/GuideHand.h"
#include "screens/products/OrderTableCellUI.h"
#include "screens/products/SaleTableCellUI.h"

namespace pell {
using namespace engine;

namespace Text {
constexpr TextId SaleTab{3001};
constexpr TextId MgrTab{3002};
constexpr TextId FirstCategory{3020};
}  // namespace Text

namespace {

// Button 0 stands for the products on display and the categories follow, so there is one button
// more than the last category's number.
constexpr int CategoryButtons = Category::Etc + 1;
constexpr Size RowSize{700, 120};

template <class Row>
using Rows = std::vector<std::shared_ptr<Row>>;

// Rows are made anew only when their number changes. All of them exist before any is filled,
// since filling a row may restock it and so refresh the panel.
template <class Row>
void refill(ListView& list, Rows<Row>& rows, const std::vector<ProductData*>& products) {
  if (rows.size() != products.size()) {
    list.clear();
    rows.clear();
    while (rows.size() < products.size())
      rows.emplace_back(create<Row>())->insertInto(list, RowSize);
  }
  // Rows aren't tied to a product: if the order changes but the number doesn't, the same rows
  // simply show other products.
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->UpdateItem(products[i]);
}

// Emptying the rows first makes refill see a different number and create them all again. If there
// are no products, both stay empty.
template <class Row>
void rebuild(ListView& list, Rows<Row>& rows, const std::vector<ProductData*>& products) {
  list.clear();
  rows.clear();
  refill(list, rows, products);
}

}  // namespace

void PellProductUI::InitUI() {
  loadLayout("GUI/Product/3_goods.csb");
  saleList_ = listNamed(*this, "ListView_1");
  mgrList_ = listNamed(*this, "ListView_2");
  displayHand_ = plantGuideHand(child("Node_quest_sale"));
  levelUpHand_ = plantGuideHand(child("Node_quest_order"));
  onTap("Button_sale", &PellProductUI::OnSaleTabButton);
  onTap("Button_order", &PellProductUI::OnMgrTabButton);
  onTaps(*this, {{"Button_0", &PellProductUI::OnCategoryAllButton},
                 {"Button_1", &PellProductUI::OnCategorySnackButton},
                 {"Button_2", &PellProductUI::OnCategoryDrinkButton},
                 {"Button_3", &PellProductUI::OnCategoryColdButton},
                 {"Button_4", &PellProductUI::OnCategoryFreshButton},
                 {"Button_5", &PellProductUI::OnCategoryRamenButton},
                 {"Button_6", &PellProductUI::OnCategoryEtcButton}});
  // The two calls below use the lists, so they must come after listNamed has found them.
  SetTabMenu(SaleTab);
  SetCategoryMenu(AllOnDisplay);
}

void PellProductUI::onShow() {
  UpdateDisplayProductListItem();
  UpdateMgrProductListItem();
  setTexts({{"name_sale", Text::SaleTab}, {"name_order", Text::MgrTab}});
  for (int category = 0; category < CategoryButtons; ++category) {
    // The ids follow the button's number: category 2 takes text 3022.
    setText(fmt::format("txt_{}", category), Text::FirstCategory + category);
  }
}

void PellProductUI::SetTabMenu(int tab) {
  if (tab == tab_) return;
  tab_ = tab;
  saleList_->setVisible(tab == SaleTab);
  setNodeVisible("Node_order", tab == MgrTab);
  // The "off" nodes are the unselected look, so each is shown when the other tab is open.
  setNodeVisible("off_sale", tab != SaleTab);
  setNodeVisible("off_order", tab != MgrTab);
}

void PellProductUI::SetCategoryMenu(int category) {
  if (category == category_) return;
  category_ = category;
  for (int button = 0; button < CategoryButtons; ++button) {
    setNodeVisible(fmt::format("off_{}", button), button != category);
  }
  // managedProducts reads category_, so the field is set before the rows are rebuilt. The list
  // returns to its top after that, once the new rows are in place.
  UpdateMgrProductListItem();
  mgrList_->jumpToTop();
}

// Selects the rows on display that belong to the category and deselects the rest. A scroll is
// requested for each match, so with matches at rows 2 and 5 the last request is for row 5.
void PellProductUI::SetCategory(int category) {
  SetTabMenu(SaleTab);
  for (int i = 0; i < std::ssize(saleRows_); ++i) {
    const bool selected = saleRows_[i]->product()->info->category == category;
    saleRows_[i]->SetSelectedUI(selected);
    if (selected) saleList_->scrollToItem(i, {0.5f, 0.5f}, {0.5f, 0.5f});
  }
}

// New rows replace the old ones even when their number is unchanged, so a selection made by
// SetCategory is lost.
void PellProductUI::UpdateDisplayProductListItem() {
  rebuild(*saleList_, saleRows_, PellProductMgr::getInstance().displayList);
}

void PellProductUI::UpdateMgrProductListItem() {
  rebuild(*mgrList_, mgrRows_, managedProducts());
  setNodeVisible("txt_none", mgrRows_.empty());
  // This is read after the rows are filled, because filling one can raise noticeEnchant.
  setNodeVisible("red_dot", wallet().noticeEnchant);
}

void PellProductUI::UpdateProductList() {
  // The sale rows work while hidden too: they raise the notice and carry out auto restock.
  wallet().noticeSale = false;
  refill(*saleList_, saleRows_, PellProductMgr::getInstance().displayList);
  // The second list can wait while the panel is hidden, since onShow rebuilds it.
  if (visible()) refill(*mgrList_, mgrRows_, managedProducts());
}

// The list is returned by value, but its entries still point at the manager's own products.
std::vector<ProductData*> PellProductUI::managedProducts() const {
  PellProductMgr& manager = PellProductMgr::getInstance();
  if (category_ == AllOnDisplay) return manager.displayList;
  return manager.ownedProducts(category_);
}

// Each hand points at its list's first row.
void PellProductUI::ShowDisplayGuideUI() {
  saleList_->jumpToTop();
  displayHand_->setVisible(true);
}

void PellProductUI::ShowLevelUpGuideUI() {
  mgrList_->jumpToTop();
  levelUpHand_->setVisible(true);
}

// Hides both hands, whichever was shown, since the frame calls this on a tap without knowing which
// guide is up.
void PellProductUI::DisableGuideUI() {
  displayHand_->setVisible(false);
  levelUpHand_->setVisible(false);
}

}  // namespace pell
