// An employee's table row and the player's state of them.
#pragma once

#include <string>
#include <vector>

#include "core/text/Language.h"
#include "economy/MyInfo.h"

namespace pell {

constexpr int MaxEmployeeLevel = 10;
constexpr int MaxEmployeeGrade = 4;
constexpr int MaxEmployeeBuffs = 3;

enum class BuffState { Ready, Active, Cooling };
// How the panels write a buff's value: "+3", "+2.5%", "-2s".
enum class BuffForm { Count, Percent, Seconds };

struct EmployeeBuffInfo {
  BuffKind kind{};
  BuffForm form{};
  bool counted = false;                    // whether it works while the employee is active
  std::vector<std::vector<float>> values;  // by level, then by grade
};

struct EmployeeInfo {
  unsigned UID = 0;
  LocalizedText name, desc, buffCoolTimeDesc, buffActiveTimeDesc;
  std::string iconName;
  unsigned clerkUID = 0;
  unsigned clerkHeadPartsUID = 0;
  unsigned clerkBodyPartsUID = 0;
  unsigned openThemaUID = 1;
  double openPrice = 0;
  int buffActiveTime = 0;
  int buffCoolTime = 0;
  std::vector<double> promotionCostList;  // enchant stones, by grade
  std::vector<EmployeeBuffInfo> buffInfoList;
  std::vector<std::vector<double>> LevelList;  // gold, by level, then by grade

  bool hasCountedBuff() const;
  // Zero where the table has no such buff, level or grade.
  float buffValue(int buff, int level, int grade) const;
};

struct EmployeeData {
  unsigned UID = 0;
  const EmployeeInfo* info = nullptr;
  unsigned checkDecoSID = 0;  // the counter they serve
  int level = 1;
  int grade = 1;
  bool owned = false;
  BuffState buffState = BuffState::Ready;
  int activeLeft = 0;
  int coolLeft = 0;
  bool inField = false;

  // At the current level and grade.
  float buffValue(int buff) const { return info->buffValue(buff, level, grade); }
  double levelCost() const;
  double promotionCost() const;
};

}  // namespace pell
