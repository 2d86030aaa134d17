// The collection of all themes, a card each with the last on top, in which the next one is
// unveiled.
#pragma once

#include "engine/widgets/ListView.h"
#include "ui/base/CGameUI.h"

namespace pell {

class ThemaCollectTableCellUI;

class ThemaCollectUI : public CGameUI {
 public:
  void InitUI() override;
  void OnAndroidBackKey() override { OnCloseButton(); }
  void OnCloseButton() { SetEnableUI(false); }
  // For a list that was filled before the theme changed: parts the clouds, moves up to the new
  // theme's card, unlocks it, and leaves for the theme's start banner.
  void OpenNextThema();

 private:
  void onShow() override;
  void UpdateThemaListItem();
  void scrollToCard(int index, float seconds);

  engine::ListView* list_ = nullptr;
  std::vector<ThemaCollectTableCellUI*> cards_;  // in list order; the list owns them
  int targetIndex_ = 0;                          // of the current theme's card
};

}  // namespace pell
