/*
 * Fills a popup with a single button, reading the amount of cash from the wallet at each showing,
 * so the text follows its current value.
 */
#include "popups/rebirth/FirstRebirthRewardUI.h"

#include <fmt/core.h>

#include "core/text/LocalizeTextManager.h"
#include "economy/MyStorePlayMainMgr.h"
#include "screens/Captions.h"

namespace pell {

namespace Text {
constexpr TextId FirstRebirthGift{400};
}  // namespace Text

void FirstRebirthRewardUI::InitUI() {
  loadDialog("GUI/MainUI/1_store_popup_rebirth_reward.csb", "Button_ok");
  // Nothing in onShow() turns these groups on again, so hiding them once is enough.
  for (const Name group : {"Node_money", "Node_box", "Node_special"}) setNodeVisible(group, false);
}

void FirstRebirthRewardUI::onShow() {
  setTexts({{"tap_name", Text::FirstRebirthGift}, {"txt_ok", Text::Yes}});
  setText("gold_num2",
          fmt::format("{} {}", wallet().firstRebirthRewardCash, localized(Text::CashName)));
}

}  // namespace pell
