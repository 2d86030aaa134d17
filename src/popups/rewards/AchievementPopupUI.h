// The achievements: tab 0 the ordinary ones, tab 1 those for watching videos.
#pragma once

#include "ui/popup/PopupUI.h"

namespace pell {

class AchievementPopupUI : public DialogUI {
 public:
  void InitUI() override;
  void SetEnableUI(bool show, int tab);
};

}  // namespace pell
