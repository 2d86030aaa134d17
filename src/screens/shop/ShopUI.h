// The Shop tab: packages, boxes, the daily sale, special offers and cash.
#pragma once

#include "ui/base/CGameUI.h"

namespace pell {

class ShopUI : public CGameUI {
 public:
  void InitUI() override;
};

}  // namespace pell
