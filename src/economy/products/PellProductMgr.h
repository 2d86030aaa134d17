// The products, the ones on display (at most one a category), and the sales that turn their stock
// into gold.
#pragma once

#include <vector>

#include "core/Singleton.h"
#include "economy/Levels.h"
#include "economy/Ticker.h"
#include "economy/products/ProductData.h"

namespace pell {

// Update sells only from displayList, which SetDisplayProductList and the AddDisplayProduct
// functions fill.
class PellProductMgr : public Singleton<PellProductMgr> {
 public:
  bool LoadData();
  void Update(float dt);

  void MakeAllUpgradeCost();
  void MakeAllMargin();
  // Linear in the level: a start cost of 50 is 200 at level 4.
  static double MakeUpgradeCostByLevel(double cost, double level) { return cost * level; }
  static double MakeMarginByLevel(double margin, float factor, double level) {
    return marginAtLevel(margin, factor, level);
  }
  static double GetTotalUpgradeCost(const ProductData* product, double levels);
  // What a sale pays at that level, with the employees' buff.
  static double marginAt(const ProductData& product, double level);
  // Whether there is another star to win, and exp enough for it.
  bool hasExpToPromote(const ProductData& product) const;

  // Rebuilds the display from the owned products whose category has a stand, and reorders products
  // while doing so.
  void SetDisplayProductList();
  void ClearDisplayProductList() { displayList.clear(); }
  void AddDisplayProduct(ProductData* product);
  void AddDisplayProduct(int category);
  void ChangeDisplayProduct(unsigned oldUID, unsigned newUID);
  ProductData* GetDisplayProductData(int category) const;
  unsigned GetDisplayProductUID(int category) const;
  void ResetDisplayCnt();
  void SetRebirth();

  ProductData* GetProductData(unsigned uid);
  std::vector<ProductData*> ownedProducts(int category);
  const ProductInfo* GetProductInfo(unsigned uid) const;
  const EnchantProductInfo* GetEnchantProductInfo(int grade) const;
  // The position in openLists_ is the index that GetOpenProductList takes, so the lists have to be
  // added in theme order.
  void AddOpenProductByThema(std::vector<unsigned> uids) { openLists_.push_back(std::move(uids)); }
  const std::vector<unsigned>* GetOpenProductList(unsigned themaIndex) const;

  unsigned GetRandomProductUID(int originGrade) const;
  const ProductInfo* GetGotchaProductInfo(int originGrade) const;
  const ProductInfo* GetGotchaProductInfoEx(int originGrade, unsigned excludedUID) const;

  // True when a opens in a later theme than b. The comparison is strict, as a sort requires, so
  // products of the same theme keep their order under a stable sort.
  static bool SortProductListOpenThemaUp(const ProductData* a, const ProductData* b) {
    return a->info->openThemaUID > b->info->openThemaUID;
  }
  static bool SortProductListOpenThemaDown(const ProductData* a, const ProductData* b) {
    return a->info->openThemaUID < b->info->openThemaUID;
  }

  // Pointers to these records are handed out and kept in displayList, so adding, removing or
  // sorting records can make them stale.
  std::vector<ProductData> products;
  std::vector<ProductData*> displayList;

 private:
  void sell(ProductData& product, double gold);

  // Each ProductData::info points in here, so the rows must stay put for as long as products is in
  // use.
  std::vector<ProductInfo> rows_;
  std::vector<EnchantProductInfo> enchantRows_;
  std::vector<std::vector<unsigned>> openLists_;
  Ticker ticker_;
};

}  // namespace pell
