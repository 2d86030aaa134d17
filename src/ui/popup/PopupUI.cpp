/*
 * Ties hiding a popup to the registry's current one, and loads the layouts of dialogs and notices.
 */
#include "ui/popup/PopupUI.h"

#include "ui/popup/PopupUIMgr.h"

namespace pell {

void PopupUI::onHide() { PopupUIMgr::getInstance().clearCurrent(); }

void PopupUI::leaveFor(Popup next) {
  // Hiding clears the current popup, so it comes first; the other way round, the new popup would
  // lose that place.
  SetEnableUI(false);
  showPopup(next);
}

void DialogUI::loadDialog(std::string_view file, std::string_view closeButton) {
  loadLayout(file, Dim::Standard);
  onTap(closeButton, &DialogUI::OnCloseButton);
}

void NoticeUI::SetEnableUI(bool show, std::string text) {
  PopupUI::SetEnableUI(show);
  if (!show) return;
  setText("txt", std::move(text));
  layout().play();
}

void NoticeUI::loadNotice(std::string_view file) {
  loadLayout(file).onLastFrame(whileAlive([this] { OnEnd(); }));
}

}  // namespace pell
