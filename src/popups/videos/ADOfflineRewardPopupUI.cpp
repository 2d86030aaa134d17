/*
 * Pays out the gems held in offlineGem, once for a plain tap or twice for a watched video. Both
 * ways end in collect, which empties that store and hides the popup.
 */
#include "popups/videos/ADOfflineRewardPopupUI.h"

#include <utility>

#include "core/util/Format.h"
#include "economy/MyStorePlayMainMgr.h"

namespace pell {

namespace Text {
constexpr TextId WelcomeBack{10015};
constexpr TextId EarnedWhileAway{10016};
constexpr TextId CollectOnce{10017};
constexpr TextId CollectDouble{10018};
}  // namespace Text

void ADOfflineRewardPopupUI::InitUI() {
  loadLayout("GUI/MainUI/1_store_popup_offline_reward.csb", Dim::Standard);
  onTap("Button_get", &ADOfflineRewardPopupUI::OnGetButton);
  onTap("Button_doubleget", &ADOfflineRewardPopupUI::OnDoubleGetButton);
}

void ADOfflineRewardPopupUI::onShow() {
  setTexts({{"txtTitle", Text::WelcomeBack},
            {"txtMsg", Text::EarnedWhileAway},
            {"txt_get", Text::CollectOnce},
            {"txt_doubleget", Text::CollectDouble}});
  setText("txtNum", money2String(wallet().offlineGem));
}

void ADOfflineRewardPopupUI::OnGetButton() {
  grantSoon([this] { collect(1); });
}

void ADOfflineRewardPopupUI::OnDoubleGetButton() {
  // While a grant is under way no video may begin, so the two buttons can't both be at work.
  if (grantPending()) return;
  const bool began = offerVideo([this] {
    wallet().SendVideoComplete(Video::Offline);
    collect(2);
  });
  if (began) {
    wallet().SendVideoBegin(Video::Offline);
  } else {
    layout().play();  // says that there is no video
  }
}

void ADOfflineRewardPopupUI::collect(int times) {
  // Reads and clears the store in one step, so a second call adds nothing. With 30 gems waiting,
  // the double reward adds 60 and leaves 0.
  wallet().gem += std::exchange(wallet().offlineGem, 0) * times;
  wallet().UpdateMyInfo(0);
  SetEnableUI(false);
}

}  // namespace pell
