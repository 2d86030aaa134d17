// The gold that came out of the safe. It lingers a moment after its animation.
#pragma once

#include "ui/popup/PopupUI.h"

namespace pell {

class SafeOpenUI : public NoticeUI {
 public:
  void InitUI() override { loadNotice("GUI/MainUI/1_store_popup_safe.csb"); }
  void OnEnd() override {
    after(Linger, [this] { OnCloseUI(); });
  }

 private:
  static constexpr float Linger = 1.5f;

  // The end of the last opening must not cut the next one short.
  void onShow() override { stopTimers(); }
  void OnCloseUI() { SetEnableUI(false); }
};

}  // namespace pell
