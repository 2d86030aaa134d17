// The farewell to a finished theme, with a photo of its store. It leads through the clouds to the
// next theme, whatever the player does.
#pragma once

#include "ui/popup/PopupUI.h"

namespace pell {

class ThemaChangePopupUI : public PopupUI {
 public:
  void InitUI() override;

 private:
  void onShow() override;
  void OnLoadCloudEffect();
  void OnEndCloudEffect();
  void OnChangeThema();
};

}  // namespace pell
