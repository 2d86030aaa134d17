// The general question dialog. Show it, set its texts, then its handlers; a handler stays until it
// is replaced. The back key answers nothing.
#pragma once

#include "ui/popup/PopupUI.h"

namespace pell {

class MsgPopupUI : public QuestionUI {
 public:
  void InitUI() override;
  void SetMsg(std::string message, std::string okText, std::string cancelText) override;
  void SetOkCallBack(std::function<void()> handler) override { onOk_ = std::move(handler); }
  void SetCancelCallBack(std::function<void()> handler) override { onCancel_ = std::move(handler); }
  // Also shows the close button, until the dialog is next shown.
  void SetCloseCallBack(std::function<void()> handler);

 private:
  void onShow() override;
  // The handler is a copy, since it may well ask the next question.
  void answer(std::function<void()> handler);

  std::function<void()> onOk_, onCancel_, onClose_;
};

}  // namespace pell
