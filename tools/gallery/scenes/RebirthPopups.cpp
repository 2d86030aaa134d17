/*
 * Photographs the rebirth, safe and awards popups, each from a resumed career with chosen numbers.
 * Popups are opened by taps, except for two that are shown directly. Each step acts on what the
 * one before left on the screen, so their order matters.
 */
#include "drive/Career.h"
#include "economy/rewards/AchievementMgr.h"
#include "gallery/Gallery.h"
#include "ui/popup/PopupUIMgr.h"

namespace pell::gallery {
namespace {

void photographAfter(Studio& studio, double seconds, const std::string& name) {
  studio.wait(seconds);
  studio.photograph(name);
}

const Exhibit rebirth("popup-rebirth", Varies::ByLanguage, [](Studio& studio) {
  resumeCareer(studio, {.theme = 8, .questsLeft = 3, .cash = 850, .rebirthLevel = 4});
  studio.tap("Button_my");
  photographAfter(studio, 0.5, "offer");
  studio.tap("Button_s");
  photographAfter(studio, 1.5, "result");
  studio.tap("Button_out");
  showPopup(Popup::FirstRebirthReward);
  photographAfter(studio, 0.5, "first");
});

const Exhibit safe("popup-safe", Varies::ByLanguage, [](Studio& studio) {
  resumeCareer(studio, {.theme = 4, .questsLeft = 3});
  studio.tap("icon_safe");
  photographAfter(studio, 0.5, "charged");
  // Looked up once in the current popup and tapped five times in all, so that popup has to stay up
  // until the last tap.
  const engine::Node& open = *PopupUIMgr::getInstance().current()->child("Button_open");
  studio.tap(open);
  photographAfter(studio, 0.9, "open");
  for (int charge = 0; charge < 4; ++charge) studio.tap(open);
  photographAfter(studio, 2.5, "empty");
});

const Exhibit awards("popup-awards", Varies::ByLanguageAndFrame, [](Studio& studio) {
  resumeCareer(studio, {.theme = 2});
  AchievementMgr& achievements = AchievementMgr::getInstance();
  // Progress goes in before the popups open, so they have something to show.
  achievements.UpdateAchievement(Achievement::GoldEarned, 64'000);
  achievements.UpdateAchievement(Achievement::DecoInstalled, 2);
  achievements.UpdateAchievement(Achievement::EmployeeHired, 1);
  achievements.UpdateAchievement(Achievement::GemBuffVideo, 1);
  studio.tap("Button_achieve");
  photographAfter(studio, 0.5, "ordinary");
  studio.back();
  studio.tap("Button_achieve_ad");
  photographAfter(studio, 0.5, "videos");
  studio.back();

  studio.tap("icon_signin");
  studio.wait(0.5);
  studio.tap("Button_signin");
  // Puts a day, 86,400 seconds, between the tap on Button_signin and the picture. The game has to
  // be brought into play again afterwards.
  studio.restart(24 * 60 * 60);
  beginPlaying(studio);
  showPopup(Popup::Signin);
  photographAfter(studio, 0.5, "sign-in");
});

}  // namespace
}  // namespace pell::gallery
