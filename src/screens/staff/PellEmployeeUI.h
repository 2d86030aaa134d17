// The Staff tab: every employee, and what those at work add up to.
#pragma once

#include "ui/base/CGameUI.h"

namespace pell {

class PellEmployeeUI : public CGameUI {
 public:
  void InitUI() override;
  void UpdateEmployeeListItem();
  void UpdateEmployeeList();
  void UpdateEmployeeInfo();
};

}  // namespace pell
