// The buffs that the clerks at work can give: a button that unfolds into a slot for each of them.
// A fourth such clerk would have no slot; no store has more than three counters.
#pragma once

#include "ui/base/LayoutAccess.h"

namespace pell {

struct EmployeeData;

class BuffPanel : public LayoutView {
 public:
  // `onRefresh` runs each time the countdowns are redrawn.
  BuffPanel(engine::Node& layout, std::function<void()> onRefresh);

  // Takes the placed employees who have a buff to give.
  void collectEmployees();
  void setExpanded(bool expanded);
  bool expanded() const { return expanded_; }
  void showLabel();
  void showCountdowns();
  // One second of every buff's active or cooling time.
  void countDown();
  void use(std::size_t index);

  void OnActiveBuffEmployeeFullButton();
  void OnActiveBuffEmployeeShortButton();
  void OnUseActiveBuffEmployeeButton1() { use(0); }
  void OnUseActiveBuffEmployeeButton2() { use(1); }
  void OnUseActiveBuffEmployeeButton3() { use(2); }

 private:
  void showSlot(std::size_t slot, const EmployeeData* employee);
  void showStates();

  std::function<void()> onRefresh_;
  std::vector<EmployeeData*> employees_;
  bool expanded_ = false;
};

}  // namespace pell
