// A building on the street. It can host a part-timer ("alba"), whose stall then takes the place of
// its own pictures; no screen hires one.
#pragma once

#include "world/decorations/kinds/CDecoOutSide.h"

namespace pell {

// A forward declaration is enough here, because a shared_ptr member doesn't need the complete
// type.
class CCharClerkMovie;

class CDecoOutSideBuilding : public CDecoOutSideObject {
 public:
  enum class Hiring { Asked, Declined, Finished };
  enum class ShopState { Closed = 0, Asked = 1, Working = 2, Rewarded = 4 };

  CDecoOutSideBuilding();

  // Bypasses the edit mode test of the parent class, so the mode alone doesn't rule out a tap.
  bool hit(engine::Point point) override { return CDeco::hit(point); }
  bool canDelete() const override;
  bool setRotation(Direction direction) override;
  void setAction(std::string_view name) override;
  bool isAlbaState(int state) const override { return albaState_ == state; }

  void setAlba(std::string name, long time, Hiring hiring, unsigned recordUid, int value,
               unsigned headPart, unsigned bodyPart, unsigned bonus);
  void setAlbaAccept(bool accepted, long time);
  void resetAlba();
  void resetBuilding();
  // Unlike resetAlba this keeps alba_, so animationSource still answers the stall's record
  // afterwards.
  void RewardComplete(int, int, int);
  void ReqWithdrawComplete(bool ok, long time, std::string_view text);
  void TaxComplete(int, int, int) { resetAlba(); }
  bool Reward() { return true; }
  bool Withdraw() { return true; }
  bool ReqWithdraw() { return true; }
  bool Tax() { return true; }
  long getLastWorkingTime() const { return 0; }
  long getLastFailTime() const { return 0; }
  void refreshStatus() {}
  void setShopState(ShopState) {}

 protected:
  // Null until setAlba has found a record, and again after resetAlba.
  const DataDeco* animationSource() const override { return alba_.record; }

 private:
  struct PartTimer {
    // Not owned here; setAlba builds a stall only when it isn't null.
    const DataDeco* record = nullptr;
    std::string name;
    long time = 0;
    int value = 0;
    unsigned bonus = 0;
  };

  PartTimer alba_;
  int albaState_ = -1;
  // Set while the stall is shown. When it is null, setRotation uses the building's own balloon
  // place.
  std::shared_ptr<CCharClerkMovie> figure_;
};

}  // namespace pell
