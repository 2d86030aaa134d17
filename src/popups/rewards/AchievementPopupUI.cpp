/*
 * Fills the achievements list anew on opening, with the entries of the requested tab only.
 */
#include "popups/rewards/AchievementPopupUI.h"

#include "economy/rewards/AchievementMgr.h"
#include "popups/rewards/AchieveTableCellUI.h"
#include "screens/Captions.h"

namespace pell {

void AchievementPopupUI::SetEnableUI(bool show, int tab) {
  DialogUI::SetEnableUI(show);
  if (!show) return;
  // Any tab other than 0 counts as the video one.
  const bool videos = tab != 0;
  UpdateAchievementListItem(videos);
  setText("tap_name", videos ? Text::VideoAchievements : Text::Achievements);
}

void AchievementPopupUI::UpdateAchievementListItem(bool videos) {
  std::vector<AchieveData*> entries = AchievementMgr::getInstance().GetCurrentAchieveDataList();
  // Erases from a local vector of pointers; the records stay with the manager.
  std::erase_if(entries, [&](const AchieveData* e) { return e->info->isVideo() != videos; });
  fillList<AchieveTableCellUI>(entries);
}

}  // namespace pell
