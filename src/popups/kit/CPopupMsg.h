// The code-built message box, the question before quitting, and the wait that follows it.
#pragma once

#include "popups/kit/CPopup.h"

namespace pell {

class CPopupMsg : public CPopup {
 public:
  void initBG(MsgButtons buttons);
  // A title or content that is no key of a text is shown as it stands.
  void initWithMsg(const std::string& titleKey, const std::string& contentKey, MsgButtons buttons);

  void SetButtons(MsgButtons buttons);
  void SetTarget(KitPopupLists::Answer target) { onAnswer_ = std::move(target); }
  virtual void ClickButton(engine::MenuItem& button);

  void addMidLabel(std::string_view layoutName, const std::string& text);
  void addMidScale9Sprite() {}
  void ChangeContentFont(std::string_view font);
  void SetImage(std::string_view layoutName, std::string_view frame);
  void SetContentString(std::string text);

 private:
  KitPopupLists::Answer onAnswer_;
  std::vector<CButton::Ptr> buttons_;
  std::shared_ptr<engine::Label> contentLabel_;
};

// Either answer only closes it: quitting is the play screen's business.
class CPopupEndGame : public CPopupMsg {
 public:
  CPopupEndGame() { initWithMsg("NOTICE", "DO_YOU_WANT_END_GAME", MsgButtons::YesNo); }

  Role role() const override { return Role::EndGame; }
  void ClickButton(engine::MenuItem&) override { Close(); }
};

class CPopupEndGameSync : public CPopup {
 public:
  CPopupEndGameSync();

  Role role() const override { return Role::EndGameSync; }
  void onBtnCancel() { EndGame(); }
  void EndGame();
  bool ended() const { return ended_; }

 private:
  bool ended_ = false;
};

}  // namespace pell
