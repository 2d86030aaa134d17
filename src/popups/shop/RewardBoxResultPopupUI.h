// Opens a box: it bursts, and its cards are dealt onto the screen. They are drawn and credited
// before that, so that they are saved together with the box's price.
#pragma once

#include <vector>

#include "economy/rewards/RewardMgr.h"
#include "popups/shop/PrizePopupUI.h"

namespace pell {

class RewardSlotControl;

class RewardBoxResultPopupUI : public PrizePopupUI {
 public:
  RewardBoxResultPopupUI() : PrizePopupUI(SlotCount) {}

  void InitUI() override;
  void SetEnableUI(bool show, unsigned gotchaUID);
  void OnAndroidBackKey() override { OnCloseButton(); }

  void EndOpenEffect();

 private:
  static constexpr int SlotCount = 6;

  void draw(unsigned gotchaUID);
  void centreSlots(int count);
  void SetOpenSlot(int index);
  void GetMove(int index) override;

  std::vector<std::shared_ptr<RewardSlotControl>> slots_;
  std::vector<RewardInfo> rewards_;  // those in the slots
  bool opened_ = false;
};

}  // namespace pell
