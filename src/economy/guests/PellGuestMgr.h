// The guests of the table: customers, gift guests, and the regulars that the player levels and
// calls.
#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/text/TextId.h"
#include "economy/Levels.h"

namespace pell {

enum class GuestType { Customer = 0, Gift = 1, Regular = 10 };

struct GuestInfo {
  unsigned UID = 0;
  unsigned characterUID = 0;
  TextId name{};
  std::string iconName;
  GuestType type{};
  int category = 1;    // a gift guest: 1 premium, 0 normal; a regular: the goods category they buy
  int displayCnt = 1;  // units a regular buys
  double startMargin = 0;
  float marginFactor = 0;
  int startUpgradeCost = 0;
  float upgradeFactor = 0;
};

struct GuestData {
  unsigned UID = 0;
  const GuestInfo* info = nullptr;
  int level = 1;
  bool inSet = false;
  double upgradeCost = 0;  // gold
  double margin = 0;       // percent of the product's margin, for each unit
};

class PellGuestMgr : public Singleton<PellGuestMgr> {
 public:
  bool LoadData();
  void Update(float) {}

  void MakeAllUpgradeCost();
  void MakeAllMargin();
  static double MakeUpgradeCostByLevel(double base, float factor, int level);
  static double MakeMarginByLevel(double base, float factor, int level) {
    return marginAtLevel(base, factor, level);
  }

  bool IsSpecialGiftGuest(unsigned characterUID) const;
  GuestData* GetGiftGuestData(bool premium);
  GuestData* GetRegularGuestData(unsigned uid);
  GuestData* GetNormalGuestData(unsigned uid);
  const GuestInfo* GetGuestInfo(unsigned uid) const;

  // Each in table order.
  std::vector<GuestData> normalGuests, giftGuests, regularGuests;
  std::vector<GuestData*> activeSet;

 private:
  std::vector<GuestInfo> rows_;
};

}  // namespace pell
