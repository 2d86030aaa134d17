// Lets the player choose which placed employee hands their counter to one who has none.
#pragma once

#include "ui/base/ListRowUI.h"
#include "ui/popup/PopupUI.h"

namespace pell {

struct EmployeeData;

// A counter's slot: its employee, or none.
class EmployeeSlotControl : public ListRowUI {
 public:
  using OnChosen = std::function<void(EmployeeData*)>;

  EmployeeSlotControl();
  void UpdateItem(EmployeeData* employee, int index);
  void SetSelectedCallBack(OnChosen callback) { onSelected_ = std::move(callback); }
  void OnSelectButton();

 private:
  EmployeeData* employee_ = nullptr;
  OnChosen onSelected_;
};

// The slot as a row of the list.
class EmployeeSlotTableCellUI : public ListRowUI {
 public:
  void UpdateItem(EmployeeData* employee, int index) { slot_->UpdateItem(employee, index); }
  void SetSelectedCallBack(EmployeeSlotControl::OnChosen callback) {
    slot_->SetSelectedCallBack(std::move(callback));
  }

 private:
  std::shared_ptr<EmployeeSlotControl> slot_ = add(engine::create<EmployeeSlotControl>());
};

class EmployeeChangePopupUI : public DialogUI {
 public:
  void InitUI() override;
  void SetEnableUI(bool show, EmployeeData* incoming = nullptr);
  void UpdateEmployeeListItem();
  // An empty slot only closes the popup.
  void OnChangeSlot(EmployeeData* outgoing);
  void OnBackButton() {}  // the cover only keeps the finger from the store

 private:
  void onShow() override;

  std::shared_ptr<engine::ListView> list_;
  EmployeeData* incoming_ = nullptr;
};

}  // namespace pell
