// A package sold for real money: the offer, and what the player has received. No screen asks for
// them at present, since the shop sells its packages for cash.
#pragma once

#include "economy/shop/Purchases.h"
#include "popups/shop/PrizePopupUI.h"

namespace pell {

class PackageBuyUI : public PopupUI {
 public:
  void InitUI() override;
  void SetEnableUI(bool show, const ShopInfo* package);

  void OnCloseButton() { PopupUI::SetEnableUI(false); }
  void OnBuyButton();
  void OnPurchaseProductCompleted(bool ok, const std::string& productId);

 private:
  void showRegulars(const RewardInfo& set);
  void showBoxes();

  const ShopInfo* package_ = nullptr;
  PendingPurchase purchase_;
};

class PackageBuyResultUI : public PrizePopupUI {
 public:
  PackageBuyResultUI() : PrizePopupUI(MostBoxes + 2) {}

  void InitUI() override;
  void SetEnableUI(bool show, const ShopInfo* package);

 private:
  // They stand between the regulars and the cash.
  static constexpr int MostBoxes = 3;

  void GetMove(int item) override;

  const ShopInfo* package_ = nullptr;
};

}  // namespace pell
