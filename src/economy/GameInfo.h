// The game's constants, and the state of the wallet manager's timers.
#pragma once

#include <vector>

#include "core/text/TextId.h"

namespace pell {

struct DecoQuestData;

struct RegularGuestSetInfo {
  TextId name{};
  int bonus = 0;
};

struct GameInfo {
  int storeAD_coolTime = 0;
  int storeAD_readyWaitTime = 0;
  int autoDisplayTime = 0;
  int mainStoreBuffTime = 0;
  int managerStoreBuffTime = 0;
  float managerStoreBufValue = 0;
  unsigned firstRebirthConditionStage = 0;
  unsigned rebirthConditionStage = 0;
  int specialRebirthPrice = 0;
  int safeBoxGiveGoldRate = 0;
  int safeBoxChargeTime = 0;
  int firstRebirthRewardCash = 0;
  std::vector<RegularGuestSetInfo> regularGuestSetInfo;
  std::vector<std::vector<unsigned>> regularGuestSetUIDList;
  std::vector<unsigned> CheckDecoQuestClearCondition;
  std::vector<unsigned> themaReviewEffectUID;

  float gemBuffRate = 0;  // fraction on product income while the gem buff runs
  int autoDisplayLeft = 0;
  bool stageQuestRunning = false;
  double stageQuestGold = 0;
  int stageQuestLeft = 0;
  DecoQuestData* stageQuest = nullptr;
  int safeBoxLeft = 0;  // seconds to the next charge
};

}  // namespace pell
