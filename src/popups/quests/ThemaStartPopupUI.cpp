/*
 * Shows the name of the current theme, plays the banner once and then hides it. At that point the
 * publisher's counter is advanced before it is asked which prompt is due, if any: a plain request
 * for a review or one that promises cash. The answer goes to the publisher's review tool, and its
 * completion leads to the thanks and, for the paid request alone, to the cash.
 */
#include "popups/quests/ThemaStartPopupUI.h"

#include <utility>

#include "core/text/LocalizeTextManager.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/themes/PellDecoMgr.h"
#include "engine/system/Preferences.h"
#include "platform/ZQMgr.h"
#include "popups/system/MsgPopupUI.h"
#include "ui/popup/PopupUIMgr.h"

namespace pell {

namespace Text {
constexpr TextId ReviewThanks{62};
}

namespace {

struct Question {
  TextId message, ok, cancel;
};
constexpr Question FirstReviewRequest{TextId{53}, TextId{54}, TextId{55}};
constexpr Question LaterReviewRequest{TextId{59}, TextId{60}, TextId{61}};
// The button texts run in the opposite order to the other two questions. This goes with
// offerCashForReview(), where the cancel button leads to the review and ok declines, so change the
// texts and the callbacks together.
constexpr Question PaidReviewRequest{TextId{56}, TextId{58}, TextId{57}};

constexpr int PlainPrompt = 1;
constexpr int PaidPrompt = 2;
constexpr int ReviewCash = 100;

ZQMgr& publisher() { return ZQMgr::getInstance(); }

// Returns null when the message popup can't be shown. The showing is then not reported, and the
// callers set no callbacks.
MsgPopupUI* ask(const Question& question) {
  auto* dialog = showPopup<MsgPopupUI>(Popup::Message);
  if (!dialog) return nullptr;
  dialog->SetMsg(localized(question.message), localized(question.ok), localized(question.cancel));
  publisher().rrrDataShow();
  return dialog;
}

void thankTheReviewer() {
  showShortMessage(Text::ReviewThanks);
  publisher().rrrDataSuccess();
}

}  // namespace

void ThemaStartPopupUI::InitUI() {
  loadLayout("GUI/Deco/2_deco_theme_start.csb").onLastFrame(whileAlive([this] { OnEnd(); }));
}

void ThemaStartPopupUI::onShow() {
  if (const DecoThemaInfo* theme = PellDecoMgr::getInstance().currentThema()) {
    setText("Text_1", theme->name.current());
  }
  layout().play();
}

void ThemaStartPopupUI::OnEnd() {
  SetEnableUI(false);
  // This must come before rrrData(), so that the start just finished is counted in the answer.
  publisher().rrrDataSpace();
  const int prompt = publisher().rrrData();
  if (prompt == PlainPrompt) askForReview();
  if (prompt == PaidPrompt) offerCashForReview();
}

void ThemaStartPopupUI::askForReview() {
  const int themeStarts = engine::preferences().integer("ZQdata_RRRSpace");
  // Whole-number division makes a range of starts count as the first time: with a spacing of 5,
  // starts 5 to 9 give 1, and 10 gives 2 and the later wording. The spacing must not be 0.
  const bool firstTime = themeStarts / publisher().reviewSpacing() == 1;
  MsgPopupUI* dialog = ask(firstTime ? FirstReviewRequest : LaterReviewRequest);
  if (!dialog) return;
  dialog->SetOkCallBack(whileAlive([this] { OnReviewOk(); }));
  dialog->SetCancelCallBack(whileAlive([this] { OnReviewOk(); }));
  dialog->SetCloseCallBack(whileAlive([this] { OnCancel(); }));
}

void ThemaStartPopupUI::offerCashForReview() {
  MsgPopupUI* dialog = ask(PaidReviewRequest);
  if (!dialog) return;
  dialog->SetOkCallBack(whileAlive([this] { OnCancel(); }));
  dialog->SetCancelCallBack(whileAlive([this] { OnReviewOk2(); }));
}

void ThemaStartPopupUI::OnReviewOk() {
  publisher().toolAppraise(whileAlive([this](bool) { OnReviewCompleted(); }));
}

void ThemaStartPopupUI::OnReviewOk2() {
  // The promise is set before the tool is called, so that a completion arriving at once already
  // finds it.
  cashPromised_ = true;
  publisher().toolAppraise(whileAlive([this](bool) { OnReviewCompleted2(); }));
}

void ThemaStartPopupUI::OnReviewCompleted() { grantSoon(thankTheReviewer); }

void ThemaStartPopupUI::OnReviewCompleted2() {
  // The first completion takes the promise and clears it in one step, before the payment is even
  // scheduled.
  if (!std::exchange(cashPromised_, false)) return;
  grantSoon([] {
    thankTheReviewer();
    wallet().addCash(ReviewCash);
    wallet().UpdateMyInfo(0);
  });
}

}  // namespace pell
