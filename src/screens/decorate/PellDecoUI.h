// The Decorate tab: the current theme's quests, one row each, the open ones first.
#pragma once

#include "engine/widgets/ListView.h"
#include "ui/base/CGameUI.h"

namespace pell {

class DecoTableCellUI;
struct DecoQuestData;

class PellDecoUI : public CGameUI {
 public:
  void InitUI() override;
  // Builds the rows anew.
  void UpdateDecoListItem();
  // Deals the quests out again to the rows there are.
  void UpdateDecoList();
  void UpdateDecoInfo();
  DecoTableCellUI* GetCurrentDecoTableCellUI() const;
  void ShowGuideUI() { hand_->setVisible(true); }
  void DisableGuideUI() { hand_->setVisible(false); }
  void OnThemaInfoButton();
  void OnSelectedSlot(int /*index*/) {}

 private:
  void onShow() override;
  void SortDecoList();
  void appendRows();
  void fillRow(std::size_t index);
  void OnScrollEvent(engine::ScrollEvent event);

  engine::ListView* list_ = nullptr;
  std::vector<DecoTableCellUI*> rows_;  // the list owns them
  std::vector<DecoQuestData*> quests_;
  engine::NodePtr hand_;
  engine::TaskId loading_ = 0;
};

}  // namespace pell
