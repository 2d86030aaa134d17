/*
 * Builds the message box and the waiting box from CPopup's parts. A set of buttons is turned into
 * pictures and answer names; a press passes the name to the target set by SetTarget and then
 * closes the box. The box's own close button goes through onClose instead and gives no answer.
 */
#include "popups/kit/CPopupMsg.h"

#include <fmt/core.h>

#include <utility>

#include "core/CGameShare.h"
#include "core/text/CStringUtil.h"
#include "ui/kit/CSprite.h"

namespace pell {

using namespace engine;

namespace {

constexpr Size BoxSize{300, 202};
constexpr float TitleDrop = 23;
constexpr float ButtonDrop = 62;  // below the box's centre
constexpr float ButtonSpacing = 132;

struct Choice {
  std::string_view picture;
  std::string_view name;
};

// Listed from left to right. The name, not the picture, is what the answer receives: the cancel
// picture reports CANCEL beside OK but NO beside the order button.
std::vector<Choice> choicesOf(MsgButtons buttons) {
  constexpr Choice Ok{"ok", "OK"}, Cancel{"cancel", "CANCEL"}, Yes{"yes", "YES"}, No{"no", "NO"};
  switch (buttons) {
    case MsgButtons::Ok:
    case MsgButtons::HiddenOk:
    case MsgButtons::Confirm:
      return {Ok};
    case MsgButtons::Exit:
      return {Choice{"exit", "EXIT"}};
    case MsgButtons::OkCancel:
      return {Ok, Cancel};
    case MsgButtons::YesNo:
      return {Yes, No};
    case MsgButtons::OrderCancel:
      return {Choice{"order", "YES"}, Choice{"cancel", "NO"}};
    case MsgButtons::ExpandNo:
      return {Choice{"expand", "EXPAND"}, No};
    case MsgButtons::CancelOk:
      return {Cancel, Ok};
    case MsgButtons::NoYes:
      return {No, Yes};
    case MsgButtons::AcceptReject:
      return {Choice{"accept", "YES"}, Choice{"reject", "NO"}};
  }
  return {};
}

CStringUtil::LabelPtr centredText(std::string_view layoutName, std::string text) {
  auto label = CStringUtil::getInstance().CreateUI(layoutName, std::move(text));
  label->setAlignment(Align::Middle, Align::Middle);
  return label;
}

}  // namespace

void CPopupMsg::initBG(MsgButtons buttons) {
  InitWithSize(BoxSize.width, BoxSize.height, false);
  SetButtons(buttons);
  Open();
}

void CPopupMsg::initWithMsg(const std::string& titleKey, const std::string& contentKey,
                            MsgButtons buttons) {
  // Sets the panel's size, from which the close button and title below are placed.
  initBG(buttons);
  SetClose(true);
  setTitle(titleKey, TitleDrop);
  contentLabel_ = layer_->add(
      centredText("popup_msg_content", CStringUtil::getInstance().textOrKey(contentKey)));
}

void CPopupMsg::SetButtons(MsgButtons buttons) {
  // Old buttons are detached first, so the set can be changed on an open box.
  for (const auto& old : std::exchange(buttons_, {})) old->detach();
  const std::vector<Choice> choices = choicesOf(buttons);
  // Two buttons stand at x = 360 - 66 = 294 and 294 + 132 = 426, both at y = 640 - 62 = 578; a
  // single one stands at 360.
  Point place = DesignSize.middle() - Point{choices.size() > 1 ? ButtonSpacing / 2 : 0, ButtonDrop};
  for (const Choice& choice : choices) {
    const auto button = menu_->add(
        CButton::create(place.x, place.y, fmt::format("popup_btn_{}.png", choice.picture)));
    button->setName(std::string(choice.name));
    // Calls the virtual ClickButton, which looks up the target at the press, so SetTarget may come
    // after the buttons are made.
    button->setTarget([this](MenuItem& pressed) { ClickButton(pressed); });
    button->setVisible(buttons != MsgButtons::HiddenOk);
    buttons_.push_back(button);
    place.x += ButtonSpacing;
  }
}

void CPopupMsg::ClickButton(MenuItem& button) {
  const NodePtr keptAlive = shared();  // the answer may drop the last hold on the box
  // Runs a copy, so that the answer may call SetTarget without destroying the function it is
  // running in. It need not close the box, as that follows here.
  if (const auto answer = onAnswer_) answer(*this, button.name());
  Close();
}

void CPopupMsg::addMidLabel(std::string_view layoutName, const std::string& text) {
  layer_->add(centredText(layoutName, text));
}

// Call after initWithMsg, which creates the label.
void CPopupMsg::ChangeContentFont(std::string_view font) {
  CStringUtil::getInstance().ChangeFont(contentLabel_.get(), font);
}

void CPopupMsg::SetImage(std::string_view layoutName, std::string_view frame) {
  layer_->add(CSprite::create(layoutName, frame));
}

void CPopupMsg::SetContentString(std::string text) {
  if (contentLabel_) contentLabel_->setText(std::move(text));
}

// Has neither buttons nor a close button, so code ends the wait through EndGame.
CPopupEndGameSync::CPopupEndGameSync() {
  InitWithSize("popup_9_sync_bg.png", "popup_9_sync_bg", 282, 158);
  layer_->add(UILoadCircle::create("popup_payment_loading"));
  layer_->add(centredText("popup_payment_content",
                          CStringUtil::getInstance().getString("POPUP_END_GAME_SYNC")));
}

void CPopupEndGameSync::EndGame() {
  // Tells a finished wait from a box closed in another way, which leaves ended() false.
  ended_ = true;
  Close();
}

}  // namespace pell
