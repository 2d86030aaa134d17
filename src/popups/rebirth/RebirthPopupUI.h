// Offers the three ways to be reborn: plainly, or for twice the stones with cash or with a video.
// It is also the way to the options.
#pragma once

#include "ui/popup/PopupUI.h"

namespace pell {

class RebirthPopupUI : public DialogUI {
 public:
  void InitUI() override;

 private:
  void onShow() override;
  void onHide() override;
  void showCondition();

  void OnRebirthButton();
  void OnSpecialRebirthButton();
  void OnDoubleButton();
  void OnAdCompletedDelayTime();
  void OnOptionButton() { leaveFor(Popup::Option); }
  void OnPopButton();

  // Tells the player what is lacking when the answer is no.
  bool mayRebirth();
  void beginRebirth(int multiplier, int price = 0);

  int popTaps_ = 0;
};

}  // namespace pell
