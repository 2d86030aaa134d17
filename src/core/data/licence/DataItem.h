// One item of the goods licences, with its prices, icons and sprites for each grade. Grades count
// from 1; one that the item doesn't have gives 0, none or an empty row.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/data/DataReport.h"

namespace pell {

struct DataItemGrade {
  explicit DataItemGrade(const JsonView& json);

  int grade, priceCash, priceCoin, revenueCoin, exp, stock, enchantSmile, upgradeRecovery;
};

struct DataItemIcon {
  const std::string* GetIcon(int grade) const;

  std::vector<std::string> names;
};

struct DataItemSprite {
  const std::string* GetSprite(int grade, int column) const;
  std::vector<std::string> GetSprites(int grade) const;

  std::vector<std::vector<std::string>> rows;
};

struct DataItemUnlock {
  std::array<long long, 10> values{};
};

class DataItem {
 public:
  explicit DataItem(const JsonView& json);

  // A grade left out is the current one.
  using Grade = std::optional<int>;

  const DataItemGrade* GetGradeData(int grade) const;
  int GetPriceCoin(Grade grade = {}) const { return of(grade, &DataItemGrade::priceCoin); }
  int GetPriceCash(Grade grade = {}) const { return of(grade, &DataItemGrade::priceCash); }
  int GetRevenueCoin(Grade grade = {}) const { return of(grade, &DataItemGrade::revenueCoin); }
  int GetExp(Grade grade = {}) const { return of(grade, &DataItemGrade::exp); }
  int GetEnchantSmile(Grade grade = {}) const { return of(grade, &DataItemGrade::enchantSmile); }
  int GetUpgradeRecovery(Grade grade = {}) const {
    return of(grade, &DataItemGrade::upgradeRecovery);
  }
  int GetStock(Grade grade = {}) const;

  // The grade that earns this revenue; 1 when none does.
  int GetGrade(int revenueCoin) const;
  int currentGrade() const { return grade_; }
  int GetNextGrade() const;
  bool IsMaxGrade() const { return grade_ >= maxGrade; }
  bool IsCash() const { return !grades_.empty() && grades_.front().priceCash != 0; }
  int GetBreakTime() const;
  int GetDisplayEnergy() const { return 0; }
  int GetOrdertime() const { return 0; }

  const std::string* GetIcon(Grade grade = {}) const {
    return icons_.GetIcon(grade.value_or(grade_));
  }
  const std::string* GetShopIcon(Grade grade = {}) const {
    return shopIcons_.GetIcon(grade.value_or(grade_));
  }
  std::string GetSprite(int column, bool front) const { return GetSprite(grade_, column, front); }
  std::string GetSprite(int grade, int column, bool front) const;
  std::vector<std::string> GetSprites(bool front) const { return GetSprites(grade_, front); }
  std::vector<std::string> GetSprites(int grade, bool front) const {
    return sprites(front).GetSprites(grade);
  }
  bool HasSpriteBack() const { return backSprites_.has_value(); }

  bool IsEnabled() const { return enabled_; }
  void SetEnable() { enabled_ = true; }
  bool IsHave() const { return owned_; }
  void SetIsHave(bool owned) { owned_ = owned; }
  void SetGrade(int grade) { grade_ = grade; }
  void Reset();

  // The elements of "item", by position. Most have no meaning to the game.
  unsigned uid;
  std::string name;
  unsigned goodsType;
  int energy;
  float element4;
  bool element5;
  int element6;
  int cookGroup;     // the decoration type that heats it; 0 for none
  std::string kind;  // "out" is taken away rather than eaten in the store
  int breakTime;
  int element10, element11, element12;

  int maxGrade;
  std::optional<DataItemUnlock> unlock;
  std::optional<DataReport> report;

 private:
  int of(Grade grade, int DataItemGrade::*value) const;
  const DataItemSprite& sprites(bool front) const;

  std::vector<DataItemGrade> grades_;
  DataItemIcon icons_;
  DataItemIcon shopIcons_;
  DataItemSprite frontSprites_;
  std::optional<DataItemSprite> backSprites_;
  int grade_ = 0;
  bool enabled_ = false;
  bool owned_ = false;
};

}  // namespace pell
