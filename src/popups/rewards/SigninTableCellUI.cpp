/*
 * Shows one day's reward in a list row and pays it out when the button is tapped. UpdateItem binds
 * the row to its record and draws it. A tap has the manager mark the day as signed, redraws the
 * row from the same record and then credits the wallet.
 */
#include "popups/rewards/SigninTableCellUI.h"

#include "economy/MyStorePlayMainMgr.h"
#include "economy/guests/GuestMgr.h"
#include "economy/rewards/SigninMgr.h"
#include "popups/rewards/RewardListPopupUI.h"
#include "screens/Captions.h"
#include "ui/popup/PopupUIMgr.h"

namespace pell {

namespace Text {
constexpr TextId Signed{7205};
constexpr TextId SignInRewardGiven{7206};
}  // namespace Text

namespace {

void grant(const SigninInfo& reward) {
  constexpr int GiftedGuestSet = 1;
  switch (reward.type) {
    case SigninReward::Cash:
      wallet().addCash(reward.value);
      break;
    case SigninReward::EnchantStone:
      wallet().enchantStone += reward.value;
      break;
    case SigninReward::GuestSet:
      // A guest set is a flag, so the reward's value plays no part and a second grant would change
      // nothing.
      GuestMgr::getInstance().regularGuestSetBought[GiftedGuestSet] = true;
      break;
  }
  wallet().UpdateMyInfo(0);
  wallet().SaveGuests();
}

}  // namespace

void SigninTableCellUI::InitUI() {
  loadRowLayout("GUI/MainUI/1_store_popup_signin_list.csb", "Node_signin",
                RewardListPopupUI::CardOffset);
  onTap("Button_signin", &SigninTableCellUI::OnSigninButton);
}

void SigninTableCellUI::UpdateItem(SigninData* day, int /*row*/) {
  if (!day) return;
  day_ = day;
  const bool due = SigninMgr::getInstance().GetCanSigninByUID(day->info->UID);
  setSpriteFrameName("signin_icon", day->info->image);
  setText("signin_day", day->info->name.current());
  setText("signin_txt", day->info->text.current());
  setText("btn_txt_signin", day->isSigned ? Text::Signed : Text::SignIn);
  setNodeVisible("signed_mark", day->isSigned);
  setNodeVisible("Node_ready", due);
  setWidgetEnabled("Button_signin", due);
}

void SigninTableCellUI::OnSigninButton() {
  SigninMgr& series = SigninMgr::getInstance();
  // Asked again here, because the button's state dates from the last UpdateItem and may no longer
  // hold.
  if (!day_ || !series.GetCanSigninByUID(day_->info->UID)) return;
  series.UpdateSignin(day_->info->UID, true);
  UpdateItem(day_);
  grant(*day_->info);
  showShortMessage(Text::SignInRewardGiven);
}

}  // namespace pell
