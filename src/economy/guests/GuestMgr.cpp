/*
 * Counts the wait for a gift guest down to zero, one a second, and restarts it in full whenever
 * the guest is switched on or off.
 */
#include "economy/guests/GuestMgr.h"

namespace pell {

void GuestMgr::Update(float dt) {
  if (giftGuestEnabled && ticker_.reaches(dt) && giftGuestLeft > 0) --giftGuestLeft;
}

void GuestMgr::EnableGiftGuest(bool on) {
  giftGuestEnabled = on;
  ticker_.reset();
  giftGuestLeft = giftGuestCoolTime;
}

}  // namespace pell
