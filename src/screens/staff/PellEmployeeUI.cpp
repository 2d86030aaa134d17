/*
 * Lists PellEmployeeMgr's employees as rows and shows what those at work add up to. Showing the
 * panel builds the rows anew; afterwards UpdateEmployeeList refills them in place, pairing row and
 * employee by index, so the two lists must keep the same order. The sums come ready-made from the
 * wallet.
 */
#include "screens/staff/PellEmployeeUI.h"

#include <fmt/core.h>

#include "core/text/LocalizeTextManager.h"
#include "core/util/Format.h"
#include "core/util/Numbers.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/staff/PellEmployeeMgr.h"
#include "economy/themes/PellDecoMgr.h"
#include "screens/staff/EmployeeTableCellUI.h"

namespace pell {

namespace Text {
constexpr TextId StaffTitle{4013};
}

void PellEmployeeUI::InitUI() {
  loadLayout("GUI/Employee/4_employee.csb");
  list_ = listNamed(*this, "ListView_1");
}

void PellEmployeeUI::onShow() {
  setText("Text_1", Text::StaffTitle);
  UpdateEmployeeListItem();
  UpdateEmployeeInfo();
}

void PellEmployeeUI::UpdateEmployeeListItem() {
  constexpr engine::Size RowSize{700, 150};
  // Both lists hold the rows, so they are emptied together; leftovers would upset the pairing by
  // index.
  list_->clear();
  rows_.clear();
  for (EmployeeData& employee : PellEmployeeMgr::getInstance().employees) {
    const auto& row = rows_.emplace_back(engine::create<EmployeeTableCellUI>());
    row->insertInto(*list_, RowSize);
    // The loop goes by reference, so this is the address of the manager's own record, not of a
    // passing copy.
    row->UpdateItem(&employee);
  }
}

void PellEmployeeUI::UpdateEmployeeList() {
  if (!visible()) return;  // showing the panel rebuilds it
  auto& employees = PellEmployeeMgr::getInstance().employees;
  // Stops at the shorter list: with 8 rows and 9 employees, the ninth waits for a rebuild.
  for (std::size_t i = 0; i < std::min(rows_.size(), employees.size()); ++i) {
    rows_[i]->UpdateItem(&employees[i]);
  }
}

void PellEmployeeUI::UpdateEmployeeInfo() {
  // Without a current theme there is no limit to show, and the old head count stays.
  if (const DecoThemaInfo* theme = PellDecoMgr::getInstance().currentThema()) {
    setText("member_txt", fmt::format("{}/{}", PellEmployeeMgr::getInstance().inFieldList.size(),
                                      theme->limitEmployeeCnt));
  }
  const EmployeeBuffs& sums = wallet().employeeBuff;
  setText("buff1_num",
          fmt::format("{}{}", saturate(sums[BuffKind::SellTime]), localized(Text::SecondsUnit)));
  setText("buff2_num", fmt::format("{:.1f}%", sums[BuffKind::ProductMargin]));
  setText("buff3_num", money2String(sums[BuffKind::Restock]));
  setText("buff4_num", fmt::format("{:.1f}%", sums[BuffKind::StoreMargin]));
}

}  // namespace pell
