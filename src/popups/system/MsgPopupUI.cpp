/*
 * Asks a question with up to three buttons, each of which hides the dialog and then runs its
 * stored handler.
 */
#include "popups/system/MsgPopupUI.h"

namespace pell {

namespace Text {
constexpr TextId Notice{30};
}

void MsgPopupUI::InitUI() {
  loadLayout("GUI/MainUI/main_popup.csb", Dim::Standard);
  onTap("Button_yes", [this] { answer(onOk_); });
  onTap("Button_no", [this] { answer(onCancel_); });
  onTap("Button_close", [this] { answer(onClose_); });
}

void MsgPopupUI::onShow() {
  // Each showing takes this button away again, so SetCloseCallBack has to be called after the
  // dialog is shown.
  setNodeVisible("Button_close", false);
  setText("tap_name", Text::Notice);
}

void MsgPopupUI::SetMsg(std::string message, std::string okText, std::string cancelText) {
  setText("txt", std::move(message));
  setText("txt_yes", std::move(okText));
  setText("txt_no", std::move(cancelText));
}

void MsgPopupUI::SetCloseCallBack(std::function<void()> handler) {
  onClose_ = std::move(handler);
  setNodeVisible("Button_close", true);
}

void MsgPopupUI::answer(std::function<void()> handler) {
  // Comes first, or it would hide a question that the handler has just asked.
  SetEnableUI(false);
  if (handler) handler();
}

}  // namespace pell
