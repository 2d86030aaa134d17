/*
 * Shows the buffs of placed employees and runs their timers. collectEmployees picks the employees,
 * setExpanded draws the folded or unfolded panel from them, and countDown and use move each buff
 * through ready, active and cooling. The panel holds pointers to the manager's employee records,
 * so a state changed here is changed for the manager too. After a change of placing,
 * collectEmployees has to run again before the panel is redrawn.
 */
#include "screens/play/BuffPanel.h"

#include <algorithm>

#include "core/text/LocalizeTextManager.h"
#include "core/util/Format.h"
#include "core/util/Lookup.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/rewards/AchievementMgr.h"
#include "economy/staff/PellEmployeeMgr.h"
#include "screens/Captions.h"
#include "ui/effect/CNSpineEffect.h"

namespace pell {
using engine::Color;

namespace Text {
constexpr TextId StaffBuffs{4023};
}  // namespace Text

namespace Effect {
constexpr EffectId BuffWorking{100};
}

namespace {

constexpr std::size_t SlotCount = 3;
constexpr const char* NobodyIcon = "e_empty.png";

// The slots' nodes are numbered from the last one.
std::string slotNode(std::string_view stem, std::size_t slot) {
  // Slot 0 gets number 3 and slot 2 number 1.
  return std::string(stem) + std::to_string(SlotCount - slot);
}

std::pair<std::string, Color> statusOf(const EmployeeData& employee) {
  switch (employee.buffState) {
    case BuffState::Cooling:
      return {MakeTimeString(employee.coolLeft), {255, 106, 0}};
    case BuffState::Active:
      return {MakeTimeString(employee.activeLeft), {144, 238, 144}};
    default:
      return {localized(Text::BuffReady), {255, 255, 207}};
  }
}

}  // namespace

BuffPanel::BuffPanel(engine::Node& layout, std::function<void()> onRefresh)
    : LayoutView(layout), onRefresh_(std::move(onRefresh)) {
  // Each effect is started once and hidden; later calls only switch its visibility.
  for (const Name anchor : {"Node_spine_base", "Node_spine3", "Node_spine2", "Node_spine1"}) {
    playEffect(Effect::BuffWorking, child(anchor));
    setNodeVisible(anchor, false);
  }
  onTap("Button_open", &BuffPanel::OnActiveBuffEmployeeFullButton);
  onTap("Button_alba_base", &BuffPanel::OnActiveBuffEmployeeFullButton);
  onTap("Button_close", &BuffPanel::OnActiveBuffEmployeeShortButton);
  // Button_alba3 belongs to slot 0, by the numbering in slotNode, and so uses the first employee.
  onTap("Button_alba3", &BuffPanel::OnUseActiveBuffEmployeeButton1);
  onTap("Button_alba2", &BuffPanel::OnUseActiveBuffEmployeeButton2);
  onTap("Button_alba1", &BuffPanel::OnUseActiveBuffEmployeeButton3);
}

void BuffPanel::collectEmployees() {
  employees_ = PellEmployeeMgr::getInstance().inFieldList;
  // Works on a copy of the list, so the manager's keeps its entries. showSlot relies on this
  // filter when it takes an employee's first buff.
  std::erase_if(employees_,
                [](const EmployeeData* employee) { return !employee->info->hasCountedBuff(); });
}

void BuffPanel::setExpanded(bool expanded) {
  expanded_ = expanded;
  setNodeVisible("node_alba_all", expanded);
  setNodeVisible("Node_alba_base", !expanded);
  showLabel();
  setSpriteFrameName("alba_base", employees_.empty()
                                      ? NobodyIcon
                                      : smallIconOf(employees_.front()->info->iconName));
  for (std::size_t slot = 0; slot < SlotCount; ++slot) {
    showSlot(slot, entryOr0(employees_, slot));
  }
  showStates();
}

void BuffPanel::showLabel() { setText("txt_alba_base", Text::StaffBuffs); }

void BuffPanel::showSlot(std::size_t slot, const EmployeeData* employee) {
  // showStates writes only to occupied slots, so the countdown and glow of an employee who has
  // left must be wiped here.
  setText(slotNode("Text_alba", slot), "");
  setSpriteFrameName(slotNode("alba", slot),
                     employee ? smallIconOf(employee->info->iconName) : NobodyIcon);
  setNodeVisible(slotNode("Node_spine", slot), false);
  setNodeVisible(slotNode("buff_alba", slot), employee);
  setNodeVisible(slotNode("buff_num", slot), employee);
  if (!employee) return;
  const EmployeeBuffInfo& buff = employee->info->buffInfoList.front();
  setSpriteFrameName(slotNode("buff_alba", slot), buffIconOf(buff.kind));
  setText(slotNode("buff_num", slot), buffValueText(buff.form, employee->buffValue(0)));
}

void BuffPanel::showStates() {
  for (std::size_t slot = 0; slot < std::min(SlotCount, employees_.size()); ++slot) {
    const auto [status, color] = statusOf(*employees_[slot]);
    setText(slotNode("Text_alba", slot), status);
    setTextColor(slotNode("Text_alba", slot), color);
    setNodeVisible(slotNode("Node_spine", slot), employees_[slot]->buffState == BuffState::Active);
  }
  const auto active = std::ranges::count(employees_, BuffState::Active, &EmployeeData::buffState);
  setText("pop_num", std::to_string(active));
  setNodeVisible("Node_spine_base", active > 0);
}

// setExpanded calls showStates directly and so does not set off the callback.
void BuffPanel::showCountdowns() {
  showStates();
  onRefresh_();
}

// The time is tested before it is lowered: with 2 left, the first two calls leave 1 and 0, and the
// third changes the state and sets the time back to 0. The else holds an employee to one change a
// call, so a fresh cooling time is not shortened at once.
void BuffPanel::countDown() {
  for (EmployeeData* employee : employees_) {
    if (employee->buffState == BuffState::Cooling && employee->coolLeft-- <= 0) {
      employee->coolLeft = 0;
      employee->buffState = BuffState::Ready;
    } else if (employee->buffState == BuffState::Active && employee->activeLeft-- <= 0) {
      employee->activeLeft = 0;
      employee->buffState = BuffState::Cooling;
      employee->coolLeft = employee->info->buffCoolTime;
      // The end of an active buff changes which buffs are in force; the end of cooling does not,
      // and needs no refresh.
      wallet().refreshBuffs();
    }
  }
}

// Does nothing for an empty slot or for a buff that is active or cooling, so a second tap neither
// restarts the time nor counts towards the achievement.
void BuffPanel::use(std::size_t index) {
  if (index >= employees_.size() || employees_[index]->buffState != BuffState::Ready) return;
  EmployeeData& employee = *employees_[index];
  // The state and time are set before the redraw, which then shows the full active time.
  employee.buffState = BuffState::Active;
  employee.activeLeft = employee.info->buffActiveTime;
  employee.coolLeft = 0;
  showCountdowns();
  wallet().refreshBuffs();
  AchievementMgr::getInstance().UpdateAchievement(Achievement::EmployeeBuffUsed, 1);
}

void BuffPanel::OnActiveBuffEmployeeFullButton() {
  if (!expanded_) setExpanded(true);
}

void BuffPanel::OnActiveBuffEmployeeShortButton() {
  if (expanded_) setExpanded(false);
}

}  // namespace pell
