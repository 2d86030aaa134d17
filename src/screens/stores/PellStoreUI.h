// The Stores tab: the chain of stores, one row each. The rows are made anew whenever the tab is
// shown, so whatever must outlast them (a video, the speed-up) is kept here.
#pragma once

#include "economy/Ticker.h"
#include "ui/base/CGameUI.h"

namespace engine {
class ListView;
}

namespace pell {

class StoreTableCellUI;
struct StoreData;

class PellStoreUI : public CGameUI {
 public:
  void InitUI() override;
  void update(float seconds) override;

  void AddAllStoreListItem();
  void UpdateStore();
  void OnSelectedSlot(int) {}

  // Opens the store once a video has been watched.
  void offerOpeningVideo(StoreData& store);
  void OnOpenStoreTable(StoreData& store);

  // Offers the speed-up on one of the open stores, or withdraws the offer.
  void ShowStoreAD(bool show);
  void StartStoreBuff();

  void ShowGuideUI() { hand_->setVisible(true); }
  void DisableGuideUI() { hand_->setVisible(false); }

 private:
  void onShow() override { AddAllStoreListItem(); }
  void onHide() override;
  void endSpeedUp();
  // None while the tab has never been shown.
  StoreTableCellUI* rowAt(int index) const;

  std::shared_ptr<engine::ListView> list_;
  engine::NodePtr hand_;
  std::vector<std::shared_ptr<StoreTableCellUI>> rows_;
  int adIndex_ = 0;
  int speedUpIndex_ = 0;
  int speedUpLeft_ = 0;  // seconds, which pass only while the tab is shown
  Ticker speedUpTicker_;
};

}  // namespace pell
