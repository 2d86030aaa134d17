// The popups that have no buttons.
#pragma once

#include "ui/popup/PopupUI.h"

namespace pell {

// The all-purpose short message.
class InstantMsgPopupUI : public NoticeUI {
 public:
  void InitUI() override { loadNotice("GUI/MainUI/1_store_popup_notice.csb"); }
};

// Tells that the regulars have been called.
class GuestTimeStartPopupUI : public NoticeUI {
 public:
  void InitUI() override { loadNotice("GUI/Guest/6_guest_popup_notice.csb"); }
};

// Keeps touches away while the stores are reset.
class LoadingPopupUI : public PopupUI {
 public:
  void InitUI() override { loadLayout("GUI/MainUI/main_loading.csb", Dim::Standard); }
};

}  // namespace pell
