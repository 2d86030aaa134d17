// The Staff tab: every employee, and what those at work add up to.
#pragma once

#include "ui/base/ListRowUI.h"

namespace pell {

class EmployeeTableCellUI;

class PellEmployeeUI : public CGameUI {
 public:
  void InitUI() override;
  // The first rebuilds the rows, the second refills them.
  void UpdateEmployeeListItem();
  void UpdateEmployeeList();
  // The head count and the sums of the buffs.
  void UpdateEmployeeInfo();

  void SortEmployeeList() {}
  void OnSelectedSlot(int) {}

 private:
  void onShow() override;

  std::shared_ptr<engine::ListView> list_;
  std::vector<std::shared_ptr<EmployeeTableCellUI>> rows_;
};

}  // namespace pell
