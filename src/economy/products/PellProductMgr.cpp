/*
 * Keeps the products' prices and display, and turns stock into gold. LoadData joins the table rows
 * with the player's saved state; Update then gives the products in displayList a tick a second,
 * and sell pays the wallet and tells the shop floor. Upgrade costs and margins are stored in the
 * product, so a change of level, grade or buff needs MakeAllUpgradeCost or MakeAllMargin to be run
 * again. The last functions draw random rows by rarity.
 */
#include "economy/products/PellProductMgr.h"

#include <algorithm>

#include "core/util/Lookup.h"
#include "core/util/Numbers.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/Rows.h"
#include "economy/Tables.h"
#include "economy/shop/ShopMgr.h"
#include "economy/themes/PellDecoMgr.h"

namespace pell {

namespace {

constexpr unsigned StartingProducts[] = {1001, 2001, 3001, 4001};
// After a rebirth the boxes hold the products of every theme up to this one.
constexpr unsigned RebornThemaLimit = 12;

// sellTime is raised to at least 1 because Update divides by it.
ProductInfo readProduct(JsonView row) {
  return {
      .UID = row["UID"].asUInt(),
      .name = LocalizedText(row["name"]),
      .category = row["category"].asInt(),
      .originGrade = row["originGrade"].asInt(),
      .openThemaUID = row["openThemaUID"].asUInt(),
      .sellTime = std::max(row["sellTime"].asInt(1000), 1),
      .startUpgradeCost = row["startUpgradeCost"].asInt(),
      .iconName = readColumn<std::string>(row["iconName"]),
      .startMargin = readColumn<double>(row["startMargin"]),
      .marginFactor = readColumn<float>(row["marginFactor"]),
      .sellCountOneTime = readColumn<int>(row["sellCountOneTime"]),
      .displayMaxCount = readColumn<int>(row["displayMaxCount"]),
  };
}

EnchantProductInfo readEnchant(JsonView row) {
  return {row["grade"].asInt(1), readArray<double, OriginGradeCount>(row["costEnchantStone"]),
          readArray<double, OriginGradeCount>(row["needNextEnchantExp"])};
}

// One of the suitable rows. Without any, nothing is drawn.
const ProductInfo* drawRow(const std::vector<ProductInfo>& rows, auto isSuitable) {
  std::vector<const ProductInfo*> pool;
  for (const ProductInfo& row : rows) {
    if (isSuitable(row)) pool.push_back(&row);
  }
  return pool.empty() ? nullptr : randomOf(pool);
}

int standsFor(const ProductData& product) {
  return PellDecoMgr::getInstance().GetDisplayDecoCount(product.info->category);
}

}  // namespace

bool PellProductMgr::LoadData() {
  // displayList points into products and products into rows_, so the pointers go first and a
  // failed load leaves an empty display.
  displayList.clear();
  products.clear();
  enchantRows_.clear();
  if (!readTable("Table/ProductTable.json", rows_, readProduct)) return false;
  for (const ProductInfo& row : rows_) {
    products.push_back({.info = &row,
                        .owned = static_cast<int>(std::ranges::count(StartingProducts, row.UID)),
                        .sellTime = row.sellTime,
                        .countdown = row.sellTime});
  }
  if (!readTable("Table/EnchantProductTable.json", enchantRows_, readEnchant)) return false;
  wallet().LoadProducts();
  // The employees load first, and one of them may have been saved in the middle of a buff.
  wallet().MakeBuffValue();
  MakeAllUpgradeCost();
  MakeAllMargin();
  ShopMgr::getInstance().SetSaleProduct();
  return true;
}

void PellProductMgr::MakeAllUpgradeCost() {
  for (ProductData& product : products) {
    product.upgradeCost = MakeUpgradeCostByLevel(product.info->startUpgradeCost, product.level);
  }
}

void PellProductMgr::MakeAllMargin() {
  for (ProductData& product : products) {
    product.margin = marginAt(product, product.level);
    // The notice is only raised here, not taken back when no product qualifies any more.
    if (hasExpToPromote(product)) wallet().noticeEnchant = true;
  }
}

double PellProductMgr::marginAt(const ProductData& product, double level) {
  // The level is passed in rather than taken from the product, so that a level not yet reached can
  // be priced too.
  const double margin = MakeMarginByLevel(product.startMargin(), product.marginFactor(), level);
  return wallet().employeeBuff.raise(margin, BuffKind::ProductMargin);
}

bool PellProductMgr::hasExpToPromote(const ProductData& product) const {
  const EnchantProductInfo* step = GetEnchantProductInfo(product.grade);
  // The grade's row can be missing, so step is tested before it is used. At the top grade the
  // answer is no, whatever the exp.
  return product.grade < MaxProductGrade && step && step->expFor(*product.info) <= product.exp;
}

double PellProductMgr::GetTotalUpgradeCost(const ProductData* product, double levels) {
  return product ? costOfLevels(product->info->startUpgradeCost, product->level, levels) : 0;
}

void PellProductMgr::Update(float dt) {
  if (!ticker_.reaches(dt)) return;
  MyStorePlayMainMgr& my = wallet();
  my.goldPerSecond = 0;
  my.incomePerSecond = 0;
  for (ProductData* product : displayList) {
    // A product without stock keeps its countdown where it stands and adds nothing to the income.
    if (product->stock <= 0) continue;
    double gold = product->margin;
    // The buffs compound: a margin of 100 with a decoBuff of 50 percent and a gemBuffRate of 0.5
    // gives 150, then 225. The employees' buff is already in the margin.
    gold += gold * (my.decoBuff / 100);
    gold += gold * my.gemBuffRate;
    // This is the average over the sale period, 22.5 for 225 gold every 10 ticks, while
    // goldPerSecond holds what was really sold in this tick.
    my.incomePerSecond += gold / product->sellTime;
    if (--product->countdown < 1) sell(*product, gold);
  }
  my.UpdateMyInfo(my.goldPerSecond);
  my.screen().UpdateGuestList();
}

// A sale pays in full even when it finds fewer units than it takes.
void PellProductMgr::sell(ProductData& product, double gold) {
  MyStorePlayMainMgr& my = wallet();
  product.countdown = product.sellTime;
  // Update passes only products with stock, which gives clamp a valid range, and the stock cannot
  // drop below 0: with 3 units left and 5 a sale, 0 remain.
  product.stock -= std::clamp(product.sellCountOneTime(), 0, product.stock);
  my.gold += gold;
  my.goldPerSecond += gold;
  if (my.stageQuestRunning) my.stageQuestGold += gold;

  const int stands = standsFor(product);
  // The gold is already paid; without a stand there is nothing to show and nothing to divide the
  // margin by.
  if (stands < 1) return;
  const float capacity = static_cast<float>(stands) * static_cast<float>(product.displayMaxCount());
  // displayMaxCount is for one stand, so 30 units on 4 stands of 10 make a fill of 0.75.
  const float fill = capacity > 0 ? static_cast<float>(product.stock) / capacity : 0;
  my.floor().showSale(product.info->UID, fill, product.icon(), product.margin / stands);
}

void PellProductMgr::SetDisplayProductList() {
  displayList.clear();
  // Sorting moves the records, so a pointer into products that was taken earlier may afterwards
  // name another product; displayList is emptied first for that reason. With the latest theme in
  // front, each category shows the owned product that opened last.
  std::ranges::stable_sort(products, SortProductListOpenThemaUp,
                           [](const ProductData& product) { return &product; });
  for (const ProductData& product : products) {
    if (product.isOwned() && standsFor(product) >= 1) AddDisplayProduct(product.info->category);
  }
}

void PellProductMgr::AddDisplayProduct(ProductData* product) {
  if (!product) return;
  // The floor is told even when the category is taken, while the list keeps the product it has.
  wallet().floor().addMyGoods(product->info->UID);
  if (!GetDisplayProductData(product->info->category)) displayList.push_back(product);
}

void PellProductMgr::AddDisplayProduct(int category) {
  if (GetDisplayProductData(category)) return;
  for (ProductData& product : products) {
    if (product.isOwned() && product.info->category == category) return AddDisplayProduct(&product);
  }
}

void PellProductMgr::ChangeDisplayProduct(unsigned oldUID, unsigned newUID) {
  ProductData* incoming = GetProductData(newUID);
  if (!incoming) return;
  // The old product has to leave first, or its category would still be taken and the list would
  // not accept the new one. An unknown newUID has already returned with the display unchanged.
  std::erase(displayList, GetProductData(oldUID));
  AddDisplayProduct(incoming);
}

ProductData* PellProductMgr::GetDisplayProductData(int category) const {
  for (ProductData* product : displayList) {
    if (product->info->category == category) return product;
  }
  return nullptr;
}

unsigned PellProductMgr::GetDisplayProductUID(int category) const {
  const ProductData* product = GetDisplayProductData(category);
  return product ? product->info->UID : 0;
}

void PellProductMgr::ResetDisplayCnt() {
  for (ProductData* product : displayList) product->stock = 0;
}

void PellProductMgr::SetRebirth() {
  ResetDisplayCnt();
  wallet().screen().UpdateDisplayProductListItem();
}

ProductData* PellProductMgr::GetProductData(unsigned uid) { return findRecord(products, uid); }

std::vector<ProductData*> PellProductMgr::ownedProducts(int category) {
  std::vector<ProductData*> owned;
  for (ProductData& product : products) {
    if (product.isOwned() && product.info->category == category) owned.push_back(&product);
  }
  return owned;
}

const ProductInfo* PellProductMgr::GetProductInfo(unsigned uid) const {
  return findRow(rows_, &ProductInfo::UID, uid);
}

const EnchantProductInfo* PellProductMgr::GetEnchantProductInfo(int grade) const {
  return findRow(enchantRows_, &EnchantProductInfo::grade, grade);
}

const std::vector<unsigned>* PellProductMgr::GetOpenProductList(unsigned themaIndex) const {
  if (openLists_.empty()) return nullptr;
  // Lists are found by the order they were added in, and an index past the end gets the first one.
  return &openLists_[themaIndex < openLists_.size() ? themaIndex : 0];
}

unsigned PellProductMgr::GetRandomProductUID(int originGrade) const {
  const ProductInfo* drawn =
      drawRow(rows_, [&](const ProductInfo& row) { return row.originGrade == originGrade; });
  return drawn ? drawn->UID : 0;
}

const ProductInfo* PellProductMgr::GetGotchaProductInfo(int originGrade) const {
  return GetGotchaProductInfoEx(originGrade, 0);
}

const ProductInfo* PellProductMgr::GetGotchaProductInfoEx(int originGrade,
                                                          unsigned excludedUID) const {
  if (originGrade < 0 || originGrade >= OriginGradeCount) return nullptr;
  const MyInfo& my = wallet();
  // With a maxThemaUID of 5 the limit is 5 until the rebirth level passes 1, and 12 afterwards; a
  // maxThemaUID of 15 stays 15.
  const unsigned limit =
      my.rebirthLevel > 1 ? std::max(my.maxThemaUID, RebornThemaLimit) : my.maxThemaUID;
  return drawRow(rows_, [&](const ProductInfo& row) {
    return row.originGrade == originGrade && row.openThemaUID <= limit && row.UID != excludedUID;
  });
}

}  // namespace pell
