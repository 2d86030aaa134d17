// One chain of achievements: the progress toward its next target, and the cash for reaching it.
#pragma once

#include "ui/base/ListRowUI.h"

namespace pell {

struct AchieveData;

class AchieveTableCellUI : public ListRowUI {
 public:
  void InitUI() override;
  void UpdateItem(AchieveData* entry, int row);

 private:
  void OnGetButton();
  void flyCash();

  AchieveData* entry_ = nullptr;
  int row_ = 0;
};

}  // namespace pell
