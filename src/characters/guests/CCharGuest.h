// The ordinary customer: browses, takes up to two kinds of goods, queues, pays and leaves. It only
// acts out the sales; the economy's timers have paid for them already.
#pragma once

#include "characters/guests/CCharCustomer.h"

namespace pell {

class CCharGuest : public CCharCustomer {
 public:
  void onEndAction() override;
  void onCheckOut() override;
  void Clear() { wishList_.clear(); }

  // What a guest does on finding itself inside, before it starts to look around.
  virtual void beginVisit() { MakeWishList(); }
  // 0 draws the time from the world's settings.
  void gotoTour(float seconds = 0);
  // With `advance`, gives up on the item it was looking for, or has got.
  void findNextItem(bool advance);

 protected:
  void onEndErrand(CAi& state) override;

 private:
  void onReachMealPlace(const CAi& walk);
};

}  // namespace pell
