// Opens a box: it bursts, and its cards are drawn, credited and dealt onto the screen.
#pragma once

#include <optional>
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

  void centreSlots(int count);
  void SetOpenSlot(int index);
  void GetMove(int index) override;

  std::vector<std::shared_ptr<RewardSlotControl>> slots_;
  std::optional<unsigned> undrawnBox_;
  std::vector<RewardInfo> rewards_;
};

}  // namespace pell
