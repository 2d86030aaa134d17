// The cartoon that plays at every start.
#pragma once

#include "ui/popup/PopupUI.h"

namespace pell {

class IntroPopupUI : public PopupUI {
 public:
  void InitUI() override;
  // Runs once a showing, whether the cartoon ends or is skipped.
  void SetEndCallBack(std::function<void()> handler) { onEnd_ = std::move(handler); }
  void OnEnd();

 private:
  void onShow() override { layout().play(); }

  std::function<void()> onEnd_;
};

}  // namespace pell
