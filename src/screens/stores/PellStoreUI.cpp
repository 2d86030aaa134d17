/*
 * Runs the chain's rows together with the offer and the timed speed-up that outlive them. Openings
 * and purchases end in UpdateStore, which works out the notice, refreshes the rows and drops an
 * offer or speed-up that the manager has ended. ShowStoreAD picks adIndex_, and StartStoreBuff
 * takes it over as speedUpIndex_. Both are indexes and not pointers, because a rebuild replaces
 * the row objects.
 */
#include "screens/stores/PellStoreUI.h"

#include <algorithm>

#include "core/util/Lookup.h"
#include "core/util/Numbers.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/stores/PellStoreMgr.h"
#include "screens/GuideHand.h"
#include "screens/stores/StoreTableCellUI.h"

namespace pell {
using namespace engine;

namespace {
constexpr Size RowSize{700, 160};
constexpr int SpeedUpSeconds = 30;
}  // namespace

void PellStoreUI::InitUI() {
  loadLayout("GUI/Store/1_store_listview.csb");
  list_ = listNamed(*this, "ListView_1");
  hand_ = plantGuideHand(child("Node_guest"));
  startUpdates();
  // A row made and dropped now reads the rows' layouts and effects, which would delay the first
  // tap.
  StoreTableCellUI::create(*this)->Init();
}

void PellStoreUI::AddAllStoreListItem() {
  list_->clear();
  rows_.clear();
  for (int index = 0; StoreData & store : PellStoreMgr::getInstance().stores) {
    const auto& row = rows_.emplace_back(StoreTableCellUI::create(*this));
    row->Init();
    row->insertInto(*list_, RowSize);
    row->UpdateItem(&store, index++);
  }
  // New rows start without the effects, so a speed-up that is still running has to be put back on
  // its row.
  if (StoreTableCellUI* row = rowAt(speedUpIndex_); row && speedUpLeft_ > 0) row->StartBuff();
}

// The rows stay for their notices, but their crowds need not walk unseen.
void PellStoreUI::onHide() {
  for (const auto& row : rows_) row->dismissGuests();
}

void PellStoreUI::UpdateStore() {
  PellStoreMgr& chain = PellStoreMgr::getInstance();
  // Cleared first, because the rows can only raise it.
  wallet().noticeStore = false;
  for (int index = 0; StoreData & store : chain.stores) {
    StoreTableCellUI* row = rowAt(index);
    if (!row) break;
    // A hidden row needs only its notice worked out, as showing the tab builds new rows.
    visible() ? row->UpdateItem(&store, index) : row->raiseNotice();
    ++index;
  }
  // A rebirth or a new theme ends the offer and the speed-up without a word to this panel.
  if (chain.adState != StoreAdState::Offered) ShowStoreAD(false);
  if (speedUpLeft_ > 0 && !chain.doubleIncome) endSpeedUp();
}

void PellStoreUI::offerOpeningVideo(StoreData& store) {
  offerVideo([this, &store] { OnOpenStoreTable(store); });
}

void PellStoreUI::OnOpenStoreTable(StoreData& store) {
  PellStoreMgr::AddLevels(store, 1);
  UpdateStore();
}

void PellStoreUI::ShowStoreAD(bool show) {
  if (show) {
    const auto open = std::ranges::count_if(PellStoreMgr::getInstance().stores, &StoreData::isOpen);
    if (open == 0) return;
    // The pick serves as a row index, which relies on the open stores standing first in the list:
    // with 3 open, it falls on rows 0 to 2.
    adIndex_ = randomBelow(open);
  }
  // A withdrawal skips the draw and so reaches the row of the last offer.
  if (StoreTableCellUI* row = rowAt(adIndex_)) row->ShowADButton(show);
}

void PellStoreUI::StartStoreBuff() {
  // Must come before the index changes, or the earlier row could no longer be found and stopped.
  if (StoreTableCellUI* earlier = rowAt(speedUpIndex_)) earlier->StopBuff();
  speedUpIndex_ = adIndex_;
  speedUpLeft_ = SpeedUpSeconds;
  speedUpTicker_.reset();
  if (StoreTableCellUI* row = rowAt(speedUpIndex_)) row->StartBuff();
}

void PellStoreUI::update(float seconds) {
  if (!visible() || speedUpLeft_ == 0) return;
  // The count falls only when the ticker fires, and the end comes once, on the step from 1 to 0.
  if (speedUpTicker_.reaches(seconds) && --speedUpLeft_ == 0) endSpeedUp();
}

void PellStoreUI::endSpeedUp() {
  // Zeroed first, so that an UpdateStore from here on finds no speed-up left to end.
  speedUpLeft_ = 0;
  PellStoreMgr::getInstance().StopManagerAD();
  if (StoreTableCellUI* row = rowAt(speedUpIndex_)) row->StopBuff();
}

StoreTableCellUI* PellStoreUI::rowAt(int index) const { return entryOr0(rows_, index).get(); }

}  // namespace pell
