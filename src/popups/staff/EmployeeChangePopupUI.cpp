/*
 * Lists the placed employees, padded with empty slots, and swaps the tapped one for the incoming
 * employee. A tap runs from the row's button through the callback set in UpdateEmployeeListItem to
 * OnChangeSlot, which swaps if both sides still allow it and closes the popup either way. The
 * incoming employee has to be stored before the popup is shown and tapped.
 */
#include "popups/staff/EmployeeChangePopupUI.h"

#include <fmt/core.h>

#include "core/util/Lookup.h"
#include "economy/staff/PellEmployeeMgr.h"
#include "screens/staff/EmployeeView.h"
#include "screens/staff/Staffing.h"

namespace pell {

namespace Text {
constexpr TextId EmptySlot{118};
constexpr TextId WhoStepsAside{4010};
constexpr TextId FirstCounter{4100};
constexpr TextId NobodyWorksHere{4110};
}  // namespace Text

EmployeeSlotControl::EmployeeSlotControl() {
  loadRowLayout("GUI/Employee/4_employee_popup_change_list.csb", "Node_center", {-282, 65});
  onTap("Button_change", &EmployeeSlotControl::OnSelectButton);
}

void EmployeeSlotControl::UpdateItem(EmployeeData* employee, int index) {
  // Kept even when null, since a tap on an empty slot hands on that null.
  employee_ = employee;
  setNodeVisible("Node_list", employee);
  setNodeVisible("Node_list_no", !employee);
  if (!employee) {
    setTexts({{"Button_list_no_txt", Text::EmptySlot},
              {"txt_list_no", Text::NobodyWorksHere},
              {"txt_list_no2", Text::FirstCounter + index}});
    // Slots count from 0 and pictures from 1: slot 2 shows counter03.png and, above, text 4102.
    setSpriteFrameName("counter", fmt::format("counter0{}.png", index + 1));
    return;
  }
  setText("txt_buff1_0", Text::Swap);
  EmployeeView view(layout(), *employee);
  view.showWho();
  view.showBuffSlots();
  for (int buff = 0; buff < MaxEmployeeBuffs; ++buff) {
    setText(slotName("num_buff", buff), buffValueText(*employee, buff));
  }
}

void EmployeeSlotControl::OnSelectButton() {
  if (onSelected_) onSelected_(employee_);
}

void EmployeeChangePopupUI::InitUI() {
  loadDialog("GUI/Employee/4_employee_popup_change.csb");
  onScreenCoverTap([this] { OnBackButton(); });
  list_ = listNamed(*this, "ListView");
}

void EmployeeChangePopupUI::SetEnableUI(bool show, EmployeeData* incoming) {
  // A call that names no employee, such as a plain SetEnableUI(false), clears the last one.
  incoming_ = incoming;
  DialogUI::SetEnableUI(show);
}

void EmployeeChangePopupUI::onShow() {
  setText("tap_name", Text::WhoStepsAside);
  UpdateEmployeeListItem();
}

void EmployeeChangePopupUI::UpdateEmployeeListItem() {
  // Typed like the result of std::ssize, because std::max wants both arguments of one type. With
  // one employee placed, max(1, 3) gives three rows, two of them empty.
  constexpr std::ptrdiff_t FewestSlots = 3;
  constexpr engine::Size RowSize{600, 150};
  const std::vector<EmployeeData*>& placed = PellEmployeeMgr::getInstance().inFieldList;
  list_->clear();
  for (int slot = 0; slot < std::max(std::ssize(placed), FewestSlots); ++slot) {
    const auto row = engine::create<EmployeeSlotTableCellUI>();
    row->insertInto(*list_, RowSize);
    row->UpdateItem(entryOr0(placed, slot), slot);
    row->SetSelectedCallBack([this](EmployeeData* outgoing) { OnChangeSlot(outgoing); });
  }
}

void EmployeeChangePopupUI::OnChangeSlot(EmployeeData* outgoing) {
  // A rebirth, which is in reach above this popup, may have sent the listed employee home.
  if (incoming_ && outgoing && outgoing->inField) swapEmployees(*incoming_, *outgoing);
  OnCloseButton();
}

}  // namespace pell
