/*
 * Holds a rebirth deal from the moment it is shown until it is carried out. Showing fills in the
 * texts, locks the exit button, covers the screen with the loading popup and schedules the
 * rebirth. Once that is done the loading popup goes, and the button is unlocked a second later.
 * Closing reports the new level to the leaderboard and brings the music back.
 */
#include "popups/rebirth/RebirthResultUI.h"

#include <fmt/core.h>

#include "core/sound/SoundMgr.h"
#include "core/text/LocalizeTextManager.h"
#include "core/util/Format.h"
#include "economy/MyStorePlayMainMgr.h"
#include "platform/JavaBridge.h"
#include "screens/play/CFramePlay.h"
#include "ui/effect/CNSpineEffect.h"
#include "ui/popup/PopupUIMgr.h"

namespace pell {

namespace Text {
constexpr TextId Reborn{7100};
constexpr TextId FreshStart{7101};
constexpr TextId OpenAgain{7102};
constexpr TextId BeforeNewLevel{7103};
constexpr TextId AfterNewLevel{7104};
}  // namespace Text

namespace Effect {
constexpr EffectId RebirthHalo{7000};
}

void RebirthResultUI::InitUI() {
  loadLayout("GUI/MainUI/1_store_popup_rebirth_ani.csb", Dim::Standard);
  playEffect(Effect::RebirthHalo, child("Node_spine_effect"));
  addBtnClickFunc("Button_out", [this](engine::Widget&) { OnCloseButton(); });
}

void RebirthResultUI::SetEnableUI(bool show, double stones, int price) {
  // A second showing during a pending grant would replace deal_ before OnRebirth() has used it.
  if (show && grantPending()) return;
  // Hiding passes the default zeros, which must not overwrite the deal.
  if (show) deal_ = {stones, price};
  PopupUI::SetEnableUI(show);
}

void RebirthResultUI::onShow() {
  setTexts({{"Text_title", Text::Reborn},
            {"Text_sub", Text::FreshStart},
            {"Text_sub_0", Text::OpenAgain},
            {"rebirth_txt", Text::RebirthStones}});
  setText("rebirth_num", money2String(deal_.stones));
  // The rebirth is still to come, so the wallet holds the old level: at level 4 the text names
  // Lv.5.
  setText("rebirth_txt_0", fmt::format("{} Lv.{}{}", localized(Text::BeforeNewLevel),
                                       wallet().rebirthLevel + 1, localized(Text::AfterNewLevel)));
  // Leaving now would report the old level, so the button waits for OnRebirthEnd().
  setWidgetEnabled("Button_out", false);
  showPopup(Popup::Loading);
  grantSoon([this] { OnRebirth(); });
}

void RebirthResultUI::OnRebirth() {
  constexpr float CloseDelay = 1;
  beReborn(deal_);
  playFrame().SetRebirth();
  hidePopup(Popup::Loading);
  playSound(Sound::Rebirth);
  after(CloseDelay, [this] { OnRebirthEnd(); });
}

void RebirthResultUI::OnCloseButton() {
  // Locked first, so that a second tap can't report the level again.
  setWidgetEnabled("Button_out", false);
  JavaBridge::getInstance().CallStaticJavaFuncN("UpdateLeaderboard", wallet().rebirthLevel);
  SetEnableUI(false);
  SoundMgr::getInstance().PlayBgm(Sound::Music);
}

}  // namespace pell
