/*
 * Pays the income of the open stores in gems, makes up for time away, and runs the store ad and
 * the gem buff. Income, ad and buff each have a ticker fed from the frame update. Loading makes a
 * record for each row, lets the wallet fill in the saved state, and then derives costs and margins
 * from the levels. The ad moves between waiting and offered on its own, but stays in the playing
 * state until another call ends it.
 */
#include "economy/stores/PellStoreMgr.h"

#include <algorithm>

#include "core/util/Calendar.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/Rows.h"
#include "economy/Tables.h"
#include "economy/rewards/AchievementMgr.h"
#include "economy/rewards/RewardMgr.h"
#include "economy/saves/StoredTime.h"

namespace pell {

namespace {

constexpr std::string_view LastSecondKey = "safeLeaveTime";
// In seconds: a gap of 10 or less earns nothing extra.
constexpr std::int64_t ShortestAbsence = 11;
// Earnings from a longer gap go to offlineGem instead of being added to the gems directly.
constexpr std::int64_t LongestPaidAtOnce = 20 * SecondsPerMinute;
constexpr std::int64_t LongestPaidAbsence = 8 * SecondsPerHour;

StoreInfo readStore(JsonView row) {
  StoreInfo store{
      .UID = row["UID"].asUInt(),
      .name = LocalizedText(row["name"]),
      .bgImg = row["bgImg"].asString(),
      .openCash = row["openCash"].asDouble(10'000),
      .openGold = row["openGold"].asDouble(1'000'000'000),
      .questTime = row["questTime"].asInt(100'000'000),
      .managerResourceUID = row["managerResourceUID"].asInt(),
      .startUpgradeCost = row["startUpgradeCost"].asDouble(),
      .startMargin = row["startMargin"].asDouble(),
      .marginFactor = row["marginFactor"].asFloat(),
  };
  // Time away divides the margin by this, so it must not be zero.
  store.questTime = std::max(store.questTime, 1);
  for (JsonView step : row["characterOpenLevelList"]) {
    store.characterOpenLevelList.push_back({step[0].asInt(), step[1].asInt(), step[2].asInt()});
  }
  return store;
}

// However the buff ends, its share of the sales and its clock on the screen end with it.
void endGemBuff(PellStoreMgr::Buff& buff) {
  buff = {};
  wallet().gemBuffRate = 0;
  wallet().screen().FinishMainStoreBuff();
}

}  // namespace

bool PellStoreMgr::LoadData() {
  stores.clear();
  if (!readTable("Table/StoreTable.json", rows_, readStore)) return false;
  for (const StoreInfo& row : rows_) {
    stores.push_back({.info = &row, .level = row.startLevel(), .countdown = row.questTime});
  }
  wallet().LoadStores();
  // Costs and margins depend on the levels, so they come after the wallet has loaded the stores.
  MakeAllUpgradeCost();
  MakeAllMargin();
  return true;
}

void PellStoreMgr::MakeAllUpgradeCost() {
  for (StoreData& store : stores) {
    if (!store.isOpen()) continue;
    store.upgradeCost = MakeUpgradeCostByLevel(store.info->startUpgradeCost, store.level);
  }
}

void PellStoreMgr::MakeAllMargin() {
  for (StoreData& store : stores) {
    if (store.isOpen()) store.margin = marginAt(*store.info, store.level);
  }
}

double PellStoreMgr::marginAt(const StoreInfo& store, double level) {
  const double margin = MakeMarginByLevel(store.startMargin, store.marginFactor, level);
  return wallet().employeeBuff.raise(margin, BuffKind::StoreMargin);
}

double PellStoreMgr::GetTotalUpgradeCost(const StoreData* store, double levels) {
  return store ? costOfLevels(store->info->startUpgradeCost, store->level, levels) : 0;
}

void PellStoreMgr::AddLevels(StoreData& store, double levels) {
  const StoreInfo& row = *store.info;
  store.level += levels;
  // Uses the same formulas as the two MakeAll methods, so a raised store matches a recomputed one.
  // With a start cost of 50, reaching level 4 sets the next cost to 200.
  store.upgradeCost = MakeUpgradeCostByLevel(row.startUpgradeCost, store.level);
  store.margin = marginAt(row, store.level);
  wallet().UpdateMyInfo(0);
  wallet().SaveStores();
}

int PellStoreMgr::GetOpenLevelIndex(unsigned uid) {
  const StoreData* store = GetStoreData(uid);
  if (!store) return 0;
  const auto& steps = store->info->characterOpenLevelList;
  for (int j = 0; j < std::ssize(steps); ++j) {
    // Each step covers levels up to and including its own: with steps at 10 and 25, level 10 gives
    // index 0 and level 11 gives 1.
    if (store->level <= steps[j].level) return j;
  }
  return 0;
}

StoreData* PellStoreMgr::GetStoreData(unsigned uid) { return findRecord(stores, uid); }

const StoreInfo* PellStoreMgr::GetStoreInfo(unsigned uid) const {
  return findRow(rows_, &StoreInfo::UID, uid);
}

void PellStoreMgr::UpdateStoreMargin(float dt) {
  if (incomeTicker_.reaches(dt)) {
    payIncome();
    payTimeAway();
  }
  if (adTicker_.exceeds(dt)) tickAd();
  // The ticker is tested first so that it gets its time every frame, buff or no buff.
  if (buffTicker_.exceeds(dt) && gemBuff.on) tickGemBuff();
}

void PellStoreMgr::payIncome() {
  MyStorePlayMainMgr& my = wallet();
  double gems = 0;
  for (StoreData& store : stores) {
    // Closed stores drop out before the decrement, so their countdown stands still. A questTime of
    // 5 counts 4, 3, 2, 1 and pays on the fifth tick.
    if (!store.isOpen() || --store.countdown >= 1) continue;
    store.countdown = store.info->questTime;
    gems += store.margin;
  }
  if (gemBuff.on) {
    const auto* boost = RewardMgr::getInstance().GetADRewardLevelUpInfo(my.gemBuffADLevel);
    // The boosts multiply one another: 100 gems with a gemBuffValue of 0.5 become 150, doubling
    // makes 300, and a rebirth bonus of 20 percent makes 360.
    if (boost) gems += gems * boost->gemBuffValue;
  }
  if (doubleIncome) gems *= 2;
  gems += gems * my.rebirthBonusPercent() / 100;

  // On a tick when no store is due this adds 0, but the refreshes below still run.
  my.gem += gems;
  AchievementMgr::getInstance().UpdateAchievement(Achievement::GemsEarned, gems);
  my.SaveAchievement();
  my.UpdateMyInfo(0);
  my.UpdatePellStore();
  my.UpdateProductList();
}

// The time is stored every second, so any gap in it is time in which no frame ran.
void PellStoreMgr::payTimeAway() {
  const std::int64_t away = secondsSince(LastSecondKey, storableNow());
  if (away >= ShortestAbsence) {
    double gemsPerSecond = 0;
    for (const StoreData& store : stores) {
      // Uses the stored margin, which already has the staff's buff; the gem buff, the doubling and
      // the rebirth bonus are not applied to time away.
      if (store.isOpen()) gemsPerSecond += store.margin / store.info->questTime;
    }
    double& purse = away > LongestPaidAtOnce ? wallet().offlineGem : wallet().gem;
    // Ten hours at 2 gems a second is cut to 28,800 seconds and puts 57,600 into offlineGem.
    // Exactly 20 minutes still goes to gem.
    purse += static_cast<double>(std::min(away, LongestPaidAbsence)) * gemsPerSecond;
  }
  wallet().UpdateMyInfo(0);
  // Stamped after paying, or the next tick would find the same gap and pay it again.
  storeNow(LastSecondKey);
}

void PellStoreMgr::tickAd() {
  if (adState == StoreAdState::Playing) return;
  const bool offered = adState == StoreAdState::Offered;
  // An offer runs for the ready time and a wait for the cooldown, both counted by the same field.
  if (++adSeconds_ < (offered ? wallet().storeAD_readyWaitTime : wallet().storeAD_coolTime)) return;
  enterAdState(offered ? StoreAdState::Waiting : StoreAdState::Offered);
  wallet().ShowStoreAD(!offered);
}

void PellStoreMgr::enterAdState(StoreAdState state) {
  adState = state;
  // Every change of state starts the count afresh, so the time spent in the last state never
  // shortens the new one.
  adSeconds_ = 0;
  adTicker_.reset();
}

void PellStoreMgr::ResetStoreAD() {
  enterAdState(StoreAdState::Waiting);
  doubleIncome = false;
  if (gemBuff.on) endGemBuff(gemBuff);
}

void PellStoreMgr::StartStoreBuff(StoreBuff kind) {
  if (kind == StoreBuff::DoubleIncome) {
    doubleIncome = true;
  } else if (kind == StoreBuff::Gem) {
    // Replaces a running buff, so a second one restarts the time instead of adding to it.
    gemBuff = {.on = true, .secondsLeft = wallet().mainStoreBuffTime};
    wallet().screen().UpdateMainStoreBuff();
  }
}

void PellStoreMgr::tickGemBuff() {
  // The tick that brings the count to 0 still shows the buff; the one after it ends the buff.
  if (gemBuff.secondsLeft >= 1) {
    --gemBuff.secondsLeft;
    wallet().screen().UpdateMainStoreBuff();
  } else {
    endGemBuff(gemBuff);
  }
}

}  // namespace pell
