// The Decorate tab: the current theme's quests, one row each.
#pragma once

#include "ui/base/CGameUI.h"

namespace pell {

class DecoTableCellUI;

class PellDecoUI : public CGameUI {
 public:
  void InitUI() override;
  void UpdateDecoListItem();
  void UpdateDecoList();
  void UpdateDecoInfo();
  DecoTableCellUI* GetCurrentDecoTableCellUI() const;
  void ShowGuideUI();
  void DisableGuideUI();
};

}  // namespace pell
