/*
 * Shows one store of the chain and takes the taps on it. Init builds the layout, the crowd and the
 * bulk buttons, and must come before UpdateItem, which keeps the store, fills the open or the
 * closed half and raises the notice. A tap checks again, pays from the wallet and goes through the
 * panel, whose UpdateStore comes back to refresh the rows. Between refreshes, update moves the
 * income bar by itself, and followCountdown brings it back in step with the store's countdown.
 */
#include "screens/stores/StoreTableCellUI.h"

#include <fmt/core.h>

#include "core/CGameShare.h"
#include "core/text/LocalizeTextManager.h"
#include "core/util/Format.h"
#include "core/util/Numbers.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/stores/PellStoreMgr.h"
#include "engine/widgets/LoadingBar.h"
#include "platform/ZQMgr.h"
#include "popups/videos/ADPlayPopupUI.h"
#include "screens/Captions.h"
#include "screens/RewardFlight.h"
#include "screens/stores/PellStoreUI.h"
#include "ui/effect/CNSpineEffect.h"
#include "ui/popup/PopupUIMgr.h"

namespace pell {
using namespace engine;

namespace Text {
constexpr TextId OpenWithCash{1003};
constexpr TextId OpenWithGold{1004};
constexpr TextId OpenForFree{1006};
}  // namespace Text

namespace Effect {
constexpr EffectId StoreLamps{1000};
constexpr EffectId StoreLevelUp{1001};
constexpr EffectId RushWind{1004};
constexpr EffectId RushRim{1005};
constexpr EffectId RushLights{1006};
}  // namespace Effect

namespace {

// Half of the 160 that PellStoreUI's RowSize gives a row, so the two must change together.
constexpr float HalfHeight = 80;

constexpr std::pair<std::string_view, EffectId> SpeedUpEffects[] = {
    {"Node_speedup_spine_in", Effect::RushWind},
    {"Node_speedup_spine_out", Effect::RushRim},
    {"Node_roof_spine", Effect::RushLights},
};

}  // namespace

// Runs without a store, as PellStoreUI::InitUI makes a row only to load its files. Nothing in here
// may therefore read store_ at once.
void StoreTableCellUI::Init() {
  loadRowLayout("GUI/Store/1_store_list.csb", HalfHeight);
  cullBeyond(HalfHeight);
  incomeLayout_ = embed("GUI/Store/1_store_list_ani_income.csb", "Node_income");
  levelLayout_ = embed("GUI/Store/1_store_list_levelup.csb", "node_lv_ani");
  incomeBar_ = child<LoadingBar>("loading");
  crowd_.emplace(layout());
  // The price function reads store_ when it is called, not now, so it follows whatever store
  // UpdateItem sets later.
  bulk_.emplace(layout(), wallet().gold, [this](double levels) {
    return PellStoreMgr::GetTotalUpgradeCost(store_, levels);
  });

  playEffect(Effect::StoreLamps, child("spine_light"));
  // The effects are started once here; from then on a speed-up only shows or hides their anchors.
  for (const auto& [anchor, effect] : SpeedUpEffects) playEffect(effect, child(anchor));
  // Needs crowd_, which is why it comes after the crowd is made.
  showSpeedUp(false);

  onTap("upgrade_Button", &StoreTableCellUI::OnUpgradeButton);
  onTap("upgrade_Button_lv10", &StoreTableCellUI::OnUpgrade10Button);
  onTap("upgrade_Button_lv_f", &StoreTableCellUI::OnUpgrade100Button);
  onTap("cash_contract_Button", &StoreTableCellUI::OnCashOpenButton);
  onTap("gold_contract_Button", &StoreTableCellUI::OnGoldOpenButton);
  onTap("free_contract_Button", &StoreTableCellUI::OnFreeOpenButton);
  onTap("pop_cm", &StoreTableCellUI::OnADPlayButton);
  startUpdates();
}

std::shared_ptr<Layout> StoreTableCellUI::embed(std::string_view file, Name anchor) {
  const auto part = engine::create<Layout>(file);
  if (Node* node = child(anchor)) node->add(part, 1);
  // Returned even if the anchor is missing, so that the caller still has a layout to play, though
  // nobody sees it.
  return part;
}

void StoreTableCellUI::UpdateItem(StoreData* store, int index) {
  index_ = index;
  // Without a store the row keeps the one it had, and only its index changes.
  if (!store) return;
  store_ = store;
  setText("txt_member", store->info->name.current());
  setText("store_num_txt", std::to_string(store->info->UID));
  setSpriteFrameName("roof", store->info->bgImg);
  setNodeVisible("spine_light", store->isOpen());
  setNodeVisible("Node_opened", store->isOpen());
  setNodeVisible("Node_closed", !store->isOpen());
  crowd_->show(*store);
  store->isOpen() ? showOpen() : showClosed();
  // Shown rows raise their notice here, while PellStoreUI calls it directly for hidden ones.
  raiseNotice();
}

void StoreTableCellUI::showOpen() {
  setText("txt_now", levelText(store_->level));
  setText("loading_txt1_next", money2String(store_->margin));
  setText("loading_txt2", MakeTimeString(store_->countdown));
  followCountdown();

  // The label shows the gain and not the new total: if the margin would go from 100 to 130, it
  // reads as 30 with a plus sign.
  const double nextMargin = PellStoreMgr::marginAt(*store_->info, store_->level + 1);
  if (nextMargin > store_->margin)
    setText("time_num", "+" + money2String(nextMargin - store_->margin));

  // Gold equal to the price is enough.
  const bool affordable = wallet().gold >= store_->upgradeCost;
  setText("gold_num_main", money2String(store_->upgradeCost));
  setWidgetEnabled("upgrade_Button", affordable);
  setNodeVisible("layer_off_upgrade", !affordable);
  bulk_->refresh();
}

void StoreTableCellUI::showClosed() {
  const StoreInfo& info = *store_->info;
  const int cashPrice = saturate(info.openCash);
  // A cash price of 0 marks a store that is opened by watching a video; any other price brings up
  // the paid contract.
  setNodeVisible("Node_contract1", cashPrice != 0);
  setNodeVisible("Node_contract3", cashPrice == 0);
  setTexts({{"txt_contract1", Text::OpenWithCash},
            {"txt_contract2", Text::OpenWithGold},
            {"txt_contract3", Text::OpenForFree}});
  setText("jewel_num_contract1", std::to_string(cashPrice));
  setText("gold_num_contract2", money2String(info.openGold));
  setText("txt_promise", fmt::format("{} / {}{}", money2String(info.startMargin), info.questTime,
                                     localized(Text::SecondsUnit)));

  // A button works only if the store is next in line and its price can be paid, and the padlock
  // shows in exactly the other cases. The place in line is worked out once for all three buttons.
  const auto allow = [this, isNext = isNextToOpen()](Name button, Name padlock, bool affordable) {
    setWidgetEnabled(button, isNext && affordable);
    setNodeVisible(padlock, !(isNext && affordable));
  };
  allow("cash_contract_Button", "layer_off1", affordsCashOpening());
  allow("gold_contract_Button", "layer_off2", affordsGoldOpening());
  // There is nothing to pay here, so only the place in line counts.
  allow("free_contract_Button", "layer_off3", true);
}

void StoreTableCellUI::showSpeedUp(bool running) {
  setNodeVisible("Node_speedup", running);
  for (const auto& [anchor, effect] : SpeedUpEffects) setNodeVisible(anchor, running);
  crowd_->setHurrying(running);
}

// Adds to the wallet's notice without ever lowering it, so one row can't undo what another has
// raised; UpdateStore clears it before asking the rows. An open store counts only if the one after
// it exists and is still closed, and its own next level can be paid. A closed one counts if it is
// next in line and either price can be paid, which a cash price of 0 meets with an empty purse.
void StoreTableCellUI::raiseNotice() const {
  if (!store_) return;
  const StoreData* next = PellStoreMgr::getInstance().GetStoreData(store_->info->UID + 1);
  wallet().noticeStore |= store_->isOpen()
                              ? next && !next->isOpen() && wallet().gold >= store_->upgradeCost
                              : isNextToOpen() && (affordsCashOpening() || affordsGoldOpening());
}

bool StoreTableCellUI::isNextToOpen() const {
  // Stores open in the order of their UIDs: store 5 is next only while it is closed and store 4 is
  // open. A store with no predecessor is never next.
  const StoreData* previous = PellStoreMgr::getInstance().GetStoreData(store_->info->UID - 1);
  return !store_->isOpen() && previous && previous->isOpen();
}

bool StoreTableCellUI::affordsCashOpening() const {
  return store_->info->openCash <= wallet().cash;
}

bool StoreTableCellUI::affordsGoldOpening() const {
  return store_->info->openGold <= wallet().gold;
}

void StoreTableCellUI::SetUpgrade(double levels) {
  // Checked again at the tap, since the gold may have been spent since the buttons were last
  // refreshed.
  if (!store_ || !store_->isOpen() || !bulk_->affords(levels)) return;
  // Written before the levels are added, while the store still has its old income; the refresh
  // below writes the new one beside it.
  setText("loading_txt1_last", money2String(store_->margin));
  // Priced and paid before the levels are added, so that the cost is counted from the level the
  // store still has.
  wallet().gold -= PellStoreMgr::GetTotalUpgradeCost(store_, levels);
  PellStoreMgr::AddLevels(*store_, levels);
  setText("txt_last", levelText(store_->level));
  bulk_->offerAfterPurchase();

  panel_.UpdateStore();  // the other rows may have become too dear
  playEffect(Effect::StoreLevelUp, child("Node_levelup"));
  incomeLayout_->play();
  levelLayout_->play();
}

void StoreTableCellUI::OnOpenStoreTable() {
  // The panel adds the level that opens the store and then refreshes the rows, this one included.
  if (store_) panel_.OnOpenStoreTable(*store_);
}

void StoreTableCellUI::OnCashOpenButton() {
  if (!isNextToOpen() || !affordsCashOpening()) return;
  // Paid before the opening, because that refreshes the rows against what is left in the wallet.
  wallet().cash -= saturate(store_->info->openCash);
  OnOpenStoreTable();
}

void StoreTableCellUI::OnGoldOpenButton() {
  if (!isNextToOpen() || !affordsGoldOpening()) return;
  wallet().gold -= store_->info->openGold;
  OnOpenStoreTable();
}

// Hands over the store and not the row, since a rebuild may drop the row before the video ends.
void StoreTableCellUI::OnFreeOpenButton() { panel_.offerOpeningVideo(*store_); }

void StoreTableCellUI::OnADPlayButton() {
  wallet().ShowStoreAD(false);
  PellStoreMgr::getInstance().PlayStoreAD();
  showPopup<ADPlayPopupUI>(Popup::ADPlay, ADPlayPopupUI::Offer::StoreIncome);
}

void StoreTableCellUI::OnReviewOk() {
  // The callback uses this row, which may be gone by the time the answer comes, hence whileAlive.
  ZQMgr::getInstance().toolAppraise(whileAlive([this](bool done) { OnReviewCompleted(done); }));
}

// The bar runs by itself, and is set right when the row is new and whenever a period begins.
void StoreTableCellUI::followCountdown() {
  // A new row starts where the store stands: 5 seconds left of 20 give a progress of 0.75. After
  // that, only the start of a period corrects it. A bar at 0.9 is then late and is set to 1, so
  // that the next update sends the gem and starts over; one at 0.1 has already done so and goes
  // back to 0.
  const int period = store_->info->questTime;
  if (!shownCountdown_) {
    incomeProgress_ = 1 - static_cast<float>(store_->countdown) / static_cast<float>(period);
  } else if (store_->countdown == period && shownCountdown_ != period) {
    // A bar that the payment has overtaken still owes its gem.
    incomeProgress_ = incomeProgress_ > 0.5f ? 1 : 0;
  }
  // Remembered so that a period starts only once: with a period of 20, going from 1 to 20 is a
  // start, but a second refresh at 20 is not and leaves the bar alone.
  shownCountdown_ = store_->countdown;
}

void StoreTableCellUI::update(float seconds) {
  // The bar stands still while the panel is hidden; the rows made at the next showing take their
  // place from the countdown.
  if (!panel_.visible() || !store_ || !store_->isOpen()) return;
  // The cast keeps the division in fractions: half a second of a 20-second period adds 0.025.
  incomeProgress_ += seconds / static_cast<float>(store_->info->questTime);
  if (incomeProgress_ >= 1) {
    // Any overshoot is dropped, as followCountdown evens out small differences at the next period.
    incomeProgress_ = 0;
    flyGem();
  }
  // The bar empties as the payment draws near: a progress of 0.25 shows 75 percent.
  if (incomeBar_) incomeBar_->setPercent((1 - incomeProgress_) * 100);
}

// From the store's till to the wallet, if the row is in view.
void StoreTableCellUI::flyGem() {
  constexpr float TopMargin = 30;
  constexpr int FirstTag = 1000;
  constexpr int FlightZ = 5;
  const auto view = list();
  const float height = heightInList();
  // A row below -80 is wholly under the lower edge, and one less than 30 from the top counts as
  // out of view: in a list 900 high, gems fly from heights of -80 to 870.
  if (!view || height < -HalfHeight || height > view->size().height - TopMargin) return;

  const CGameShare& share = CGameShare::getInstance();
  // The offset is in layout units and is scaled to the screen: at height 100 and a scale of 1.5,
  // the gem starts 285 to the left of the bottom point and 375 above it.
  const Point till = share.bottom + Point{-190, height + 150} * share.uiScale;
  // The tag differs from row to row: the first row uses 1000, the fourth 1003.
  RewardFlight{"jewel_big2.png", To::Gems}.launch(till, FlightZ, FirstTag + index_);
}

}  // namespace pell
