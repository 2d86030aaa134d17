// Fills the parts that show an employee, in whichever row or popup they stand.
#pragma once

#include "screens/Captions.h"
#include "ui/base/LayoutAccess.h"

namespace pell {

struct EmployeeData;

namespace Text {
constexpr TextId LevelUpEmployee{104};
constexpr TextId PlaceEmployee{4011};
}  // namespace Text

class EmployeeView : public LayoutView {
 public:
  EmployeeView(engine::Node& root, const EmployeeData& employee)
      : LayoutView(root), employee_(employee) {}

  // The portrait, the stars and the level, and the name in the text `name`.
  void showWho(Name name = "employee_name");
  // The three buff slots' icons and names, with a lock on each that the employee lacks.
  void showBuffSlots();

 private:
  const EmployeeData& employee_;
};

// Buffs count from 0. Both are empty for a buff that the employee lacks.
std::string buffIconOf(const EmployeeData& employee, int buff);
std::string buffValueText(const EmployeeData& employee, int buff);

}  // namespace pell
