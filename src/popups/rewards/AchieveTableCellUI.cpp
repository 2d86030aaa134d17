/*
 * Shows one step of an achievement chain as a list row and lets the player claim it. A claim pays
 * the cash, marks the step as rewarded and moves its progress to the next step, which then takes
 * over the same row. At the end of the chain the row stays on its last step and says that the
 * chain is finished.
 */
#include "popups/rewards/AchieveTableCellUI.h"

#include <fmt/core.h>

#include "core/util/Format.h"
#include "core/util/Numbers.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/rewards/AchievementMgr.h"
#include "popups/rewards/RewardListPopupUI.h"
#include "screens/RewardFlight.h"

namespace pell {

namespace Text {
constexpr TextId Claim{7200};
constexpr TextId ChainFinished{7203};
}  // namespace Text

namespace {

bool endsChain(const AchieveInfo& info) { return info.level >= info.chainLength(); }

// Pays the reward, and answers with the entry that carries the progress on: the same one at the end
// of the chain.
AchieveData* collect(AchieveData& entry) {
  entry.rewarded = entry.completed = true;
  wallet().addCash(entry.info->rewardCah);
  wallet().UpdateMyInfo(0);
  // The steps of a chain have consecutive UIDs. The last step must not look further, because the
  // next UID would not belong to its chain.
  AchieveData* next = endsChain(*entry.info)
                          ? nullptr
                          : AchievementMgr::getInstance().GetAchieveData(entry.info->UID + 1);
  // Progress counts on through the chain: a step claimed at 12 of 10 leaves a following goal of 50
  // at 12/50.
  if (next) next->progress = entry.progress;
  // Saved only now, so that the claimed step and the progress handed on are stored together.
  wallet().SaveAchievement();
  return next ? next : &entry;
}

}  // namespace

void AchieveTableCellUI::InitUI() {
  loadRowLayout("GUI/MainUI/1_store_popup_achieve_list.csb", "Node_achieve",
                RewardListPopupUI::CardOffset);
  onTap("Button_achieve", &AchieveTableCellUI::OnGetButton);
}

void AchieveTableCellUI::UpdateItem(AchieveData* entry, int row) {
  row_ = row;
  // Without an entry the row keeps its former one and its old look, though the row number has
  // already changed.
  if (!entry) return;
  entry_ = entry;
  const AchieveInfo& info = *entry->info;
  const bool reached = entry->progress >= info.value;
  const bool finished = entry->rewarded && endsChain(info);
  // Icon files are numbered from 1 and the types from 0, so type 0 takes achive_icon1.png.
  setSpriteFrameName("achieve_icon", fmt::format("achive_icon{}.png", underlying(info.type) + 1));
  setText("achieve_name", info.name.current());
  setText("loading_num", money2String(entry->progress) + "/" + money2String(info.value));
  setProgress("LoadingBar", entry->progress, info.value);
  setText("txt_achieve", Text::Claim);
  finished ? setText("achieve_num", Text::ChainFinished)
           : setText("achieve_num", std::to_string(info.rewardCah));
  setNodeVisible("cash_icon", !finished);
  setNodeVisible("Node_ready", reached && !finished);
  // On a finished chain the button can stay enabled, and OnGetButton() then turns the tap away.
  setWidgetEnabled("Button_achieve", reached);
}

void AchieveTableCellUI::OnGetButton() {
  // Collecting sets both flags, so a step that has been paid can't be claimed twice.
  if (!entry_ || (entry_->rewarded && entry_->completed)) return;
  // The row switches to the next step at once, and its button stays enabled only if that goal is
  // reached too.
  UpdateItem(collect(*entry_), row_);
  flyCash();
}

void AchieveTableCellUI::flyCash() {
  constexpr int FirstTag = 2000, AbovePopups = 21;
  const engine::Node* button = child("Button_achieve");
  if (!button) return;
  const engine::Point from = button->pointToScene(button->size().middle());
  // The row number keeps the tags of different rows apart: row 3 launches with 2003.
  RewardFlight{"money_big.png", To::Cash}.launch(from, AbovePopups, FirstTag + row_);
}

}  // namespace pell
