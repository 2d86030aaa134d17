// The bases of the registry's popups.
#pragma once

#include "ui/base/CGameUI.h"
#include "ui/popup/Popup.h"

namespace pell {

// Hiding a popup leaves the registry without a current one.
class PopupUI : public CGameUI {
 protected:
  void onHide() override;
  // Hides this popup and shows another.
  void leaveFor(Popup next);
};

// A popup that the player closes, with its close button or with the back key.
class DialogUI : public PopupUI {
 public:
  void OnAndroidBackKey() override { OnCloseButton(); }
  virtual void OnCloseButton() { SetEnableUI(false); }

 protected:
  // Loads the layout over the standard dimmer and binds its close button.
  void loadDialog(std::string_view file, std::string_view closeButton = "btn_out");
};

// A line of text that plays its layout's timeline once and goes away by itself.
class NoticeUI : public PopupUI {
 public:
  void SetEnableUI(bool show, std::string text = {});
  virtual void OnEnd() { SetEnableUI(false); }

 protected:
  void loadNotice(std::string_view file);
};

// What the registry needs of the popup in which it asks whether to quit.
class QuestionUI : public DialogUI {
 public:
  virtual void SetMsg(std::string message, std::string okText, std::string cancelText) = 0;
  virtual void SetOkCallBack(std::function<void()> handler) = 0;
  virtual void SetCancelCallBack(std::function<void()> handler) = 0;
};

}  // namespace pell
