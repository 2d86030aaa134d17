/*
 * Lists the quests of the current theme in sorted order, making the rows in batches as the player
 * scrolls. quests_ holds that order and rows_ the rows built so far; row i shows quest i, and row
 * 0 is the active one. UpdateDecoListItem throws the rows away and builds new ones, while
 * UpdateDecoList sorts again and deals the quests to the rows that exist.
 */
#include "screens/decorate/PellDecoUI.h"

#include <fmt/core.h>

#include <algorithm>

#include "economy/MyStorePlayMainMgr.h"
#include "economy/themes/PellDecoMgr.h"
#include "screens/GuideHand.h"
#include "screens/decorate/DecoTableCellUI.h"
#include "screens/play/CFramePlay.h"

namespace pell {
using namespace engine;

namespace Text {
constexpr TextId Themes{2001};
}

void PellDecoUI::InitUI() {
  loadLayout("GUI/Deco/2_deco.csb");
  list_ = child<ListView>("ListView_1");
  if (list_) list_->setScrollListener([this](ScrollEvent event) { OnScrollEvent(event); });
  hand_ = plantGuideHand(child("Node_hand"));
  addBtnFunc("Button_1", [this](Widget&, TouchPhase) { OnThemaInfoButton(); });
}

void PellDecoUI::onShow() {
  if (rows_.empty()) UpdateDecoListItem();
  UpdateDecoInfo();
}

void PellDecoUI::SortDecoList() {
  quests_.clear();
  if (DecoThemaInfo* theme = PellDecoMgr::getInstance().currentThema()) {
    // These point into the theme's own quests, so what a row changes is changed in the theme
    // itself.
    for (DecoQuestData& quest : theme->quests) quests_.push_back(&quest);
  }
  std::ranges::stable_sort(quests_, PellDecoMgr::SortDecoListNoInstalledDown);
}

void PellDecoUI::UpdateDecoListItem() {
  if (!list_ || !PellDecoMgr::getInstance().currentThema()) return;
  SortDecoList();
  list_->clear();
  rows_.clear();
  appendRows();
  list_->jumpToTop();
}

void PellDecoUI::appendRows() {
  constexpr std::size_t RowsAtATime = 21;
  // With 50 quests the batches end at 21, 42 and 50; after that the loop has nothing to do.
  const std::size_t end = std::min(rows_.size() + RowsAtATime, quests_.size());
  while (rows_.size() < end) {
    const auto row = DecoTableCellUI::create();
    row->Init(*list_);
    // A plain pointer that relies on the list to keep the row alive, which is why rows_ is emptied
    // whenever the list is cleared.
    rows_.push_back(row.get());
    fillRow(rows_.size() - 1);
  }
}

void PellDecoUI::fillRow(std::size_t index) {
  rows_[index]->UpdateItem(quests_[index], index == 0);
}

void PellDecoUI::UpdateDecoList() {
  SortDecoList();
  // Lowered first, because refilling a row whose next step is affordable raises it again.
  wallet().noticeDeco = false;
  for (std::size_t i = 0; i < std::min(rows_.size(), quests_.size()); ++i) fillRow(i);
}

void PellDecoUI::UpdateDecoInfo() {
  PellDecoMgr& themes = PellDecoMgr::getInstance();
  const DecoThemaInfo* theme = themes.currentThema();
  if (!theme) return;
  setText("name", fmt::format("{} ({}/{})", theme->name.current(),
                              themes.GetDecoThemaProgress(theme->UID), theme->quests.size()));
  setText("name_0", Text::Themes);
}

DecoTableCellUI* PellDecoUI::GetCurrentDecoTableCellUI() const {
  return rows_.empty() ? nullptr : rows_.front();
}

void PellDecoUI::OnThemaInfoButton() { playFrame().ShowThemaCollectUI(true); }

// The list keeps its distance from the top as it grows, so what is in view stays in view.
void PellDecoUI::OnScrollEvent(ScrollEvent event) {
  constexpr float PauseBetweenLoads = 0.1f;
  if (event != ScrollEvent::ReachedBottom || isRunning(loading_)) return;
  // The wait does nothing but keep loading_ running for 0.1 seconds, so that further events in
  // that time don't load another batch.
  loading_ = run(act::wait(PauseBetweenLoads));
  appendRows();
}

}  // namespace pell
