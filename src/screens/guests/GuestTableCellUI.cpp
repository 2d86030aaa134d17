/*
 * Shows one guest's level, terms and upgrade price in a list row, and sells the upgrade.
 * UpdateItem keeps the guest's pointer, and the button handler later raises the level through it,
 * so the guest must live as long as the row can be tapped.
 */
#include "screens/guests/GuestTableCellUI.h"

#include <fmt/core.h>

#include "core/text/LocalizeTextManager.h"
#include "core/util/Format.h"
#include "core/util/Numbers.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/guests/PellGuestMgr.h"
#include "screens/PromotionEffects.h"
#include "ui/effect/CNSpineEffect.h"

namespace pell {

namespace Text {
constexpr TextId BuysCategory{5009};  // plus the category
constexpr TextId UnitsAVisit{5020};
constexpr TextId OfThePrice{5021};
}  // namespace Text

GuestTableCellUI::GuestTableCellUI() {
  constexpr float HalfHeight = 75;
  loadRowLayout("GUI/Guest/6_guest_list.csb", HalfHeight);
  onTap("Button", &GuestTableCellUI::OnLevelUpButton);
}

// Null leaves the row showing what it had.
void GuestTableCellUI::UpdateItem(GuestData* guest) {
  if (!guest) return;
  guest_ = guest;
  const GuestInfo& info = *guest->info;
  setText("lv_num", fmt::format("Lv.{}", guest->level));
  setText("character_name", info.name);
  setText("character_name_0",
          fmt::format("- {} {}{}\n- {}% {}", localized(Text::BuysCategory + info.category),
                      info.displayCnt, localized(Text::UnitsAVisit), saturate(guest->margin),
                      localized(Text::OfThePrice)));
  setText("time_num", money2String(guest->upgradeCost));
  setWidgetEnabled("Button", guest->upgradeCost <= wallet().gold);
  setSpriteFrameName("guest", info.iconName);
  setSpriteFrameName("goods", fmt::format("goods_type_icon{}.png", info.category));
}

void GuestTableCellUI::OnLevelUpButton() {
  // Gold may have been spent since the button was last enabled, so the price is checked again.
  if (!guest_ || wallet().gold < guest_->upgradeCost) return;
  wallet().gold -= guest_->upgradeCost;
  wallet().UpdateMyInfo(0);

  ++guest_->level;
  // Costs and margins are remade between the new level and the redraw, because UpdateItem prints
  // the stored figures.
  PellGuestMgr::getInstance().MakeAllUpgradeCost();
  PellGuestMgr::getInstance().MakeAllMargin();
  wallet().SaveGuests();
  wallet().screen().UpdateGuestList();  // the other rows may have become too dear
  playEffect(Effect::LevelGained, child("Node_levelup"));
}

}  // namespace pell
