/*
 * Shows the wallet's level and currencies, and opens the help and rebirth popups. Amounts are read
 * from the wallet on each call, so it must be up to date before a show method runs. The gold sits
 * in a separate animated layout that this class creates and keeps.
 */
#include "screens/play/WalletBar.h"

#include "core/text/LocalizeTextManager.h"
#include "core/util/Format.h"
#include "core/util/Numbers.h"
#include "economy/MyStorePlayMainMgr.h"
#include "popups/system/MsgPopupHelpUI.h"
#include "ui/popup/PopupUIMgr.h"

namespace pell {
using namespace engine;

namespace Text {
constexpr TextId FirstHelpTitle{500};
constexpr TextId FirstHelp{504};
constexpr TextId HelpButton{508};
}  // namespace Text

WalletBar::WalletBar(Node& layout)
    : LayoutView(layout), goldRoll_(create<Layout>("GUI/MainUI/main_top_gold_ani.csb")) {
  // The rolling layout is kept even if the anchor is missing, since showGold uses it without a
  // check.
  if (Node* anchor = child("Node_gold_num")) anchor->add(goldRoll_, 1);
  goldRoll_->play();
  setNodeVisible("pop_rebirth", false);
  onTap("Button_Help1", &WalletBar::OnGoldHelpButton);
  onTap("Button_Help2", &WalletBar::OnDiamondsHelpButton);
  onTap("Button_Help3", &WalletBar::OnReviveHelpButton);
  onTap("Button_Help4", &WalletBar::OnCheckHelpButton);
  onTap("Button_my", &WalletBar::OnRebirthButton);
}

void WalletBar::showGold(double gain) {
  setText("level_num", std::to_string(wallet().rebirthLevel));
  setText("Text_present ", money2String(wallet().gold), goldRoll_.get());
  // The gain must already be in the wallet. With 150 gold after a gain of 50, the old amount is
  // worked out as 100. Without a gain the text changes but nothing rolls.
  if (gain <= 0) return;
  setText("Text_last", money2String(wallet().gold - gain), goldRoll_.get());
  goldRoll_->play();
}

void WalletBar::showOtherCurrencies() {
  setText("Text_1_0_0", money2String(wallet().gem));
  setText("Text_payment", insertComma(wallet().cash));
  setText("Text_grade", insertComma(saturate(wallet().enchantStone)));
}

void WalletBar::showRebirthBadge() { setNodeVisible("pop_rebirth", wallet().canRebirth()); }

void WalletBar::OnRebirthButton() { showPopup(Popup::Rebirth); }

// The ids run in step with the subject: subject 1 takes text 505 and title 501, and passes 2 as
// the message number.
void WalletBar::showHelp(int subject) {
  if (auto* help = showPopup<MsgPopupHelpUI>(Popup::Help)) {
    help->SetMsg(subject + 1, localized(Text::FirstHelp + subject),
                 localized(Text::FirstHelpTitle + subject), localized(Text::HelpButton));
  }
}

}  // namespace pell
