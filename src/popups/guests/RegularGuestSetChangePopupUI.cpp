/*
 * Fills one slot per set of regulars and carries out a swap between sets. Showing the dialog runs
 * ResetUI, which reads the sets and the active index from the wallet. A swap stores the new index
 * there, rebuilds the active guests in PellGuestMgr, recalculates, saves, and then redraws this
 * dialog and the play screen.
 */
#include "popups/guests/RegularGuestSetChangePopupUI.h"

#include <array>
#include <span>
#include <utility>

#include "core/text/LocalizeTextManager.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/guests/GuestMgr.h"
#include "economy/guests/PellGuestMgr.h"
#include "screens/Captions.h"
#include "screens/play/CFramePlay.h"

namespace pell {

namespace Text {
constexpr TextId SetsOfRegulars{5030};
constexpr TextId ToShop{5033};
constexpr TextId ActiveSet{5035};
}  // namespace Text

namespace {

// A view into the wallet's list, not a copy; empty for a set past its end. The set must not be
// negative.
std::span<const unsigned> membersOf(int set) {
  const auto& sets = wallet().regularGuestSetUIDList;
  return set < std::ssize(sets) ? sets[set] : std::span<const unsigned>{};
}

}  // namespace

void RegularGuestSetChangePopupUI::InitUI() {
  loadDialog("GUI/Guest/6_guest_popup_account.csb");
  // Swapping and going shopping make no sound.
  for (int set = 0; set < RegularGuestSetCount; ++set) {
    // The slots share one handler, since the shop opens the same way whichever set was tapped.
    addBtnClickFunc(slotName("Button_buy", set), [this](engine::Widget&) { OnBuyButton(); });
  }
  using Handler = void (RegularGuestSetChangePopupUI::*)();
  constexpr std::array<std::pair<Name, Handler>, RegularGuestSetCount> Changes{{
      {"Button_change1", &RegularGuestSetChangePopupUI::OnChange1Button},
      {"Button_change2", &RegularGuestSetChangePopupUI::OnChange2Button},
      {"Button_change3", &RegularGuestSetChangePopupUI::OnChange3Button},
      {"Button_change4", &RegularGuestSetChangePopupUI::OnChange4Button},
  }};
  for (const auto& [button, change] : Changes) {
    addBtnClickFunc(button, [this, change](engine::Widget&) { (this->*change)(); });
  }
}

void RegularGuestSetChangePopupUI::ResetUI() {
  setText("tap_name", Text::SetsOfRegulars);
  for (int set = 0; set < RegularGuestSetCount; ++set) {
    describeSet(set);
    setText(slotName("txt_buy", set), Text::ToShop);
    setText(slotName("txt_use", set), Text::ActiveSet);
    setText(slotName("txt_change", set), Text::Swap);

    // One of the three buttons shows per slot. Being active wins over being owned, so the active
    // set never offers a swap or a purchase.
    const bool active = set == wallet().regularGuestSetIndex;
    const bool owned = GuestMgr::getInstance().regularGuestSetBought[set];
    setNodeVisible(slotName("Button_use", set), active);
    setNodeVisible(slotName("Button_change", set), !active && owned);
    setNodeVisible(slotName("Button_buy", set), !active && !owned);
  }
}

void RegularGuestSetChangePopupUI::describeSet(int set) {
  const auto members = membersOf(set);
  // Members and descriptions are separate lists, so both lengths are checked. A set without data
  // leaves its slot as the layout had it.
  if (members.empty() || set >= std::ssize(wallet().regularGuestSetInfo)) return;
  const GuestData* first = PellGuestMgr::getInstance().GetRegularGuestData(members.front());
  if (!first) return;
  const RegularGuestSetInfo& info = wallet().regularGuestSetInfo[set];
  setSpriteFrameName(slotName("guest", set), first->info->iconName);
  setText(slotName("character_name", set), info.name);
  setText(slotName("character_txt", set), regularsBonusText(info.bonus));
}

// Expects an owned set: ownership is not tested here but decides in ResetUI whether the swap
// button shows.
void RegularGuestSetChangePopupUI::ChangeGuestSet(int set) {
  if (set == wallet().regularGuestSetIndex) return;
  wallet().regularGuestSetIndex = set;

  PellGuestMgr& guests = PellGuestMgr::getInstance();
  // Flags are cleared before the new members are marked, because a guest may belong to both the
  // old and the new set.
  for (GuestData& guest : guests.regularGuests) guest.inSet = false;
  guests.activeSet.clear();
  for (const unsigned uid : membersOf(set)) {
    GuestData* guest = guests.GetRegularGuestData(uid);
    if (!guest) continue;
    guest->inSet = true;
    guests.activeSet.push_back(guest);
  }
  // Recalculated after the flags and activeSet are rebuilt, so that the results rest on the new
  // set.
  guests.MakeAllMargin();
  guests.MakeAllUpgradeCost();
  wallet().SaveGuests();
  wallet().SaveMyInfo();  // the set's number, in one batch with its members

  ResetUI();
  playFrame().UpdateGuestInfo();
  playFrame().UpdateGuestList();
  playFrame().UpdateRegularGuestInfo();
}

void RegularGuestSetChangePopupUI::OnBuyButton() {
  SetEnableUI(false);
  playFrame().GoShopUI();
}

}  // namespace pell
