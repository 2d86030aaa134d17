// The Shop tab: packages, boxes, the daily sale, special offers and cash.
#pragma once

#include "economy/Ticker.h"
#include "economy/shop/Purchases.h"
#include "ui/base/CGameUI.h"

namespace pell {

// The show methods write to the layout and leave the wallet and the shop unchanged, so redraw may
// run at any time. Changes to either belong in the buying methods.
class ShopUI : public CGameUI {
 public:
  void InitUI() override;
  void update(float seconds) override;

  // Each takes a place in its section, from 0.
  void BuyPackage(int index);
  // Opens an owned box if there is one, and asks for cash otherwise.
  void BuyBox(int index);
  void BuyProduct(int index);
  // Only starts the purchase; OnPurchaseProductCompleted delivers the cash.
  void BuyCash(int index);
  void BuyAutoDisplay(int index);
  void BuyGemBuff(int index);
  void OnPackageBuy1Button() { BuyPackage(0); }
  void OnPackageBuy2Button() { BuyPackage(1); }
  void OnPackageBuy3Button() { BuyPackage(2); }
  void OnBoxBuy1Button() { BuyBox(0); }
  void OnBoxBuy2Button() { BuyBox(1); }
  void OnBoxBuy3Button() { BuyBox(2); }
  void OnProductBuy1Button() { BuyProduct(0); }
  void OnProductBuy2Button() { BuyProduct(1); }
  void OnProductBuy3Button() { BuyProduct(2); }
  void OnProductBuy4Button() { BuyProduct(3); }
  void OnCashBuy1Button() { BuyCash(0); }
  void OnCashBuy2Button() { BuyCash(1); }
  void OnCashBuy3Button() { BuyCash(2); }
  void OnCashBuy4Button() { BuyCash(3); }
  void OnCashBuy5Button() { BuyCash(4); }
  void OnCashBuy6Button() { BuyCash(5); }
  void OnSpecialBuy1Button();
  void OnSpecialBuy2Button();

  // Runs as the callback that BuyCash hands to the pending purchase, for failures too.
  void OnPurchaseProductCompleted(bool ok, const std::string& productId);
  void OnGetEffectEnd() {}

 private:
  // A full redraw, because cash, stock and owned boxes may have changed while the shop was hidden.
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

  // Adds the reward's value to the given counter, which must be one that SaveShop stores.
  void buyTickets(unsigned uid, int& tickets, TextId message);
  // Shows what the purchase has changed, and says so.
  void confirm(TextId message);

  // Limits the countdown text to one refresh a second.
  Ticker clockTicker_;
  // Holds the bundle between the start of a purchase and its result.
  PendingPurchase purchase_;
};

}  // namespace pell
