/*
 * Fills the popup from the wallet and the theme manager at each showing, and turns the three
 * buttons into one deal of stones and price. Every way passes mayRebirth() first and ends in
 * beginRebirth(), which closes this popup and hands the deal to the result popup. Neither the
 * stones nor the price is booked here. The way by video asks mayRebirth() twice, before the video
 * and after it.
 */
#include "popups/rebirth/RebirthPopupUI.h"

#include <fmt/core.h>

#include "core/sound/SoundMgr.h"
#include "core/text/LocalizeTextManager.h"
#include "core/util/Format.h"
#include "core/util/Strings.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/rewards/AchievementMgr.h"
#include "economy/themes/PellDecoMgr.h"
#include "platform/ZQMgr.h"
#include "popups/rebirth/RebirthResultUI.h"
#include "ui/popup/PopupUIMgr.h"

namespace pell {

namespace Text {
constexpr TextId RebirthTitle{7000};
constexpr TextId WhatIsReset{7001};
constexpr TextId WhatIsKept{7002};
constexpr TextId SpecialRebirth{7004};
constexpr TextId TwiceTheStones{7005};
constexpr TextId BeReborn{7006};
constexpr TextId QuestsNeeded{7007};
constexpr TextId BonusNow{7008};
constexpr TextId BonusGain{7009};
}  // namespace Text

namespace {

constexpr int Single = 1, Double = 2;
// Used for the text alone. The bonus in force comes from rebirthBonusPercent() in the wallet, so a
// change here doesn't change what the player gets.
constexpr int BonusPercentPerLevel = 5;

// Asked again when the deal is made, so the stones granted are those on offer at the tap or at the
// video's end, not those drawn when the popup opened.
double stonesOnOffer() { return PellDecoMgr::getInstance().GetGiveRebirthEnchantByStage(); }

bool canAffordSpecial() { return wallet().cash >= wallet().specialRebirthPrice; }

std::string conditionText() {
  return std::to_string(wallet().GetRebirthConditionStage()) + localized(Text::QuestsNeeded);
}

}  // namespace

void RebirthPopupUI::InitUI() {
  loadDialog("GUI/MainUI/1_store_popup_rebirth.csb");
  onTap("Button_rebirth", &RebirthPopupUI::OnRebirthButton);
  onTap("Button_s", &RebirthPopupUI::OnSpecialRebirthButton);
  onTap("Button_double", &RebirthPopupUI::OnDoubleButton);
  onTap("Button_setting", &RebirthPopupUI::OnOptionButton);
  addBtnClickFunc("pop", [this](engine::Widget&) { OnPopButton(); });
}

void RebirthPopupUI::onShow() {
  setTexts({{"tap_name", Text::RebirthTitle},
            {"tap_name_0", Text::WhatIsReset},
            {"tap_name_0_0", Text::WhatIsKept},
            {"rebirth_txt", Text::RebirthStones},
            {"Button_rebirth_txt", Text::BeReborn},
            {"s_txt", Text::SpecialRebirth},
            {"s_txt2", Text::TwiceTheStones},
            {"double_txt_up", Text::SpecialRebirth},
            {"double_txt_down", Text::TwiceTheStones}});
  setText("title_level", fmt::format("LEVEL {}", wallet().rebirthLevel));
  setText("rebirth_num", money2String(stonesOnOffer()));
  setText("s_num", std::to_string(wallet().specialRebirthPrice));
  setText("text_reward",
          fillPlaceholders(localized(Text::BonusNow), {wallet().rebirthBonusPercent()}));
  setText("text_addreward", fillPlaceholders(localized(Text::BonusGain), {BonusPercentPerLevel}));
  setWidgetEnabled("Button_s", canAffordSpecial());
  showCondition();
}

void RebirthPopupUI::onHide() {
  // Taps must be made within one showing to add up.
  popTaps_ = 0;
  DialogUI::onHide();
}

void RebirthPopupUI::showCondition() {
  const unsigned needed = wallet().GetRebirthConditionStage();
  // The quest before the next one is the last cleared. With 10 needed, a next UID of 8 shows 7/10,
  // and a next UID of 15 is capped at 10/10 so that the bar doesn't overrun.
  const unsigned cleared = std::min(PellDecoMgr::getInstance().nextQuestUID() - 1, needed);
  setText("rebirth_txt_0", conditionText());
  setText("condition_num", fmt::format("{}/{}", cleared, needed));
  setProgress("condition_bar", cleared, needed);
}

void RebirthPopupUI::OnRebirthButton() {
  if (mayRebirth()) beginRebirth(Single);
}

void RebirthPopupUI::OnSpecialRebirthButton() {
  // The cash is compared again here, because the button was enabled by the balance at the time of
  // onShow().
  if (mayRebirth() && canAffordSpecial()) beginRebirth(Double, wallet().specialRebirthPrice);
}

void RebirthPopupUI::OnDoubleButton() {
  // The condition comes first, so that nobody watches a video for a rebirth that would be refused.
  // The beginning is reported only if the offer is accepted.
  if (mayRebirth() && offerVideo([this] { OnAdCompletedDelayTime(); }))
    wallet().SendVideoBegin(Video::Rebirth);
}

void RebirthPopupUI::OnAdCompletedDelayTime() {
  AchievementMgr::getInstance().UpdateAchievement(Achievement::RebirthVideo, 1);
  wallet().SendVideoComplete(Video::Rebirth);
  // The achievement and the report stand for the watched video, whatever follows. The rebirth
  // needs a fresh check, since the state may have changed during the video. Its price stays 0.
  if (mayRebirth()) beginRebirth(Double);
}

// The testers' way to cash.
void RebirthPopupUI::OnPopButton() {
  constexpr int TapsNeeded = 10;
  constexpr int Cash = 10'000;
  // The count must be exactly 10: the tenth tap pays, and an eleventh doesn't until the popup has
  // been hidden and the count starts anew.
  if (++popTaps_ != TapsNeeded || !ZQMgr::getInstance().isDebug()) return;
  wallet().addCash(Cash);
  wallet().UpdateMyInfo(0);
}

bool RebirthPopupUI::mayRebirth() {
  // While a grant is pending the refusal is silent, since the quest condition is not what is
  // lacking.
  if (grantPending()) return false;
  if (wallet().canRebirth()) return true;
  showShortMessage(conditionText());
  return false;
}

void RebirthPopupUI::beginRebirth(int multiplier, int price) {
  SetEnableUI(false);
  // The stones are worked out before the reset, which the result popup carries out later: 30 on
  // offer and a multiplier of 2 make a deal of 60. The music stopped below starts again when that
  // popup is closed.
  showPopup<RebirthResultUI>(Popup::RebirthResult, multiplier * stonesOnOffer(), price);
  SoundMgr::getInstance().StopBgm();
}

}  // namespace pell
