// The banner that opens a theme. At its end the publisher's counters may ask for a store review.
#pragma once

#include "ui/popup/PopupUI.h"

namespace pell {

class ThemaStartPopupUI : public PopupUI {
 public:
  void InitUI() override;

 private:
  void onShow() override;
  void OnEnd();
  void askForReview();
  void offerCashForReview();
  void OnReviewOk();
  void OnReviewOk2();
  void OnCancel() {}
  void OnReviewCompleted();
  void OnReviewCompleted2();

  bool cashPromised_ = false;  // so that a repeated completion pays nothing
};

}  // namespace pell
