// Rewards, the reward boxes and their draw, and the levels of the two video boosts.
#pragma once

#include <array>
#include <vector>

#include "core/Singleton.h"
#include "core/text/Language.h"

namespace pell {

enum class RewardType { None, Gem, Cash, ProductCard, Box, GuestSet };
// What a gift guest offers.
enum class GiftKind { Gold, Cash, Box, SpecialBox };

constexpr int MaxADLevel = 50;
constexpr int ThemaGradeCount = 4;

struct RewardInfo {
  unsigned UID = 0;
  LocalizedText name;
  RewardType type = RewardType::None;
  double value = 0;
  unsigned option1 = 0;  // the product, box or guest set
};

// How a box draws at one stretch of the game. Weights and maxima go by rarity.
struct GotchaBand {
  struct Pool {
    int draws = 0;
    std::array<int, 5> weights{};
  };
  Pool fixed, random;
  std::array<int, 5> drawMax{};
};

struct GotchaInfo {
  unsigned UID = 0;
  LocalizedText name;
  int type = 0;   // picks the opening effect
  int grade = 0;  // which of the shop's box counters holds it
  int maxAppearProductGradeCnt = 0;
  std::array<int, ThemaGradeCount> priceByThema{};  // by `GetThemaGradeIndex`
  GotchaBand begin, low, middle, high;
};

struct ADRewardLevelUpInfo {
  int level = 1;
  int needADPlayCnt = 0;
  int autoDisplayTime = 0;
  int nextAddAutoDisplayTime = 0;
  float gemBuffValue = 0;
  float nextAddGemBuffValue = 0;
};

class RewardMgr : public Singleton<RewardMgr> {
 public:
  bool LoadData();
  void ClearTable();
  void Update(float) {}

  const RewardInfo* GetRewardInfo(unsigned uid) const;
  const GotchaInfo* GetGotchaInfo(unsigned uid) const;
  const ADRewardLevelUpInfo* GetADRewardLevelUpInfo(int level) const;

  GiftKind GetNormalGuestRewardType();
  // Draws a box. The cards stay valid until the next draw.
  const std::vector<RewardInfo>& GetGotchaReward(unsigned uid);
  void ClearCurrentGotcha() { contents_.clear(); }

  int specialGuestGoldRewardForCM_Rate = 0;
  int specialGuestCashRewardForNormal = 0;
  int specialGuestCashRewardForCM = 0;
  unsigned normalGuestNormalOpenGotchaUID = 0;
  unsigned normalGuestCMOpenGotchaUID = 0;
  unsigned specialGuestNormalOpenGotchaUID = 0;
  unsigned specialGuestCMOpenGotchaUID = 0;
  double specialGuestNormalOpenPrice = 0;  // gems
  int specialGuestPrimiumOpenPrice = 0;    // cash
  std::vector<GiftKind> normalGuestRewardTypeRate;

 private:
  void dealCards(int originGrade, int count, int usualMax);

  std::vector<RewardInfo> rewards_;
  std::vector<GotchaInfo> boxes_;
  std::vector<ADRewardLevelUpInfo> adLevels_;
  std::vector<RewardInfo> contents_;
  bool boxIsNext_ = false;
};

}  // namespace pell
