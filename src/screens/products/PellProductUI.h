// The Products tab: what is on sale, and the levelling of every product.
#pragma once

#include "economy/products/ProductData.h"
#include "ui/base/ListRowUI.h"

namespace pell {

class OrderTableCellUI;
class SaleTableCellUI;

class PellProductUI : public CGameUI {
 public:
  static constexpr int SaleTab = 0, MgrTab = 1;
  static constexpr int AllOnDisplay = 0;  // the category button before the six kinds of goods

  void InitUI() override;
  void SetTabMenu(int tab);
  void SetCategoryMenu(int category);
  // Points out the product that a tapped stand sells.
  void SetCategory(int category);

  // These two rebuild a list; the third refills both in place.
  void UpdateDisplayProductListItem();
  void UpdateMgrProductListItem();
  void UpdateProductList();

  void DisableNoticeUI() { setNodeVisible("red_dot", false); }
  void ShowDisplayGuideUI();
  void ShowLevelUpGuideUI();
  void DisableGuideUI();

  void OnSaleTabButton() { SetTabMenu(SaleTab); }
  void OnMgrTabButton() { SetTabMenu(MgrTab); }
  void OnCategoryAllButton() { SetCategoryMenu(AllOnDisplay); }
  void OnCategorySnackButton() { SetCategoryMenu(Category::Snack); }
  void OnCategoryDrinkButton() { SetCategoryMenu(Category::Drink); }
  void OnCategoryColdButton() { SetCategoryMenu(Category::Cold); }
  void OnCategoryFreshButton() { SetCategoryMenu(Category::Fresh); }
  void OnCategoryRamenButton() { SetCategoryMenu(Category::Ramen); }
  void OnCategoryEtcButton() { SetCategoryMenu(Category::Etc); }

 private:
  void onShow() override;
  std::vector<ProductData*> managedProducts() const;

  std::shared_ptr<engine::ListView> saleList_, mgrList_;
  std::vector<std::shared_ptr<SaleTableCellUI>> saleRows_;
  std::vector<std::shared_ptr<OrderTableCellUI>> mgrRows_;
  engine::NodePtr displayHand_, levelUpHand_;
  int tab_ = -1;
  int category_ = -1;
};

}  // namespace pell
