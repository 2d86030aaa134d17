// The player's wallet and progress.
#pragma once

#include <array>
#include <cstddef>

namespace pell {

enum class BuffKind {
  SellTime,       // seconds off every product's sell time
  ProductMargin,  // percent on product and guest margins
  Restock,        // units added to every restock
  StoreMargin,    // percent on store margins
};

// The sums of the working employees' buffs.
struct EmployeeBuffs {
  static constexpr int KindCount = 4;

  float& operator[](BuffKind kind) { return sums[static_cast<std::size_t>(kind)]; }
  float operator[](BuffKind kind) const { return sums[static_cast<std::size_t>(kind)]; }
  // `margin` with the percent of that kind on top.
  double raise(double margin, BuffKind kind) const {
    return (*this)[kind] > 0 ? margin + (*this)[kind] * 0.01 * margin : margin;
  }

  std::array<float, KindCount> sums{};
};

struct MyInfo {
  int rebirthLevel = 1;
  double gold = 50;
  double gem = 0;
  int cash = 0;
  double enchantStone = 50;
  unsigned themaUID = 1;
  unsigned maxThemaUID = 1;
  int regularGuestSetIndex = 0;
  int safeBoxCount = 0;
  double goldPerSecond = 0;    // paid by this second's sales
  double incomePerSecond = 0;  // expected of the stocked displays
  int autoDisplayADLevel = 1;
  int autoDisplayADPlayCnt = 0;
  int gemBuffADLevel = 1;
  int gemBuffADPlayCnt = 0;
  bool noticeDeco = false;
  bool noticeSale = false;
  bool noticeStore = false;
  bool noticeEnchant = false;
  EmployeeBuffs employeeBuff;
  float decoBuff = 0;  // percent on product income
  int prevWeek = 0;    // weekday of the shop's last sale draw
  double offlineGem = 0;

  int safeBoxCapacity() const { return rebirthLevel + 4; }
  int rebirthBonusPercent() const { return 5 * rebirthLevel - 5; }
  // Pays cash in. A full purse stays full.
  void addCash(double amount);
};

}  // namespace pell
