// The chain of stores: their income in gems, the earnings of time away, the store ad and the buffs.
#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/text/Language.h"
#include "economy/Levels.h"
#include "economy/Ticker.h"

namespace pell {

// The crowd that a store's row shows up to a level.
struct StoreCrowd {
  int level = 0;
  int clerks = 0;
  int guests = 0;
};

struct StoreInfo {
  unsigned UID = 0;
  LocalizedText name;
  std::string bgImg;
  double openCash = 0;
  double openGold = 0;
  int questTime = 0;  // seconds between two payments
  int managerResourceUID = 0;
  double startUpgradeCost = 0;
  double startMargin = 0;
  float marginFactor = 0;
  std::vector<StoreCrowd> characterOpenLevelList;

  // Only the first store is open at the start of a run.
  double startLevel() const { return UID == 1 ? 1 : 0; }
};

struct StoreData {
  const StoreInfo* info = nullptr;
  double level = 0;
  double upgradeCost = 0;  // gold
  double margin = 0;       // gems a payment
  int countdown = 0;

  bool isOpen() const { return level > 0; }
};

enum class StoreAdState { Waiting, Offered, Playing };
enum class StoreBuff { DoubleIncome, Gem };

class PellStoreMgr : public Singleton<PellStoreMgr> {
 public:
  struct Buff {
    bool on = false;
    int secondsLeft = 0;
  };

  bool LoadData();
  void UpdateStoreMargin(float dt);

  void MakeAllUpgradeCost();
  void MakeAllMargin();
  static double MakeUpgradeCostByLevel(double cost, double level) { return cost * level; }
  static double MakeMarginByLevel(double margin, float factor, double level) {
    return marginAtLevel(margin, factor, level);
  }
  // With the staff's buff.
  static double marginAt(const StoreInfo& store, double level);
  static double GetTotalUpgradeCost(const StoreData* store, double levels);
  // Raises a store, or opens a closed one, and saves it in one batch with the wallet that paid.
  static void AddLevels(StoreData& store, double levels);
  int GetOpenLevelIndex(unsigned uid);

  StoreData* GetStoreData(unsigned uid);
  const StoreInfo* GetStoreInfo(unsigned uid) const;

  void PlayStoreAD() { enterAdState(StoreAdState::Playing); }
  // Both start the wait for the next offer; the reset also ends the buffs.
  void DeclineStoreAD() { enterAdState(StoreAdState::Waiting); }
  void ResetStoreAD();
  void StartStoreBuff(StoreBuff kind);
  void StopManagerAD() { doubleIncome = false; }

  std::vector<StoreData> stores;  // in table order
  StoreAdState adState = StoreAdState::Waiting;
  bool doubleIncome = false;  // until the store panel stops it
  Buff gemBuff;

 private:
  void payIncome();
  void payTimeAway();
  void tickAd();
  void tickGemBuff();
  void enterAdState(StoreAdState state);

  std::vector<StoreInfo> rows_;
  int adSeconds_ = 0;
  Ticker incomeTicker_, adTicker_, buffTicker_;
};

}  // namespace pell
