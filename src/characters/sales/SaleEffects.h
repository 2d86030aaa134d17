// The takings that rise over a stand or a regular guest: the goods, the amount and a burst of
// coins. Each effect holds its own layout, so removing it removes all of it.
#pragma once

#include "ui/base/CGameUI.h"
#include "ui/effect/EffectId.h"

namespace pell {

class SaleEffectUI : public CGameUI {
 public:
  void Start(const std::string& picture, double amount, engine::Point position);

 protected:
  explicit SaleEffectUI(std::string_view layoutFile);

  virtual void showAmount(const std::string& amount) = 0;
  virtual EffectId coinEffect() const;
  virtual void onEnd() { detach(); }
  // Spells the amount with the pictures `prefix` + character + ".png".
  void showDigits(const std::string& amount, std::string_view prefix);
};

class SellingImgEffectUI : public SaleEffectUI {
 public:
  SellingImgEffectUI() : SaleEffectUI("GUI/Store/1_store_effect_sell_num.csb") {}

  static std::shared_ptr<SellingImgEffectUI> CreateEffect(const std::string& picture, double amount,
                                                          engine::Point position);
  // Shows a sale over the stand, in place of the one before.
  static void showOn(engine::Node& stand, const std::string& picture, double amount,
                     engine::Point position);

 protected:
  void showAmount(const std::string& amount) override { showDigits(amount, "num_"); }
};

// A guest keeps one, for all its purchases.
class GuestBuyEffectUI : public SaleEffectUI {
 public:
  GuestBuyEffectUI() : SaleEffectUI("GUI/Guest/6_guest_effect_sell_num.csb") { SetEnableUI(false); }

 protected:
  void showAmount(const std::string& amount) override { showDigits(amount, "num3_"); }
  EffectId coinEffect() const override;
  void onEnd() override { SetEnableUI(false); }
};

// Writes the amount as text.
class SellingEffectUI : public SaleEffectUI {
 public:
  SellingEffectUI() : SaleEffectUI("GUI/Store/1_store_effect_sell.csb") {}

  static std::shared_ptr<SellingEffectUI> CreateEffect(const std::string& picture, double amount,
                                                       engine::Point position);

 protected:
  void showAmount(const std::string& amount) override { setText("num", amount); }
};

}  // namespace pell
