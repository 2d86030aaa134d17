// The four sets of regulars: the player swaps to one that is owned, or goes shopping for another.
#pragma once

#include "ui/popup/PopupUI.h"

namespace pell {

class RegularGuestSetChangePopupUI : public DialogUI {
 public:
  void InitUI() override;
  void ResetUI();
  void ChangeGuestSet(int set);
  void OnChange1Button() { ChangeGuestSet(0); }
  void OnChange2Button() { ChangeGuestSet(1); }
  void OnChange3Button() { ChangeGuestSet(2); }
  void OnChange4Button() { ChangeGuestSet(3); }

 private:
  void onShow() override { ResetUI(); }
  void describeSet(int set);
  void OnBuyButton();
};

}  // namespace pell
