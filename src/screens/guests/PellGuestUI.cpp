/*
 * Lists the guests of the active set and names that set. Each showing builds the rows anew, while
 * UpdateGuestList only refills existing ones, pairing row and guest by position.
 */
#include "screens/guests/PellGuestUI.h"

#include "economy/MyStorePlayMainMgr.h"
#include "economy/guests/PellGuestMgr.h"
#include "screens/guests/GuestTableCellUI.h"
#include "ui/popup/PopupUIMgr.h"

namespace pell {

namespace Text {
constexpr TextId SwapSet{5003};
}

void PellGuestUI::InitUI() {
  loadLayout("GUI/Guest/6_guest.csb");
  list_ = listNamed(*this, "ListView_1");
  onTap("change", &PellGuestUI::OnSetChangeButton);
}

void PellGuestUI::onShow() {
  UpdateGuestListItem();
  UpdateGuestInfo();
}

void PellGuestUI::UpdateGuestInfo() {
  const auto& sets = wallet().regularGuestSetInfo;
  // A negative index turns into a huge one here, so the range test below rejects it too and the
  // old name stays.
  const auto active = static_cast<std::size_t>(wallet().regularGuestSetIndex);
  if (active < sets.size()) setText("Text_1", sets[active].name);
  setText("change_txt", Text::SwapSet);
}

void PellGuestUI::UpdateGuestListItem() {
  constexpr engine::Size RowSize{700, 150};
  list_->clear();
  rows_.clear();
  for (GuestData* guest : PellGuestMgr::getInstance().activeSet) {
    const auto& row = rows_.emplace_back(GuestTableCellUI::create());
    row->insertInto(*list_, RowSize);
    row->UpdateItem(guest);
  }
}

void PellGuestUI::UpdateGuestList() {
  // A hidden panel can skip this, since onShow rebuilds its rows.
  if (!visible()) return;
  const auto& guests = PellGuestMgr::getInstance().activeSet;
  // The shorter length bounds the loop if the set has changed size since the rows were built.
  for (std::size_t i = 0; i < std::min(rows_.size(), guests.size()); ++i)
    rows_[i]->UpdateItem(guests[i]);
}

void PellGuestUI::OnSetChangeButton() { showPopup(Popup::RegularGuestSetChange); }

}  // namespace pell
