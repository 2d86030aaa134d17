// The Shop tab: packages, boxes, the daily sale, special offers and cash.
#pragma once

#include "economy/Ticker.h"
#include "economy/shop/Purchases.h"
#include "ui/base/CGameUI.h"

namespace pell {

class ShopUI : public CGameUI {
 public:
  void InitUI() override;
  void update(float seconds) override;

  // Each takes a place in its section, from 0.
  void BuyPackage(int index);
  void BuyBox(int index);
  void BuyProduct(int index);
  void BuyCash(int index);
  void BuyAutoDisplay(int index);
  void BuyGemBuff(int index);
  void OnSpecialBuy1Button();
  void OnSpecialBuy2Button();

  void OnPurchaseProductCompleted(bool ok, const std::string& productId);
  void OnGetEffectEnd() {}

 private:
  void onShow() override { redraw(); }
  void fitToScreen();

  void redraw();
  void showPackage(int index, const ShopInfo& row);
  void showBox(int index, const ShopInfo& row);
  void showSaleSlot(int index, const SaleSlot& slot);
  void showCashBundle(int index, const ShopInfo& row);
  void showSpecialOffer(int index, const ShopInfo& row);
  void showCashPrice(Name label, int price);
  void showTimeLeft();

  void buyTickets(unsigned uid, int& tickets, TextId message);
  // Shows what the purchase has changed, and says so.
  void confirm(TextId message);

  Ticker clockTicker_;
  PendingPurchase purchase_;
};

}  // namespace pell
