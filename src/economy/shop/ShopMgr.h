// The shop's catalogue, the daily sale, what the player holds of it, and real-money purchases.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/text/Language.h"
#include "economy/Ticker.h"

namespace pell {

// The key under which the weekday of the last sale draw is kept.
constexpr char SaleWeekdayKey[] = "prevWeek";

enum class ShopCategory { Package, Box, CashBundle, SpecialOffer };

struct ShopInfo {
  unsigned UID = 0;
  std::string productId;
  std::array<int, LanguageCount> prices{};
  LocalizedText name;
  std::string iconName;
  ShopCategory category{};
  int priceType = 0;
  std::vector<unsigned> goods;  // reward UIDs

  int price() const;  // in the current language
};

// What a sale slot may offer, by the product's `originGrade`.
struct ShopProductInfo {
  struct Offer {
    int weight = 0;  // out of 100
    int stock = 0;
    int price = 0;
  };
  int slot = 0;
  std::array<Offer, 5> shopProductInfoList{};
};

struct SaleSlot {
  unsigned productUID = 0;  // 0 when empty
  int stock = 0;
  int maxStock = 0;
  int price = 0;  // cash
};

struct MyShopInfo {
  int autoDisplayItemCnt = 0;  // tickets that stand in for a video
  int gemBuffItemCnt = 0;
  std::array<int, 6> haveItemCnt{};  // unopened boxes, by the box's `grade`
  std::array<SaleSlot, 4> saleSlots{};
};

class ShopMgr : public Singleton<ShopMgr>, public MyShopInfo {
 public:
  using PurchaseCallback = std::function<void(bool success, const std::string& productId)>;

  bool LoadData();
  void ClearTable();
  void Update(float dt);
  // Draws the day's sale, unless it has been drawn today.
  void SetSaleProduct();

  const ShopInfo* GetShopInfo(unsigned uid) const;
  const ShopInfo* GetShopInfo(const std::string& productId) const;
  const ShopProductInfo* GetShopProductInfo(int slot) const;
  std::vector<const ShopInfo*> GetShopInfoList(ShopCategory category) const;

  void PurchaseProduct(const std::string& productId, PurchaseCallback callback);
  void OnPurchaseComplete(bool success, const std::string& productId);

  float shopBuyGoldRate = 0;
  float shopBuyGemRate = 0;

 private:
  std::vector<ShopInfo> rows_;
  std::vector<ShopProductInfo> saleRows_;
  PurchaseCallback onPurchase_;
  Ticker saleTicker_;
};

}  // namespace pell
