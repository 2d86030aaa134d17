// Achievements: counters of what the player does, in chains of rising targets.
#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/text/Language.h"

namespace pell {

enum class Achievement {
  GoldEarned,
  GemsEarned,
  RebirthStones,
  DecoInstalled,
  ProductAcquired,
  EmployeeHired,
  EmployeeBuffUsed,
  GuestCalled,
  Rebirth,
  ProductGradeRaised,
  StageQuestCleared,
  GiftBoxOpened,
  AutoDisplayVideo,
  GemBuffVideo,
  RewardBoxVideo,
  RebirthVideo,
};

struct AchieveInfo {
  unsigned UID = 0;
  LocalizedText name;
  Achievement type{};
  int level = 1;     // place in its chain
  double value = 0;  // the target, counted from the start of the chain
  int rewardCah = 0;
  std::string achieveId;

  bool isVideo() const { return type >= Achievement::AutoDisplayVideo; }
  int chainLength() const;
};

struct AchieveData {
  const AchieveInfo* info = nullptr;
  bool completed = false;
  bool rewarded = false;
  double progress = 0;
};

class AchievementMgr : public Singleton<AchievementMgr> {
 public:
  bool LoadData();
  void ClearTable();

  // The first entry of each chain that has not been collected.
  const std::vector<AchieveData*>& GetCurrentAchieveDataList();
  // Counts an event, and saves.
  void UpdateAchievement(Achievement type, double amount);

  AchieveData* GetAchieveData(unsigned uid);
  const AchieveInfo* GetAchieveInfo(unsigned uid) const;

  std::vector<AchieveData> achieves;  // in table order

 private:
  AchieveData* firstUncollected(const AchieveInfo& head);

  std::vector<AchieveInfo> rows_;
  std::vector<AchieveData*> visible_;
};

}  // namespace pell
