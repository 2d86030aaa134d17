// Welcomes a newly hired employee, and closes by itself.
#pragma once

#include "ui/popup/PopupUI.h"

namespace pell {

struct EmployeeData;

class EmployeeOpenEventUI : public PopupUI {
 public:
  void InitUI() override;
  void SetEnableUI(bool show, const EmployeeData* employee = nullptr);
  void OnEventEnd(float = 0) { SetEnableUI(false); }
};

}  // namespace pell
