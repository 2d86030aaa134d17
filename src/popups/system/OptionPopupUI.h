// The sound switches, and the way to the language and the about popups. It is reached from the
// rebirth popup and returns there.
#pragma once

#include "ui/popup/PopupUI.h"

namespace pell {

class OptionPopupUI : public DialogUI {
 public:
  void InitUI() override;
  void OnCloseButton() override { leaveFor(Popup::Rebirth); }
  void SetSoundOption();

 private:
  void onShow() override;
  void OnBgmButton();
  void OnEffectButton();
};

}  // namespace pell
