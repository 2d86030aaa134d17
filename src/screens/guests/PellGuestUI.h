// The Regulars tab: the guests of the active set.
#pragma once

#include "ui/base/CGameUI.h"

namespace pell {

class PellGuestUI : public CGameUI {
 public:
  void InitUI() override;
  void UpdateGuestInfo();
  void UpdateGuestList();
};

}  // namespace pell
