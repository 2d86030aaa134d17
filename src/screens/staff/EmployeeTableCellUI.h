// An employee's row, with the one button that fits their place in life: locked, for hire, to be
// placed or swapped in, levelled, promoted, and at last at their best.
#pragma once

#include <array>

#include "economy/staff/EmployeeData.h"
#include "ui/base/ListRowUI.h"

namespace pell {

class EmployeeTableCellUI : public ListRowUI {
 public:
  EmployeeTableCellUI();

  void UpdateItem(EmployeeData* employee);

  void OnBuyButton();
  void OnUseButton();
  void OnChangeButton();
  void OnUpgradeButton();
  void OnPromotionButton();
  void OnMaxLevelButton() {}
  void OnLevelUpBuffTextAniEnd() { showBuffValues(); }

  void SetSelectedCallBack(const std::function<void(unsigned)>&) {}
  void UpdateBuffTime() {}

 private:
  void showStage();
  void showPrices();
  void showBuffValues();

  EmployeeData* employee_ = nullptr;
  std::array<std::shared_ptr<engine::Layout>, MaxEmployeeBuffs> buffValues_;
};

}  // namespace pell
