/*
 * Takes the rebirth, safe and award popups through their stages, mostly by tapping buttons and
 * twice by showing a popup directly. Progress for the awards is fed to the achievement manager
 * before its popup opens.
 */
#include "drive/Career.h"
#include "economy/rewards/AchievementMgr.h"
#include "gallery/Gallery.h"
#include "ui/popup/PopupUIMgr.h"

namespace pell::gallery {
namespace {

const Exhibit rebirth("popup-rebirth", Varies::ByLanguage, [](Studio& studio) {
  resumeCareer(studio, {.theme = 8, .questsLeft = 3, .cash = 850, .rebirthLevel = 4});
  studio.tap("Button_my");
  studio.photographAfter(0.5, "offer");
  studio.tap("Button_s");
  studio.photographAfter(1.5, "result");
  studio.tap("Button_out");
  showPopup(Popup::FirstRebirthReward);
  studio.photographAfter(0.5, "first");
});

const Exhibit safe("popup-safe", Varies::ByLanguage, [](Studio& studio) {
  resumeCareer(studio, {.theme = 4, .questsLeft = 3});
  studio.tap("icon_safe");
  studio.photographAfter(0.5, "charged");
  // The button is kept by reference over five taps, so the popup that owns it must stay up until
  // the last one. The first tap leads to the open picture, the other four to the empty one.
  const engine::Node& open = *PopupUIMgr::getInstance().current()->child("Button_open");
  studio.tap(open);
  studio.photographAfter(0.9, "open");
  for (int charge = 0; charge < 4; ++charge) studio.tap(open);
  studio.photographAfter(2.5, "empty");
});

const Exhibit awards("popup-awards", Varies::ByLanguageAndFrame, [](Studio& studio) {
  resumeCareer(studio, {.theme = 2});
  AchievementMgr& achievements = AchievementMgr::getInstance();
  achievements.UpdateAchievement(Achievement::GoldEarned, 64'000);
  achievements.UpdateAchievement(Achievement::DecoInstalled, 2);
  achievements.UpdateAchievement(Achievement::EmployeeHired, 1);
  achievements.UpdateAchievement(Achievement::GemBuffVideo, 1);
  studio.tap("Button_achieve");
  studio.photographAfter(0.5, "ordinary");
  studio.back();
  studio.tap("Button_achieve_ad");
  studio.photographAfter(0.5, "videos");
  studio.back();

  studio.tap("icon_signin");
  studio.wait(0.5);
  studio.tap("Button_signin");
  // The argument is one day in seconds, 86400, so the sign-in popup comes back a day after the tap
  // above. Play has to be begun again after the restart.
  studio.restart(24 * 60 * 60);
  beginPlaying(studio);
  showPopup(Popup::Signin);
  studio.photographAfter(0.5, "sign-in");
});

}  // namespace
}  // namespace pell::gallery
