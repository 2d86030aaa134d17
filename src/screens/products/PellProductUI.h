// The Products tab: what is on sale, and the levelling of every product.
#pragma once

#include "ui/base/CGameUI.h"

namespace pell {

class PellProductUI : public CGameUI {
 public:
  void InitUI() override;
  void SetCategory(int category);
  void SetTabMenu(int tab);
  void SetCategoryMenu(int category);
  void UpdateProductList();
  void UpdateDisplayProductListItem();
  void DisableNoticeUI();
  void ShowDisplayGuideUI();
  void ShowLevelUpGuideUI();
  void DisableGuideUI();
};

}  // namespace pell
