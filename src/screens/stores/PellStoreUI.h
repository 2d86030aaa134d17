// The Stores tab: the chain of stores, one row each.
#pragma once

#include "ui/base/CGameUI.h"

namespace pell {

class PellStoreUI : public CGameUI {
 public:
  void InitUI() override;
  void UpdateStore();
  void StartStoreBuff();
  void ShowStoreAD(bool show);
  void ShowGuideUI();
  void DisableGuideUI();
};

}  // namespace pell
