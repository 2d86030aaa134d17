/*
 * Shows the safe's charges and the time to the next one, and turns a charge into gold. The wallet
 * holds the count; the popup reads it again on showing, on each tick while visible and after an
 * opening. Both buttons end in OnSafeOpen, which takes the charge, pays, saves and starts the
 * opening animation. playing_ tells the redraw which animation is running, so that the opening
 * isn't replaced by a resting loop.
 */
#include "popups/safe/SafePopupUI.h"

#include <fmt/core.h>

#include "core/text/LocalizeTextManager.h"
#include "core/util/Format.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/themes/PellDecoMgr.h"
#include "ui/popup/PopupUIMgr.h"

namespace pell {

namespace Text {
constexpr TextId OpenSafe{8000};
constexpr TextId ChargesLeft{8001};
constexpr TextId NextCharge{8002};
constexpr TextId AboutTheSafe{8003};
constexpr TextId GoldFound{8004};
constexpr TextId OpenDouble{8005};
}  // namespace Text

namespace Effect {
constexpr EffectId SafeEmpty{7100};
constexpr EffectId SafeCharged{7101};
constexpr EffectId SafeOpening{7102};
}  // namespace Effect

namespace {

bool hasCharge() { return wallet().safeBoxCount > 0; }

double goldPerCharge() {
  return PellDecoMgr::getInstance().GetGiftBoxRewardGoldByStage() * wallet().safeBoxGiveGoldRate;
}

}  // namespace

void SafePopupUI::InitUI() {
  loadDialog("GUI/MainUI/1_store_popup_safe_open.csb");
  onTap("Button_open", &SafePopupUI::OnOpenButton);
  onTap("Button_open_double", &SafePopupUI::OnOpenDoubleButton);
  // playing_ isn't set here, so the first UpdateTime picks the loop that suits the charge count.
  safe_ = playEffect(Effect::SafeEmpty, child("Node_spine_safe"));
  startUpdates();
}

void SafePopupUI::update(float seconds) {
  if (visible() && ticker_.reaches(seconds)) UpdateTime();
}

void SafePopupUI::onShow() {
  setTexts({{"tap_name", Text::OpenSafe},
            {"Button_open_txt", Text::OpenSafe},
            {"notice", Text::AboutTheSafe},
            {"Button_open_double_txt", Text::OpenDouble}});
  setText("safe_level", fmt::format("Lv.{}", wallet().rebirthLevel));
  setText("rebirth_num", money2String(goldPerCharge()));
  UpdateTime();
}

void SafePopupUI::UpdateTime() {
  const MyStorePlayMainMgr& my = wallet();
  setText("time_txt",
          fmt::format("{} : {}", localized(Text::NextCharge), MakeTimeString(my.safeBoxLeft)));
  setText("Button_tap_txt", fmt::format("{}/{}{}", my.safeBoxCount, my.safeBoxCapacity(),
                                        localized(Text::ChargesLeft)));
  setProgress("charges_bar", my.safeBoxCount, my.safeBoxCapacity());
  for (const Name button : {"Button_open", "Button_open_double"})
    setWidgetEnabled(button, hasCharge());
  if (playing_ != Effect::SafeOpening) showSafeAtRest(hasCharge());
}

// A loop that is already running is left alone, or it would jump every second.
void SafePopupUI::showSafeAtRest(bool charged) {
  const EffectId loop = charged ? Effect::SafeCharged : Effect::SafeEmpty;
  if (!safe_ || playing_ == loop) return;
  playing_ = loop;
  safe_->play(loop);
}

// The charge that a watched video is about to open is not up for taking.
void SafePopupUI::OnOpenButton() {
  if (!grantPending()) OnSafeOpen(1);
}

void SafePopupUI::OnOpenDoubleButton() {
  if (hasCharge()) offerVideo([this] { OnSafeOpen(2); });
}

void SafePopupUI::OnSafeOpen(int multiplier) {
  // Checked again for the double opening, since the count may have changed while the video ran.
  if (!hasCharge()) return;
  // With 500 gold for the stage and a rate of 3, a charge gives 1500, or 3000 when doubled.
  const double gold = goldPerCharge() * multiplier;
  --wallet().safeBoxCount;
  wallet().gold += gold;
  UpdateTime();
  showPopup<NoticeUI>(Popup::SafeOpen, money2String(gold) + localized(Text::GoldFound));
  // Saved only after both the charge and the gold have changed, so neither is stored without the
  // other.
  wallet().SaveMyInfo();
  wallet().screen().UpdateSafe();
  swingOpen();
}

void SafePopupUI::swingOpen() {
  if (!safe_) return;
  playing_ = Effect::SafeOpening;
  safe_->playAndKeep(playing_);
  safe_->SetAnimationEndCallBack(whileAlive([this] {
    safe_->SetCancelAnimationEndCallBack();
    // Cleared before the redraw; otherwise UpdateTime would still take the safe to be opening and
    // start no resting loop.
    playing_ = {};
    UpdateTime();
  }));
}

}  // namespace pell
