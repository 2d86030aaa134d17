// The ids of the game's forty popups.
#pragma once

namespace pell {

// The values run from 0 without gaps, because the popup registry uses them as indices into its
// array.
enum class Popup {
  ThemaChange,
  ProductInfo,
  ProductChange,
  EmployeeChange,
  EmployeeInfo,
  EmployeePromotion,
  ADPlay,
  RewardBoxSelect,
  RewardBoxResult,
  QuestStart,
  QuestClear,
  QuestFail,
  ShortMessage,
  GuestTimeStart,
  RegularGuestSetChange,
  ADAutoDisplay,
  ADGemBuff,
  PackageBuy,
  PackageBuyResult,
  EmployeeOpenEvent,
  Rebirth,
  RebirthResult,
  Safe,
  SafeOpen,
  Achievement,
  Signin,
  Option,
  LocalChange,
  About,
  Loading,
  CloudIn,
  CloudOut,
  ThemaStart,
  PlayService,
  Intro,
  Message,
  ProductPromotionResult,
  FirstRebirthReward,
  Help,
  ADOfflineReward,
};

inline constexpr int PopupCount = 40;
// Add new ids above the last one and raise the count. An id put after it would pass this check,
// yet `GetPopupUI` would refuse it.
static_assert(static_cast<int>(Popup::ADOfflineReward) == PopupCount - 1);

}  // namespace pell
