// One store of the Stores tab. Open, it shows its income and sells levels; closed, it offers the
// ways to open it.
#pragma once

#include "screens/BulkButtons.h"
#include "screens/stores/StoreCrowdView.h"
#include "ui/base/ListRowUI.h"

namespace engine {
class LoadingBar;
}

namespace pell {

class PellStoreUI;
struct StoreData;

class StoreTableCellUI : public ListRowUI {
 public:
  static auto create(PellStoreUI& panel) { return engine::create<StoreTableCellUI>(panel); }
  explicit StoreTableCellUI(PellStoreUI& panel) : panel_(panel) {}

  void Init();
  void update(float seconds) override;

  void UpdateItem(StoreData* store, int index);
  // Lights the tab's dot if the newest store can be levelled, or the next one opened.
  void raiseNotice() const;
  void dismissGuests() { crowd_->dismissGuests(); }

  void SetUpgrade(double levels);
  void OnOpenStoreTable();

  void ShowADButton(bool show) { setNodeVisible("pop_cm", show); }
  void StartBuff() { showSpeedUp(true); }
  void StopBuff() { showSpeedUp(false); }

  void OnReviewOk();
  void OnReviewCompleted(bool) { OnOpenStoreTable(); }
  void OnCancel() {}
  void SetSelectedCallBack(std::function<void(unsigned)> callback) {
    onSelected_ = std::move(callback);
  }

 private:
  std::shared_ptr<engine::Layout> embed(std::string_view file, Name anchor);
  void showOpen();
  void showClosed();
  void showSpeedUp(bool running);
  void followCountdown();
  void flyGem();

  bool isNextToOpen() const;
  bool affordsCashOpening() const;
  bool affordsGoldOpening() const;

  void OnUpgradeButton() { SetUpgrade(1); }
  void OnUpgrade10Button() { SetUpgrade(bulk_->count() / 10); }
  void OnUpgrade100Button() { SetUpgrade(bulk_->count()); }
  void OnCashOpenButton();
  void OnGoldOpenButton();
  void OnFreeOpenButton();
  void OnADPlayButton();

  PellStoreUI& panel_;
  StoreData* store_ = nullptr;
  int index_ = 0;
  std::optional<StoreCrowdView> crowd_;
  std::optional<BulkButtons> bulk_;
  std::shared_ptr<engine::Layout> incomeLayout_, levelLayout_;
  engine::LoadingBar* incomeBar_ = nullptr;  // in the layout
  std::function<void(unsigned)> onSelected_;

  float incomeProgress_ = 0;  // 0 to 1, toward the next payment
  std::optional<int> shownCountdown_;
};

}  // namespace pell
