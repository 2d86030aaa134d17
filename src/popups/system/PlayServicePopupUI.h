// The platform's games service: logging in and out, its achievements and its leaderboard.
#pragma once

#include "ui/popup/PopupUI.h"

namespace pell {

class PlayServicePopupUI : public DialogUI {
 public:
  void InitUI() override;
  // The platform's answer to the question that each showing asks.
  void OnIsLogin(bool loggedIn);

 private:
  void onShow() override;
  void showIfLoggedIn(const char* method) const;

  bool loggedIn_ = false;
};

}  // namespace pell
