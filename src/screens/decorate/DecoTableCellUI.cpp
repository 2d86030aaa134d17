/*
 * Shows one quest of the theme in a list row and carries out what its buttons start. A decoration
 * is paid for step by step, then installed through DecoPlacement and entered in the books; a task
 * either starts a timed quest or clears itself and opens a guide. Taps and auto build share the
 * same steps, but taps are ignored while auto build is on. The row is drawn from the quest's own
 * data, so a change to the quest has to be followed by a redraw.
 */
#include "screens/decorate/DecoTableCellUI.h"

#include <fmt/core.h>

#include "characters/CCustomerSystem.h"
#include "core/util/Format.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/products/PellProductMgr.h"
#include "economy/rewards/AchievementMgr.h"
#include "economy/themes/PellDecoMgr.h"
#include "popups/quests/QuestBannerUI.h"
#include "screens/decorate/DecoPlacement.h"
#include "screens/play/CFramePlay.h"
#include "screens/play/GuideKeys.h"
#include "ui/effect/CNSpineEffect.h"
#include "ui/popup/PopupUIMgr.h"
#include "world/StoreBuilder.h"
#include "world/ground/CGroundMgr.h"

namespace pell {
using namespace engine;

namespace Text {
constexpr TextId StartTask{2000};
constexpr TextId GiftGuestComing{2030};
constexpr TextId Install{2040};
constexpr TextId QuestDone{2041};
}  // namespace Text

namespace Effect {
constexpr EffectId ActiveQuest{2000};
}

namespace {

constexpr Size ItemSize{700, 140};
constexpr float CentreHeight = 65;
constexpr float ThemaCompletionDelay = 3;  // time to admire the last decoration

PellDecoMgr& themes() { return PellDecoMgr::getInstance(); }

bool isPaidFor(const DecoQuestData& quest) { return quest.builtCount >= quest.info->buildSteps; }

// The counts are brought up to date first, so that the saves at the end find the new ones.
void enterInTheBooks(const DecoQuestInfo& decoration) {
  themes().AddDisplayDecoCount(decoration.category);
  themes().AddBuildDecoInfo(&decoration);
  PellProductMgr::getInstance().AddDisplayProduct(decoration.category);
  AchievementMgr::getInstance().UpdateAchievement(Achievement::DecoInstalled, 1);
  wallet().SaveProducts();
  wallet().SaveDecos();
  wallet().SaveAchievement();
}

}  // namespace

void DecoTableCellUI::Init(ListView& list) {
  loadRowLayout("GUI/Deco/2_deco_list.csb", CentreHeight);
  onTap("Button", &DecoTableCellUI::OnBuildButton);
  onTap("setup", &DecoTableCellUI::OnInstallButton);
  onTap("btn_start", &DecoTableCellUI::OnStartQuestButton);
  highlight_ = playEffect(Effect::ActiveQuest, child("center_node"));
  if (highlight_) highlight_->setVisible(false);
  cullBeyond(ItemSize.height / 2);
  insertInto(list, ItemSize);
}

void DecoTableCellUI::UpdateItem(DecoQuestData* quest, bool active) {
  if (!quest) return;
  quest_ = quest;
  active_ = active;
  if (highlight_) highlight_->setVisible(active);
  const bool isBuild = quest->info->isBuild();
  setNodeVisible("Node_main", isBuild);
  setNodeVisible("Node_quest", !isBuild);
  // A cleared quest doesn't count as waiting, and the active row shows neither mark until its
  // quest is cleared.
  setNodeVisible("Node_waiting", !active && !quest->cleared);
  setNodeVisible("complet", quest->cleared);
  setText("complet_txt", Text::QuestDone);
  isBuild ? showBuild() : showTask();
}

void DecoTableCellUI::showBuild() {
  const DecoQuestInfo& info = *quest_->info;
  setSpriteFrameName("item", info.iconName);
  setTexts({{"item_name", info.name}, {"item_contents", info.desc}, {"txt", Text::Install}});
  setText("LoadingBar_num", fmt::format("{}/{}", quest_->builtCount, info.buildSteps));
  setProgress("LoadingBar", quest_->builtCount, info.buildSteps);
  setText("time_num", money2String(info.stepGold));

  // With 2 of 3 steps built the row offers the pay button, at 3 of 3 the install button, and once
  // the quest is cleared neither.
  const bool paying = !quest_->cleared && !isPaidFor(*quest_);
  const bool affordable = paying && wallet().gold >= info.stepGold;
  // Raised for rows that aren't active too; PellDecoUI::UpdateDecoList lowers it before it refills
  // the rows.
  if (affordable) wallet().noticeDeco = true;
  setNodeVisible("Button", paying);
  setWidgetEnabled("Button", affordable && active_);
  setNodeVisible("setup", !quest_->cleared && !paying);
  setWidgetEnabled("setup", active_);
}

void DecoTableCellUI::showTask() {
  const DecoQuestInfo& info = *quest_->info;
  setSpriteFrameName("icon01", info.iconName);
  setNodeVisible("bg_guest", info.type != QuestType::TimedBoss);
  setNodeVisible("bg_guest_boss", info.type == QuestType::TimedBoss);
  setNodeVisible("icon02", info.type == QuestType::Timed);
  setText("quest_content", info.name);
  info.isTimed() ? setText("quest_title", salesGoalText(info)) : setText("quest_title", info.desc);

  // Compares the quest and not the row, since the running quest may by now stand in another row.
  const bool running = wallet().stageQuestRunning && wallet().stageQuest == quest_;
  running ? setText("btn_start_txt", MakeTimeString(wallet().stageQuestLeft))
          : setText("btn_start_txt", Text::StartTask);
  setNodeVisible("btn_start", !quest_->cleared);
  setWidgetEnabled("btn_start", active_ && !running);
}

void DecoTableCellUI::OnBuildButton() {
  if (!themes().isAutoDeco()) StartAutoBuild();
}

void DecoTableCellUI::StartAutoBuild() {
  const double price = quest_->info->stepGold;
  // Auto build gets here without the button, whose disabled state would stop a tap, so the price
  // and the steps are checked again.
  if (wallet().gold < price || isPaidFor(*quest_)) return;
  wallet().gold -= price;
  ++quest_->builtCount;
  wallet().UpdateMyInfo(0);
  wallet().SaveDecos();
  UpdateItem(quest_, active_);
  if (takeGuide(Guide::AfterFirstBuild)) playFrame().ShowDecoGuide();
}

void DecoTableCellUI::OnInstallButton() {
  if (!themes().isAutoDeco()) install(InstalledBy::Hand);
}

void DecoTableCellUI::StartAutoInstall() { install(InstalledBy::AutoBuild); }

void DecoTableCellUI::install(InstalledBy by) {
  // Held from the start, because the row may be dealt another quest on the way: after the redraw
  // below, the method works with decoration and no longer with quest_.
  const DecoQuestInfo& decoration = *quest_->info;
  const bool ready = decoration.isBuild() && isPaidFor(*quest_) && !quest_->cleared;
  if (!ready || themes().isInstalling) return;
  // Set before the rest of the work, so that a second call finds the quest no longer ready.
  quest_->cleared = true;
  wallet().SendDecosComplete(decoration.UID);
  UpdateItem(quest_, false);
  wallet().UpdateMyInfo(0);
  wallet().UpdateProductList();
  themes().MakeDecoBuffValue();
  if (!themes().currentThema()) return;  // no store of that theme to put it in

  // By hand, the flight comes first and reveals the piece when it ends; auto build skips the
  // flight and reveals the piece at once.
  if (const auto placement = DecoPlacement::begin(decoration)) {
    by == InstalledBy::Hand ? placement->flyIn() : placement->OnDecoBuildMoveEnd();
  }
  enterInTheBooks(decoration);
  // The delay runs on the play frame and the callback is static, so neither depends on this row.
  if (themes().isCurrentThemaComplete()) playFrame().after(ThemaCompletionDelay, OnThemaCompleted);
}

void DecoTableCellUI::OnStartQuestButton() {
  if (themes().isInstalling || themes().isAutoDeco()) return;
  returnCamera(1);
  quest_->info->isTimed() ? startTimedTask() : takeLesson();
}

void DecoTableCellUI::StartAutoQuest() {
  // Guided tasks are passed over here and left for the player to start.
  if (quest_->info->isTimed()) startTimedTask();
}

void DecoTableCellUI::startTimedTask() {
  // The quest is started before the redraw, so that the button can show the time left instead of
  // the offer to start.
  wallet().StartStageQuest(quest_, OnQuestFailCallBack);
  showTask();
  showPopup<QuestBannerUI>(Popup::QuestStart, quest_);
}

// A guided task is cleared by starting it, and leads the player to what it teaches.
void DecoTableCellUI::takeLesson() {
  // Copied because UpdateDecoList sorts the list and can deal this row another quest before the
  // switch is reached.
  const QuestType type = quest_->info->type;
  // Rests on the guide types standing together in the enum, from GuideDisplay to GuideHand2; a
  // type outside that range changes nothing.
  if (type < QuestType::GuideDisplay || type > QuestType::GuideHand2) return;
  CFramePlay& frame = playFrame();
  quest_->cleared = true;
  themes().MakeDecoBuffValue();  // the next quest is now the one in hand
  wallet().SendDecosComplete(quest_->UID);
  frame.UpdateDecoList();
  wallet().SaveDecos();

  switch (type) {
    case QuestType::GuideDisplay:
      wallet().GoProductSelectedUI(1);
      return frame.ShowProductDisplayGuide();
    case QuestType::GuideStoreLevel:
      frame.GoStoreUI();
      return frame.ShowStoreLevelUpGuide();
    case QuestType::GuideProductLevel:
      frame.OnProductMgrUI();
      return frame.ShowProductLevelupGuide();
    case QuestType::GuideGiftGuest:
      CCustomerSystem::getInstance().CreateNormalGiftGuest();
      return showShortMessage(Text::GiftGuestComing);
    case QuestType::GuideHand0:
      return frame.ShowMainGuide(GuideHand::Safe);
    case QuestType::GuideHand1:
      return frame.ShowMainGuide(GuideHand::AutoDisplay);
    // Takes what is left of the range checked above, GuideHand2 included.
    default:
      return frame.ShowMainGuide(GuideHand::GemBuff);
  }
}

void DecoTableCellUI::OnQuestFailCallBack() {
  playFrame().UpdateDecoList();  // which offers the task again, in whichever row it now stands
  wallet().SetEnableAutoDeco(false);
}

void DecoTableCellUI::OnThemaCompleted() {
  wallet().SetEnableAutoDeco(false);
  wallet().OnThemaCompleted();
}

void DecoTableCellUI::OnZoomOut() { CGroundMgr::getInstance().setZoomTo(1, 0.5f); }

}  // namespace pell
