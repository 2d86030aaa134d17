/*
 * Binds the side buttons to their popups and draws their captions, badges and glows from the
 * wallet and the economy managers. Auto display and the gem buff keep their remaining time
 * elsewhere, so their methods here just show what the caller reports. The call of the regulars is
 * different: its countdown lives in this class, driven by update, and setCallReady moves it
 * between waiting and ready. A tap on the ready button brings in the guests and starts the wait
 * again.
 */
#include "screens/play/SideButtons.h"

#include <fmt/core.h>

#include "characters/CCharMgr.h"
#include "core/text/LocalizeTextManager.h"
#include "core/util/Format.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/guests/GuestMgr.h"
#include "economy/guests/PellGuestMgr.h"
#include "economy/rewards/AchievementMgr.h"
#include "economy/rewards/SigninMgr.h"
#include "economy/stores/PellStoreMgr.h"
#include "popups/rewards/AchievementPopupUI.h"
#include "screens/Captions.h"
#include "ui/popup/PopupUIMgr.h"

namespace pell {

namespace Text {
constexpr TextId CallRegulars{5001};
constexpr TextId RegularsComing{5002};
}  // namespace Text

namespace Effect {
constexpr EffectId AutoDisplayIdle{101};
constexpr EffectId GemBuffIdle{102};
constexpr EffectId CallReady{104};
constexpr EffectId AutoDisplayRunning{108};
constexpr EffectId GemBuffRunning{109};
}  // namespace Effect

SideButtons::SideButtons(engine::Node& layout)
    : LayoutView(layout),
      autoDisplayGlow_(playEffect(Effect::AutoDisplayIdle, child("Node_spine_alba"))),
      gemBuffGlow_(playEffect(Effect::GemBuffIdle, child("Node_spine_pr"))) {
  // This effect isn't kept, since it is never switched to another: setCallReady shows or hides the
  // node it sits on. The two glows above are kept because they change between idle and running.
  playEffect(Effect::CallReady, child("Node_spine_call"));
  // Loads the first full countdown, so the regulars can't be called as soon as the screen opens.
  setCallReady(false);
  for (const Name badge : {"pop_achieve", "pop_achieve_ad", "pop_signin"})
    setNodeVisible(badge, false);
  onTap("icon_safe", &SideButtons::OnSafeButton);
  onTap("icon_signin", &SideButtons::OnSignInButton);
  onTap("Button_achieve", &SideButtons::OnAchievementButton);
  onTap("Button_achieve_ad", &SideButtons::OnAchievementADButton);
  onTap("Button_login", &SideButtons::OnGoogleButton);
  onTap("alba_button", &SideButtons::OnAutoDisplayButton);
  onTap("pr_button", &SideButtons::OnStoreBuffButton);
  onTap("Button_call", &SideButtons::OnCallGuestButton);
}

// The auto display and gem buff captions written here are the idle ones. While either runs, its
// time replaces the caption at the next call of showAutoDisplayTime or showGemBuffTime.
void SideButtons::showLabels() {
  setTexts({{"alba_txt", Text::AutoDisplay},
            {"pr_txt", Text::GemBuff},
            {"achieve_txt", Text::Achievements},
            {"achieve_ad_txt", Text::VideoAchievements},
            {"login_txt", Text::PlayGames},
            {"signin_txt", Text::SignIn}});
  showCallLabel();
}

void SideButtons::showBadges() {
  bool ordinaryReached = false;
  bool videoReached = false;
  for (const AchieveData* entry : AchievementMgr::getInstance().GetCurrentAchieveDataList()) {
    // One reached entry is enough to light the badge of its kind. An ordinary entry at 5 of 5
    // lights pop_achieve, while a video entry at 4 of 5 leaves pop_achieve_ad dark.
    if (entry->progress >= entry->info->value)
      (entry->info->isVideo() ? videoReached : ordinaryReached) = true;
  }
  setNodeVisible("pop_achieve", ordinaryReached);
  setNodeVisible("pop_achieve_ad", videoReached);
  setNodeVisible("pop_signin", !SigninMgr::getInstance().GetIsSigninToday());
  setNodeVisible("icon_signin", SigninMgr::getInstance().GetHaveSignin());
}

// With 3 of 10 in the safe the text reads "3/10" and the check mark shows; with none in it the
// mark is hidden.
void SideButtons::showSafe() {
  setText("call_txt_safe", fmt::format("{}/{}", wallet().safeBoxCount, wallet().safeBoxCapacity()));
  setNodeVisible("check", wallet().safeBoxCount != 0);
}

// The first regular's icon stands for the whole set. If the set is empty, the picture stays as it
// was.
void SideButtons::showRegularGuest() {
  const auto& regulars = PellGuestMgr::getInstance().activeSet;
  if (regulars.empty()) return;
  setSpriteFrameName("call_character1", smallIconOf(regulars.front()->info->iconName));
}

void SideButtons::update(float seconds) {
  // The order of the tests matters: while the call is ready, the ticker isn't advanced at all.
  if (callReady_ || !callTicker_.reaches(seconds)) return;
  // The label never shows zero. From 3, the ticks give 2, then 1, and the third makes the call
  // ready.
  if (callCountdown_ <= 1) return setCallReady(true);
  --callCountdown_;
  showCallLabel();
}

// The countdown is reloaded on both changes, though it is neither shown nor lowered while the call
// is ready. Both fields must be set before showCallLabel, which reads them.
void SideButtons::setCallReady(bool ready) {
  callReady_ = ready;
  callCountdown_ = GuestMgr::getInstance().regularGuestCoolTime;
  setNodeVisible("Node_spine_call", ready);
  showCallLabel();
}

void SideButtons::showCallLabel() {
  setText("call_txt1", callReady_ ? localized(Text::CallRegulars) : MakeTimeString(callCountdown_));
}

// Starting writes the remaining time at once, so wallet().autoDisplayLeft must be set beforehand.
// Stopping brings the caption back.
void SideButtons::showAutoDisplayRunning(bool running) {
  if (running) {
    showAutoDisplayTime();
  } else {
    setText("alba_txt", Text::AutoDisplay);
  }
  if (autoDisplayGlow_)
    autoDisplayGlow_->play(running ? Effect::AutoDisplayRunning : Effect::AutoDisplayIdle);
}

void SideButtons::showAutoDisplayTime() {
  setText("alba_txt", MakeTimeString(wallet().autoDisplayLeft));
}

// Starting changes the glow alone, and the caption stays until showGemBuffTime writes the time
// over it.
void SideButtons::showGemBuffRunning(bool running) {
  if (!running) setText("pr_txt", Text::GemBuff);
  if (gemBuffGlow_) gemBuffGlow_->play(running ? Effect::GemBuffRunning : Effect::GemBuffIdle);
}

void SideButtons::showGemBuffTime() {
  setText("pr_txt", MakeTimeString(PellStoreMgr::getInstance().gemBuff.secondsLeft));
}

void SideButtons::OnSafeButton() { showPopup(Popup::Safe); }

void SideButtons::OnSignInButton() { showPopup(Popup::Signin); }

void SideButtons::OnAchievementButton() { showPopup<AchievementPopupUI>(Popup::Achievement, 0); }

void SideButtons::OnAchievementADButton() { showPopup<AchievementPopupUI>(Popup::Achievement, 1); }

void SideButtons::OnGoogleButton() { showPopup(Popup::PlayService); }

// The offer opens only once the time has run out; a tap while auto display runs does nothing. The
// gem buff's button below follows the same rule.
void SideButtons::OnAutoDisplayButton() {
  if (wallet().autoDisplayLeft <= 0) showPopup(Popup::ADAutoDisplay);
}

void SideButtons::OnStoreBuffButton() {
  if (PellStoreMgr::getInstance().gemBuff.secondsLeft <= 0) showPopup(Popup::ADGemBuff);
}

void SideButtons::OnCallGuestButton() {
  if (!callReady_) return;
  // Ending the ready state first restarts the countdown and makes a further tap return at the
  // guard above.
  setCallReady(false);
  showPopup<NoticeUI>(Popup::GuestTimeStart, localized(Text::RegularsComing));
  for (const GuestData* guest : PellGuestMgr::getInstance().activeSet) {
    CCharMgr::getInstance().Create(guest->info->characterUID, CharType::RegularGuest, guest);
  }
  // Counts the call, not the guests: three regulars make three characters but still pass 1 here.
  AchievementMgr::getInstance().UpdateAchievement(Achievement::GuestCalled, 1);
}

}  // namespace pell
