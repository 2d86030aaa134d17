// Offers the video that doubles the stores' income for a while.
#pragma once

#include "ui/popup/PopupUI.h"

namespace pell {

class ADPlayPopupUI : public DialogUI {
 public:
  enum class Offer { None = -1, StoreIncome = 1 };

  void InitUI() override;
  void SetEnableUI(bool show, Offer offer);
  // Declining brings the offer round again; backing out doesn't.
  void OnCloseButton() override;
  void OnAndroidBackKey() override { DialogUI::OnCloseButton(); }

 private:
  void onShow() override;
  void onHide() override;
  void OnPlayButton();
  void OnAdCompletedDelayTime();

  Offer offer_ = Offer::None;
};

}  // namespace pell
