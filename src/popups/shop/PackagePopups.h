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
  PackageBuyResultUI() : PrizePopupUI(Places) {}

  void InitUI() override;
  void SetEnableUI(bool show, const ShopInfo* package);

  // The regulars, the boxes, then the cash.
  void OnGetMove1() { GetMove(0); }
  void OnGetMove2() { GetMove(1); }
  void OnGetMove3() { GetMove(2); }
  void OnGetMove4() { GetMove(3); }
  void OnGetMove5() { GetMove(4); }

 private:
  // They stand between the regulars and the cash.
  static constexpr int MostBoxes = 3;
  static constexpr int Places = MostBoxes + 2;

  void GetMove(int item) override;
  void flyFrom(int place) override;

  const ShopInfo* package_ = nullptr;
};

}  // namespace pell
