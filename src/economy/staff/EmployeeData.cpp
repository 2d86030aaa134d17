/*
 * Reads buff values and costs out of an employee's table lists, turning the one-based level and
 * grade into zero-based indexes.
 */
#include "economy/staff/EmployeeData.h"

#include <algorithm>

#include "core/util/Lookup.h"

namespace pell {

bool EmployeeInfo::hasCountedBuff() const {
  return std::ranges::any_of(buffInfoList, &EmployeeBuffInfo::counted);
}

float EmployeeInfo::buffValue(int buff, int level, int grade) const {
  if (buff < 0 || buff >= std::ssize(buffInfoList)) return 0;
  // Level 3 at grade 2 reads values[2][1].
  return entryOr0(entryOr0(buffInfoList[buff].values, level - 1), grade - 1);
}

double EmployeeData::levelCost() const {
  return entryOr0(entryOr0(info->LevelList, level - 1), grade - 1);
}

double EmployeeData::promotionCost() const { return entryOr0(info->promotionCostList, grade - 1); }

}  // namespace pell
