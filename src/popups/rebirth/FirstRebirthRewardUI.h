// Announces the cash that goes with a first rebirth. It grants nothing, and no screen opens it yet.
#pragma once

#include "ui/popup/PopupUI.h"

namespace pell {

class FirstRebirthRewardUI : public DialogUI {
 public:
  void InitUI() override;

 private:
  void onShow() override;
};

}  // namespace pell
