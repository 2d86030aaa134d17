// Shows the about text of the publisher's remote configuration, and returns to the options.
#pragma once

#include "ui/popup/PopupUI.h"

namespace pell {

class AboutPopupUI : public DialogUI {
 public:
  void InitUI() override { loadDialog("GUI/MainUI/1_store_popup_setting_about.csb"); }
  void OnCloseButton() override { leaveFor(Popup::Option); }
  static std::string replaceString(std::string text, std::string_view from, std::string_view to);

 private:
  void onShow() override;
};

}  // namespace pell
