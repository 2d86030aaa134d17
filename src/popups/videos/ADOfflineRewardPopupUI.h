// Hands over the gems that the stores earned while the player was away, doubled for a video. The
// play screen shows it again and again until they are collected.
#pragma once

#include "ui/popup/PopupUI.h"

namespace pell {

class ADOfflineRewardPopupUI : public DialogUI {
 public:
  void InitUI() override;

 private:
  void onShow() override;
  void OnGetButton();
  void OnDoubleGetButton();
  void collect(int times);
};

}  // namespace pell
