// Two popups that set an employee's buffs beside those of their next level or next grade. No screen
// opens either: the staff panel's rows do their work.
#pragma once

#include "ui/popup/PopupUI.h"

namespace pell {

struct EmployeeData;

class EmployeeDetailsUI : public DialogUI {
 public:
  void SetEnableUI(bool show, EmployeeData* employee = nullptr);

 protected:
  // Shows the employee as they are, and as they will be once `rank` has risen, unless it is at
  // `top`.
  void showDetails(int EmployeeData::*rank, int top, TextId rankName);

  EmployeeData* employee_ = nullptr;
};

class EmployeeInfoPopupUI : public EmployeeDetailsUI {
 public:
  void InitUI() override;
  void OnUpgradeButton();

 private:
  void onShow() override;
};

class EmployeePromotionPopupUI : public EmployeeDetailsUI {
 public:
  void InitUI() override;
  // Places the employee, or takes them off their counter.
  void OnChangeButton();
  void OnUpgradeButton() {}

 private:
  void onShow() override;
};

}  // namespace pell
