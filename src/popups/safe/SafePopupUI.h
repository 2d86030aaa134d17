// The safe, which gains a charge every so often. Each charge opens it once for gold, or for twice
// the gold after a video.
#pragma once

#include "economy/Ticker.h"
#include "ui/effect/CNSpineEffect.h"
#include "ui/popup/PopupUI.h"

namespace pell {

class SafePopupUI : public DialogUI {
 public:
  void InitUI() override;
  void update(float seconds) override;

 private:
  void onShow() override;
  void UpdateTime();
  void showSafeAtRest(bool charged);

  void OnOpenButton();
  void OnOpenDoubleButton();
  void OnSafeOpen(int multiplier);
  void swingOpen();

  CNSpineEffect::Ptr safe_;
  EffectId playing_{};
  Ticker ticker_;
};

}  // namespace pell
