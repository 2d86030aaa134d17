// Explains one of the four currencies.
#pragma once

#include "ui/popup/PopupUI.h"

namespace pell {

class MsgPopupHelpUI : public DialogUI {
 public:
  void InitUI() override;
  // The style picks the illustration: 1 gold, 2 gems, 3 enchant stones, 4 cash.
  void SetMsg(int style, std::string text, std::string title, std::string buttonText);
  void SetOkCallBack(std::function<void()> handler) { onOk_ = std::move(handler); }

 private:
  void OnOkButton();

  std::function<void()> onOk_;
};

}  // namespace pell
