// Explains one of the four currencies.
#pragma once

#include "ui/popup/PopupUI.h"

namespace pell {

class MsgPopupHelpUI : public DialogUI {
 public:
  void InitUI() override;
  void SetMsg(int style, std::string text, std::string title, std::string buttonText);
};

}  // namespace pell
