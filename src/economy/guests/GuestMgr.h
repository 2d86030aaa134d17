// When the next gift guest is due, and which sets of regulars the player has bought.
#pragma once

#include <array>

#include "core/Singleton.h"
#include "economy/Ticker.h"

namespace pell {

constexpr int RegularGuestSetCount = 4;

class GuestMgr : public Singleton<GuestMgr> {
 public:
  void Update(float dt);
  void EnableGiftGuest(bool on);
  bool IsReadyGiftGuest() const { return giftGuestEnabled && giftGuestLeft <= 0; }

  int giftGuestCoolTime = 0;
  int giftPrimiumGuestAppearCnt = 0;
  int regularGuestCoolTime = 0;
  int giftGuestCount = 0;  // now in the world
  int giftCycleCount = 0;  // normal ones since the last premium one
  std::array<bool, RegularGuestSetCount> regularGuestSetBought{true};
  bool giftGuestEnabled = false;
  int giftGuestLeft = 0;

 private:
  Ticker ticker_;
};

}  // namespace pell
