/*
 * Shows one of four illustrations with its texts on one of two sheets, whose buttons share a
 * handler.
 */
#include "popups/system/MsgPopupHelpUI.h"

#include <array>

namespace pell {

void MsgPopupHelpUI::InitUI() {
  loadLayout("GUI/MainUI/main_popup_help.csb", Dim::Standard);
  onTap("Button_yes", &MsgPopupHelpUI::OnOkButton);
  onTap("Button_yes2", &MsgPopupHelpUI::OnOkButton);
}

void MsgPopupHelpUI::SetMsg(int style, std::string text, std::string title,
                            std::string buttonText) {
  constexpr std::array Illustrations{"Image_txt", "Image_txt2", "Image_txt3", "Image_txt4"};
  // Styles count from 1; a 0 or a 5 leaves the popup as it was.
  if (style < 1 || style > std::ssize(Illustrations)) return;
  for (int number = 1; const char* illustration : Illustrations)
    setNodeVisible(illustration, number++ == style);

  // Gold has a sheet of its own; the others share the second.
  const bool firstSheet = style == 1;
  // Completes the node names: style 3 writes to txt2, tap_name2 and txt_yes2.
  const std::string sheet = firstSheet ? "" : "2";
  setNodeVisible("bg", firstSheet);
  setNodeVisible("bg2", !firstSheet);
  setText("txt" + sheet, std::move(text));
  setText("tap_name" + sheet, std::move(title));
  setText("txt_yes" + sheet, std::move(buttonText));
}

void MsgPopupHelpUI::OnOkButton() {
  // Hidden first, so that a handler which shows this popup again isn't undone.
  SetEnableUI(false);
  if (onOk_) onOk_();
}

}  // namespace pell
