// A gift guest's present, offered two ways: plain, or bigger after a video. The special box is paid
// for instead, with gems or with cash. However the buttons are tapped, one offer gives one gift.
#pragma once

#include "characters/balloons/GiftChoiceUI.h"
#include "economy/rewards/RewardMgr.h"

namespace pell {

class RewardBoxSelectPopupUI : public GiftChoiceUI {
 public:
  using GiftChoiceUI::SetEnableUI;

  void InitUI() override;
  void SetEnableUI(bool show, GiftKind kind, bool special) override;

  void OnNormalOpenButton();
  void OnPrimiumOpenButton();
  void OnGetEffectEnd() {}

 private:
  enum class Opening { Normal, Premium };

  void fill(engine::Node& page);
  void OnAdCompleted();
  void grant(Opening opening);

  GiftKind kind_ = GiftKind::Gold;
  bool onOffer_ = false;
};

}  // namespace pell
