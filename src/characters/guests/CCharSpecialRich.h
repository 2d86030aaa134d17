// Special characters, and among them the regular guest whom the player calls: it goes to the stand
// of its favourite goods and is the only visitor that pays gold into the wallet.
#pragma once

#include "characters/guests/CCharCustomer.h"

namespace pell {

class GuestBuyEffectUI;
struct DataCharSpecial;
struct GuestData;

class CCharSpecial : public CCharCustomer {
 public:
  void showSpeak(const std::string& text, float seconds, bool pause) override;
  void showSpecial(bool show);
  void onEndSpeak();

 protected:
  const DataCharSpecial* special() const;
};

class CCharSpecialRich : public CCharSpecial {
 public:
  CCharSpecialRich();

  void setGuest(const GuestData& guest);
  bool hit(engine::Point point) override;

  void makeWishList();
  void tour();
  void findNextItem();
  void ShowBuyEffect();
  void endBuy();
  bool isBuyItem() const { return !cart_.empty(); }

 protected:
  void onEndErrand(CAi& state) override;

 private:
  std::shared_ptr<GuestBuyEffectUI> buyEffect_;
  int category_ = 0;
  double margin_ = 0;  // percent of the product's margin, for each unit
  int displayCount_ = 0;
};

}  // namespace pell
