// The employees, and which of them stand at the store's counters.
#pragma once

#include <vector>

#include "core/Singleton.h"
#include "economy/staff/EmployeeData.h"

namespace pell {

class PellEmployeeMgr : public Singleton<PellEmployeeMgr> {
 public:
  bool LoadData();
  void Update(float) {}

  void SetInFieldEmployeeData(unsigned uid);
  void SetOutFieldEmployeeData(unsigned uid);
  void ChangeFieldEmployeeData(unsigned inUID, unsigned outUID);
  void AddFieldEmployeeData();
  void LoadInFieldEmployeeData(const std::vector<unsigned>& uids);
  // Keeps only the employee placed first, or the one with UID 1 when the field is empty.
  void ResetInFieldEmpoyeeData();

  void SetEmployeeCheckDecoSid(unsigned uid, unsigned sid);
  unsigned GetEmptyCheckOutDecoSID();

  EmployeeData* GetEmployeeData(unsigned uid);
  const EmployeeInfo* GetEmployeeInfo(unsigned uid) const;
  EmployeeData* GetEmployeeDataByCheckDecoSID(unsigned sid);

  // Must not grow or be reordered after loading, as inFieldList holds addresses of its elements.
  std::vector<EmployeeData> employees;     // in table order
  std::vector<EmployeeData*> inFieldList;  // in placing order

 private:
  // Neither helper recomputes buffs or saves; the caller does that once its changes are complete.
  void place(EmployeeData* employee);
  void takeOut(EmployeeData* employee);

  // Each employee's info points in here.
  std::vector<EmployeeInfo> rows_;
};

}  // namespace pell
