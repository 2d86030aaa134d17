/*
 * Offers a video for the reward held in offer_, and starts the stores' buff when it has been
 * watched.
 */
#include "popups/videos/ADPlayPopupUI.h"

#include "economy/MyStorePlayMainMgr.h"
#include "economy/stores/PellStoreMgr.h"
#include "screens/Captions.h"

namespace pell {

namespace Text {
constexpr TextId DoubleStoreIncome{10005};
}

void ADPlayPopupUI::InitUI() {
  loadDialog("GUI/MainUI/1_store_popup_auto_ad.csb", "Button_no");
  onTap("Button_yes", &ADPlayPopupUI::OnPlayButton);
}

void ADPlayPopupUI::SetEnableUI(bool show, Offer offer) {
  // Stored before the popup is shown, because onShow chooses its text by it.
  offer_ = offer;
  DialogUI::SetEnableUI(show);
}

void ADPlayPopupUI::onShow() {
  setTexts({{"txt_cancel", Text::No}, {"txt_ad", Text::WatchVideo}});
  if (offer_ == Offer::StoreIncome) setText("txt", Text::DoubleStoreIncome);
}

void ADPlayPopupUI::onHide() {
  offer_ = Offer::None;
  DialogUI::onHide();
}

void ADPlayPopupUI::OnPlayButton() {
  if (offer_ == Offer::StoreIncome) offerVideo([this] { OnAdCompletedDelayTime(); });
}

void ADPlayPopupUI::OnAdCompletedDelayTime() {
  wallet().StartStoreBuff();
  // Calls the base class, since this class's own OnCloseButton would count as declining the offer.
  DialogUI::OnCloseButton();
}

void ADPlayPopupUI::OnCloseButton() {
  // Has to come before the close, as hiding resets offer_ to None.
  if (offer_ == Offer::StoreIncome) PellStoreMgr::getInstance().DeclineStoreAD();
  DialogUI::OnCloseButton();
}

}  // namespace pell
