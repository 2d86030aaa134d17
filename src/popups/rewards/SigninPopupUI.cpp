/*
 * Titles the popup on showing and gives each sign-in record a row.
 */
#include "popups/rewards/SigninPopupUI.h"

#include "economy/rewards/SigninMgr.h"
#include "popups/rewards/SigninTableCellUI.h"
#include "screens/Captions.h"

namespace pell {

void SigninPopupUI::onShow() {
  setText("tap_name", Text::SignIn);
  UpdateSigninListItem();
}

void SigninPopupUI::UpdateSigninListItem() {
  std::vector<SigninData*> days;
  // By reference, since the rows keep these pointers.
  for (SigninData& day : SigninMgr::getInstance().signins) days.push_back(&day);
  fillList<SigninTableCellUI>(days);
}

}  // namespace pell
