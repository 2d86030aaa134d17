// The play screen's intro, the hands that guide a new player, and the tabs that open as they learn.
#include <utility>

#include "popups/system/IntroPopupUI.h"
#include "screens/decorate/PellDecoUI.h"
#include "screens/play/GuideKeys.h"
#include "screens/play/Hud.h"
#include "screens/products/PellProductUI.h"
#include "screens/stores/PellStoreUI.h"
#include "ui/popup/PopupUIMgr.h"

namespace pell {
using engine::preferences;

namespace {

constexpr std::string_view ProductsUnlocked = "Tutorial1Clear";
constexpr std::string_view AllUnlocked = "Tutorial2Clear";
// Long enough that the tap which brought a guide up doesn't dismiss it too.
constexpr float ArmDelay = 0.05f;
constexpr float ArmDelayAfterIntro = 0.1f;

}  // namespace

void CFramePlay::unlockEarnedTabs() {
  hud_->tabs.unlock(Tab::Decorate);
  if (preferences().integer(ProductsUnlocked) == 1) hud_->tabs.unlock(Tab::Products);
  if (preferences().integer(AllUnlocked) == 1) hud_->tabs.unlockAll();
}

void CFramePlay::startIntro() {
  showPopup<IntroPopupUI>(Popup::Intro)->SetEndCallBack([this] { OnIntroEnd(); });
  PopupUIMgr::getInstance().clearCurrent();
}

void CFramePlay::OnIntroEnd() {
  if (takeGuide(Guide::AfterIntro)) {
    decoUI_->ShowGuideUI();
    armGuides(ArmDelayAfterIntro);
  }
  introEnded_ = true;
  OnThemaComplete();  // the game may have been closed between the last quest and the change
}

void CFramePlay::ShowDecoGuide() {
  decoUI_->ShowGuideUI();
  armGuides(ArmDelay);
}

void CFramePlay::ShowProductDisplayGuide() {
  productUI_->ShowDisplayGuideUI();
  armGuides(ArmDelay);
  preferences().setInteger(ProductsUnlocked, 1);
  unlockEarnedTabs();
}

void CFramePlay::ShowProductLevelupGuide() {
  productUI_->ShowLevelUpGuideUI();
  armGuides(ArmDelay);
}

void CFramePlay::ShowStoreLevelUpGuide() {
  storeUI_->ShowGuideUI();
  armGuides(ArmDelay);
  preferences().setInteger(AllUnlocked, 1);
  unlockEarnedTabs();
}

void CFramePlay::ShowMainGuide(GuideHand hand) {
  armGuides(ArmDelay);
  hands_[static_cast<std::size_t>(hand)]->setVisible(true);
}

void CFramePlay::armGuides(float delay) {
  after(delay, [this] { EnableGuideUIFlag(); });
}

void CFramePlay::OnForegroundButton() {
  if (!std::exchange(guidesArmed_, false)) return;
  productUI_->DisableGuideUI();
  storeUI_->DisableGuideUI();
  decoUI_->DisableGuideUI();
  for (const auto& hand : hands_) hand->setVisible(false);
}

}  // namespace pell
