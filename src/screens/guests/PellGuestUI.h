// The Regulars tab: the guests of the active set.
#pragma once

#include "ui/base/CGameUI.h"

namespace engine {
class ListView;
}

namespace pell {

class GuestTableCellUI;

class PellGuestUI : public CGameUI {
 public:
  void InitUI() override;
  void UpdateGuestInfo();
  // Makes the rows anew.
  void UpdateGuestListItem();
  // Refreshes the rows that there are.
  void UpdateGuestList();

 private:
  void onShow() override;
  void OnSetChangeButton();

  std::shared_ptr<engine::ListView> list_;
  std::vector<std::shared_ptr<GuestTableCellUI>> rows_;
};

}  // namespace pell
