/*
 * Builds one player record for each row of the staff table and tracks who stands in the store. The
 * records point into the rows and the field list points into the records, so neither vector may be
 * resized while something points into it. Placing and removing go through two private helpers that
 * keep an employee's flag and the list in step, and the calling method then reports or saves the
 * result.
 */
#include "economy/staff/PellEmployeeMgr.h"

#include <fmt/format.h>

#include <algorithm>

#include "economy/MyStorePlayMainMgr.h"
#include "economy/Rows.h"
#include "economy/Tables.h"

namespace pell {

namespace {

constexpr unsigned FirstEmployee = 1;

template <class T>
std::vector<std::vector<T>> readByLevelAndGrade(JsonView levels) {
  std::vector<std::vector<T>> values;
  for (JsonView grades : levels) values.push_back(readColumn<T>(grades));
  return values;
}

EmployeeInfo readEmployee(JsonView row) {
  EmployeeInfo employee{
      .UID = row["UID"].asUInt(),
      .name = LocalizedText(row["name"]),
      .desc = LocalizedText(row["desc"]),
      .buffCoolTimeDesc = LocalizedText(row["buffCoolTimeDesc"]),
      .buffActiveTimeDesc = LocalizedText(row["buffActiveTimeDesc"]),
      .iconName = row["iconName"].asString(),
      .clerkUID = row["clerkUID"].asUInt(),
      .clerkHeadPartsUID = row["clerkHeadPartsUID"].asUInt(),
      .clerkBodyPartsUID = row["clerkBodyPartsUID"].asUInt(),
      .openThemaUID = row["openThemaUID"].asUInt(1),
      .openPrice = row["openPrice"].asDouble(99'999'999'999'999),
      .buffActiveTime = row["buffActiveTime"].asInt(),
      .buffCoolTime = row["buffCoolTime"].asInt(),
      .promotionCostList = row["promotionCostList"][0].asList<double>(),
      .LevelList = readByLevelAndGrade<double>(row["LevelList"]),
  };
  for (JsonView buff : row["buffInfoList"]) {
    // The value columns are numbered from one, so the first buff reads BuffValueList1. Entries
    // past the third are dropped.
    const std::size_t number = employee.buffInfoList.size() + 1;
    if (number > MaxEmployeeBuffs) break;
    employee.buffInfoList.push_back({
        .kind = BuffKind(std::clamp(buff[0].asInt(), 0, EmployeeBuffs::KindCount - 1)),
        .form = buff[1].as<BuffForm>(),
        .counted = buff[2].asInt() == 1,
        .values = readByLevelAndGrade<float>(row[fmt::format("BuffValueList{}", number)]),
    });
  }
  return employee;
}

void reportPlacements() {
  wallet().MakeBuffValue();
  wallet().UpdateEmployeeInfo();
}

}  // namespace

bool PellEmployeeMgr::LoadData() {
  // Cleared before the employees, because it holds their addresses.
  inFieldList.clear();
  employees.clear();
  if (!readTable("Table/EmployeeTable.json", rows_, readEmployee)) return false;
  for (const EmployeeInfo& row : rows_) {
    // The list is empty only while the first record is being made, so only the first row starts
    // out owned.
    employees.push_back({.UID = row.UID, .info = &row, .owned = employees.empty()});
  }
  // Saved state goes in after the loop, when the records no longer move in memory.
  wallet().LoadEmployees();
  return true;
}

void PellEmployeeMgr::place(EmployeeData* employee) {
  // Without the flag check, placing someone twice would list them twice.
  if (!employee || employee->inField) return;
  employee->inField = true;
  inFieldList.push_back(employee);
}

void PellEmployeeMgr::takeOut(EmployeeData* employee) {
  if (!employee) return;
  employee->inField = false;
  std::erase(inFieldList, employee);
}

void PellEmployeeMgr::SetInFieldEmployeeData(unsigned uid) {
  place(GetEmployeeData(uid));
  reportPlacements();
}

void PellEmployeeMgr::SetOutFieldEmployeeData(unsigned uid) {
  takeOut(GetEmployeeData(uid));
  reportPlacements();
}

void PellEmployeeMgr::ChangeFieldEmployeeData(unsigned inUID, unsigned outUID) {
  // The leaver goes first and unreported, so the buffs are worked out once, with both changes in
  // place.
  takeOut(GetEmployeeData(outUID));
  SetInFieldEmployeeData(inUID);
  wallet().UpdateEmployeeList();
}

void PellEmployeeMgr::AddFieldEmployeeData() {
  // Takes the first employee in table order who is not in the field. When all are placed, nothing
  // changes but the save still runs.
  place(findRow(employees, &EmployeeData::inField, false));
  wallet().SaveEmployees();
}

void PellEmployeeMgr::LoadInFieldEmployeeData(const std::vector<unsigned>& uids) {
  // Walks all employees rather than the field list, since takeOut erases from that list. Starting
  // from empty also makes the new list follow the order of the given UIDs.
  for (EmployeeData& employee : employees) takeOut(&employee);
  for (unsigned uid : uids) place(GetEmployeeData(uid));
  reportPlacements();
  wallet().UpdateEmployeeList();
}

void PellEmployeeMgr::ResetInFieldEmpoyeeData() {
  const unsigned kept = inFieldList.empty() ? FirstEmployee : inFieldList.front()->UID;
  // Whoever leaves gives up their counter, or it would count as served for ever.
  for (EmployeeData& employee : employees) {
    if (employee.UID != kept) employee.checkDecoSID = 0;
  }
  LoadInFieldEmployeeData({kept});
}

void PellEmployeeMgr::SetEmployeeCheckDecoSid(unsigned uid, unsigned sid) {
  if (EmployeeData* employee = GetEmployeeData(uid)) employee->checkDecoSID = sid;
}

// A counter is taken if any employee's record names it, in the field or not. The answer is 0 when
// none is free, which is also the value of an employee without a counter.
unsigned PellEmployeeMgr::GetEmptyCheckOutDecoSID() {
  for (unsigned sid : wallet().floor().checkOutSIDs()) {
    if (!GetEmployeeDataByCheckDecoSID(sid)) return sid;
  }
  return 0;
}

EmployeeData* PellEmployeeMgr::GetEmployeeData(unsigned uid) { return findRecord(employees, uid); }

const EmployeeInfo* PellEmployeeMgr::GetEmployeeInfo(unsigned uid) const {
  return findRow(rows_, &EmployeeInfo::UID, uid);
}

EmployeeData* PellEmployeeMgr::GetEmployeeDataByCheckDecoSID(unsigned sid) {
  return findRow(employees, &EmployeeData::checkDecoSID, sid);
}

}  // namespace pell
