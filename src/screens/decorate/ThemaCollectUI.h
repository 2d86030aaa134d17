// The collection of all themes, in which the next one is unveiled.
#pragma once

#include "ui/base/CGameUI.h"

namespace pell {

class ThemaCollectUI : public CGameUI {
 public:
  void InitUI() override;
  void OpenNextThema();
};

}  // namespace pell
