/*
 * Holds the shop's catalogue and the sale slots, whose offers change with the weekday. `Update`
 * lets `SetSaleProduct` look at the day once a minute, and on a new day each slot with a table row
 * may draw a rarity and then a product of it. Lookups return pointers into the loaded rows, valid
 * until `ClearTable`. Purchases go to the Java side, and the answer comes back through one stored
 * callback.
 */
#include "economy/shop/ShopMgr.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/util/Calendar.h"
#include "core/util/Numbers.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/Tables.h"
#include "economy/Weights.h"
#include "economy/products/PellProductMgr.h"
#include "engine/system/Clock.h"
#include "engine/system/Preferences.h"
#include "platform/JavaBridge.h"

namespace pell {

namespace {

ShopInfo readItem(JsonView row) {
  return {
      .UID = row["UID"].asUInt(),
      .productId = row["aos"]["productId"].asString(),
      .prices = readArray<int, LanguageCount>(row["aos"]["price"]),
      .name = LocalizedText(row["name"]),
      .iconName = row["iconName"].asString(),
      .category = row["category"].as<ShopCategory>(),
      .priceType = row["priceType"].asInt(),
      .goods = readColumn<unsigned>(row["goods"]),
  };
}

ShopProductInfo readSaleRow(JsonView row) {
  ShopProductInfo sale{.slot = row["slot"].asInt()};
  for (std::size_t k = 0; k < sale.shopProductInfoList.size(); ++k) {
    const JsonView offer = row["shopProductInfoList"][k];
    sale.shopProductInfoList[k] = {offer[0].asInt(), offer[1].asInt(), offer[2].asInt()};
  }
  return sale;
}

// The weights are percentages. What they leave of a hundred keeps the slot as it is.
void fillSlot(SaleSlot& slot, const ShopProductInfo& row, int percent) {
  std::array<int, OriginGradeCount> weights{};
  std::ranges::transform(row.shopProductInfoList, weights.begin(), &ShopProductInfo::Offer::weight);
  const std::optional<int> rarity = ticketHolder(weights, percent);
  if (!rarity) return;
  // The drawn index serves twice, as the position of the offer in the row and as the rarity asked
  // of the products. The offers in the table must therefore stand in order of rarity.
  const ShopProductInfo::Offer& offer = row.shopProductInfoList[*rarity];
  slot = {PellProductMgr::getInstance().GetRandomProductUID(*rarity), offer.stock, offer.stock,
          offer.price};
}

}  // namespace

// The language's enum value is the index, so the prices in the table must follow the order of that
// enum.
int ShopInfo::price() const { return prices[underlying(currentLanguage())]; }

bool ShopMgr::LoadData() {
  ClearTable();
  if (!readTable("Table/ShopTable_zq.json", rows_, readItem)) return false;
  if (!readTable("Table/ShopProductTable.json", saleRows_, readSaleRow)) return false;
  // Comes last because it also allows the shop's file to be written. A first load that fails above
  // leaves that file untouched.
  wallet().LoadShop();
  return true;
}

void ShopMgr::ClearTable() {
  rows_.clear();
  saleRows_.clear();
}

void ShopMgr::Update(float dt) {
  if (saleTicker_.reaches(dt, SecondsPerMinute)) SetSaleProduct();
}

void ShopMgr::SetSaleProduct() {
  const int today = engine::wallClock().localTime().tm_wday;
  if (today != wallet().prevWeek) {
    engine::preferences().setInteger(SaleWeekdayKey, today);
    // The comparison above reads this copy, so it has to change together with the stored weekday,
    // or the slots would be drawn again every minute.
    wallet().prevWeek = today;
  } else if (saleSlots.front().productUID != 0) {
    // The first slot stands for all of them: if it is filled and the weekday is the same, the
    // offers stay. A UID of 0 there means nothing has been stocked yet.
    return;
  }
  for (int i = 0; i < std::ssize(saleSlots); ++i) {
    const int percent = randomBelow(100);
    if (const ShopProductInfo* row = GetShopProductInfo(i)) fillSlot(saleSlots[i], *row, percent);
  }
  wallet().SaveShop();
}

const ShopInfo* ShopMgr::GetShopInfo(unsigned uid) const {
  return findRow(rows_, &ShopInfo::UID, uid);
}

const ShopInfo* ShopMgr::GetShopInfo(const std::string& productId) const {
  return findRow(rows_, &ShopInfo::productId, productId);
}

const ShopProductInfo* ShopMgr::GetShopProductInfo(int slot) const {
  return findRow(saleRows_, &ShopProductInfo::slot, slot);
}

std::vector<const ShopInfo*> ShopMgr::GetShopInfoList(ShopCategory category) const {
  std::vector<const ShopInfo*> section;
  for (const ShopInfo& row : rows_) {
    if (row.category == category) section.push_back(&row);
  }
  return section;
}

void ShopMgr::PurchaseProduct(const std::string& productId, PurchaseCallback callback) {
  // There is room for one callback, and a second call replaces the first. `PendingPurchase`
  // refuses to begin while its own purchase is open.
  onPurchase_ = std::move(callback);
  const auto now = static_cast<double>(engine::wallClock().seconds());
  JavaBridge::getInstance().CallStaticJavaFuncSS("PurchaseProduct", productId,
                                                 fmt::format("nwnpmuxspsa{:e}", now));
}

// The callback stays stored after the call, so a repeated completion reaches it again. The
// receiver has to sort these out, as `PendingPurchase::settle` does.
void ShopMgr::OnPurchaseComplete(bool success, const std::string& productId) {
  // A copy, since the handler may start the next purchase.
  if (const PurchaseCallback handler = onPurchase_) handler(success, productId);
}

}  // namespace pell
