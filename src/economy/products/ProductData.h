// A product's table row, the price of its grades, and the player's state of it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/text/Language.h"
#include "core/util/Lookup.h"

namespace pell {

// The goods categories. Stands, products and regular guests meet through them.
namespace Category {
constexpr int Snack = 1, Drink = 2, Cold = 3, Fresh = 4, Ramen = 5, Etc = 6;
}

constexpr int MaxProductGrade = 5;   // stars, from 1
constexpr int OriginGradeCount = 5;  // rarities, from 0

struct ProductInfo {
  unsigned UID = 0;
  LocalizedText name;
  int category = 0;
  int originGrade = 0;
  unsigned openThemaUID = 0;
  int sellTime = 0;
  int startUpgradeCost = 0;
  // One entry a grade.
  std::vector<std::string> iconName;
  std::vector<double> startMargin;
  std::vector<float> marginFactor;
  std::vector<int> sellCountOneTime;
  std::vector<int> displayMaxCount;
};

// What it takes to leave a grade, by the product's `originGrade`.
struct EnchantProductInfo {
  int grade = 1;
  std::array<double, OriginGradeCount> costEnchantStone{};
  std::array<double, OriginGradeCount> needNextEnchantExp{};

  double costFor(const ProductInfo& p) const { return entryOr0(costEnchantStone, p.originGrade); }
  double expFor(const ProductInfo& p) const { return entryOr0(needNextEnchantExp, p.originGrade); }
};

struct ProductData {
  const ProductInfo* info = nullptr;
  double level = 1;
  int grade = 1;
  int exp = 0;
  int owned = 0;
  int sellTime = 0;  // after the employees' buff
  int countdown = 0;
  int stock = 0;
  int keptFlag = 1;
  double upgradeCost = 0;  // gems
  double margin = 0;       // gold a sale

  bool isOwned() const { return owned > 0; }
  // The row's entries for the current grade.
  std::string icon() const { return entryOr0(info->iconName, grade - 1); }
  double startMargin() const { return entryOr0(info->startMargin, grade - 1); }
  float marginFactor() const { return entryOr0(info->marginFactor, grade - 1); }
  int sellCountOneTime() const { return entryOr0(info->sellCountOneTime, grade - 1); }
  int displayMaxCount() const { return entryOr0(info->displayMaxCount, grade - 1); }
};

}  // namespace pell
