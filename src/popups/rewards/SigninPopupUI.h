// The daily sign-in rewards, a row for each day.
#pragma once

#include "popups/rewards/RewardListPopupUI.h"

namespace pell {

class SigninPopupUI : public RewardListPopupUI {
 public:
  void InitUI() override { loadDialog("GUI/MainUI/1_store_popup_signin.csb"); }

 private:
  void onShow() override;
  void UpdateSigninListItem();
};

}  // namespace pell
