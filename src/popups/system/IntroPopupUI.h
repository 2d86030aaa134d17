// The cartoon that plays at every start.
#pragma once

#include "ui/popup/PopupUI.h"

namespace pell {

class IntroPopupUI : public PopupUI {
 public:
  void InitUI() override;
  void SetEndCallBack(std::function<void()> handler);
};

}  // namespace pell
