// The achievements: tab 0 the ordinary ones, tab 1 those for watching videos.
#pragma once

#include "popups/rewards/RewardListPopupUI.h"

namespace pell {

class AchievementPopupUI : public RewardListPopupUI {
 public:
  void InitUI() override { loadDialog("GUI/MainUI/1_store_popup_achieve.csb"); }
  void SetEnableUI(bool show, int tab);

 private:
  void UpdateAchievementListItem(bool videos);
};

}  // namespace pell
