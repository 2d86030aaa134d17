// One regular of the Regulars tab, whose levels raise what it pays.
#pragma once

#include "ui/base/ListRowUI.h"

namespace pell {

struct GuestData;

class GuestTableCellUI : public ListRowUI {
 public:
  static auto create() { return engine::create<GuestTableCellUI>(); }
  GuestTableCellUI();

  void UpdateItem(GuestData* guest);

 private:
  void OnLevelUpButton();

  GuestData* guest_ = nullptr;
};

}  // namespace pell
