// Celebrates a rebirth, and carries it out behind the loading popup.
#pragma once

#include "economy/Rebirth.h"
#include "ui/popup/PopupUI.h"

namespace pell {

namespace Text {
constexpr TextId RebirthStones{7003};
}

class RebirthResultUI : public PopupUI {
 public:
  void InitUI() override;
  // The stones are paid, and the price in cash is taken, together with the reset.
  void SetEnableUI(bool show, double stones = 0, int price = 0);

 private:
  void onShow() override;
  void OnRebirth();
  void OnRebirthEnd() { setWidgetEnabled("Button_out", true); }
  void OnCloseButton();

  RebirthDeal deal_;
};

}  // namespace pell
