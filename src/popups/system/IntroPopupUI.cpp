#include "popups/system/IntroPopupUI.h"

namespace pell {

void IntroPopupUI::InitUI() {
  loadLayout("GUI/MainUI/main_intro_toon.csb", Dim::Opaque).onLastFrame([this] { OnEnd(); });
  addBtnClickFunc("Button_out", [this](engine::Widget&) { OnEnd(); });
}

void IntroPopupUI::OnEnd() {
  layout().pause();
  SetEnableUI(false);  // first, so that a popup which the handler opens stays the current one
  if (onEnd_) onEnd_();
}

}  // namespace pell
