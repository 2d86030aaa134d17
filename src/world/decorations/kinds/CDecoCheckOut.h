// The checkout counter: staffed by a clerk, it serves its line one customer a second.
#pragma once

#include <functional>

#include "world/decorations/CDeco.h"

namespace pell {

class CDecoCheckOut : public CDeco {
 public:
  bool attachClerk(CCharClerk* clerk) override;
  // Calls `onPaid` when the customer has paid, unless the customer is gone by then. Without a clerk
  // nobody is served.
  void checkout(CChar* customer, std::function<void()> onPaid);
  int getLinerCount() const;
  float getCheckOutDelay() const;
  void setEnergyStatus(bool hasEnergy);

  void UpdateDeco(float seconds) override;
  void UpdateCollision() override;
  void responLiner(CChar* character, CLinerChar* line) override;
  void Reset() override;
  bool canDelete() const override;

  void showOfflineBonus(bool) {}
  void showHomelessTarget(bool) {}
  void dropOfflineBonus(int) {}
  void endBonus(bool) {}

 private:
  void UpdateCheckOut(float seconds);

  std::weak_ptr<CChar> customer_;
  std::function<void()> onPaid_;
  float timer_ = 0;
};

}  // namespace pell
