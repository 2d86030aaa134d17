// What a decoration is doing, and what the balloon over it says.
#pragma once

namespace pell {

enum class DecoState {
  Idle = 0,
  Empty = 1,
  Building = 2,
  GoodsSet = 3,
  Selling = 4,
  SoldOut = 5,
  Making = 6,
  Made = 7,
  ClerkPlace = 9,
};

// Play shows only `None` and `Empty`. The numbers left out repeat the look of a named one.
enum class BalloonLook {
  None = 0,
  Empty = 1,
  NoStock = 2,
  Delivery = 3,
  Building = 4,
  Gauge = 5,
  NoEnergy = 6,
  Hidden = 7,
  Making = 8,
  SoldOut = 9,
  Roulette = 10,
  MakingFailed = 12,
  TouchableGauge = 13,
  MachineCoin = 14,
  Crying = 15,
  Help = 16,
  ClerkPlace = 18,
  OfflineSeller = 19,
  Target = 20,
  PartTimerVacant = 21,
  PartTimerSlot = 22,
  PartTimerConfirm = 23,
  PartTimerConfirmWait = 24,
  PartTimerWorking = 25,
  PartTimerRewardWait = 26,
  PartTimerReward = 27,
  Reward = 28,
  RewardWait = 29,
  PartTimerFailed = 31,
  Blank = 32,
  Smell = 33,
  PetWaiting = 34,
  PetTouch = 35,
  PetExpired = 36,
  Swap = 37,
  HelpCoin = 38,
  HelpEnergy = 39,
  HelpLoading = 44,
  ManufactureEmpty = 46,
  ManufactureStock = 48,
  FriendHelp = 49,
  Last = FriendHelp,
};

}  // namespace pell
