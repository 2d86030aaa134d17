/*
 * Puts an employee's record into whichever layout it was given, finding the parts by node name.
 * The record is read anew at each call, so a change to the employee shows only once showWho or
 * showBuffSlots is called again.
 */
#include "screens/staff/EmployeeView.h"

#include <fmt/core.h>

#include "core/util/Lookup.h"
#include "core/util/Numbers.h"
#include "economy/staff/EmployeeData.h"
#include "screens/Captions.h"

namespace pell {

namespace Text {
constexpr TextId FirstBuffName{4001};
}

namespace {

// Null stands for a buff that the employee lacks, and each caller tests for it.
const EmployeeBuffInfo* buffOf(const EmployeeData& employee, int buff) {
  return findEntry(employee.info->buffInfoList, buff);
}

}  // namespace

void EmployeeView::showWho(Name name) {
  setText(name, employee_.info->name.current());
  setText("lv_num", fmt::format("Lv.{}", employee_.level));
  setSpriteFrameName("character", employee_.info->iconName);
  for (int star = 1; star <= MaxEmployeeGrade; ++star) {
    setNodeVisible(fmt::format("star{}", star), star <= employee_.grade);
  }
}

void EmployeeView::showBuffSlots() {
  for (int buff = 0; buff < MaxEmployeeBuffs; ++buff) {
    const EmployeeBuffInfo* info = buffOf(employee_, buff);
    setNodeVisible(slotName("lock", buff), !info);
    setNodeVisible(slotName("Node_buff", buff), info);
    if (!info) continue;
    // The names follow the order of the kinds: kind 0 takes text 4001, kind 2 takes 4003.
    setText(slotName("txt_buff", buff), Text::FirstBuffName + underlying(info->kind));
    setSpriteFrameName(slotName("icon_buff_", buff), buffIconOf(employee_, buff));
  }
}

std::string buffIconOf(const EmployeeData& employee, int buff) {
  const EmployeeBuffInfo* info = buffOf(employee, buff);
  // The file's number is one above the kind: kind 2 gives employee_icon_buff3.png.
  return info ? fmt::format("employee_icon_buff{}.png", underlying(info->kind) + 1) : "";
}

std::string buffValueText(const EmployeeData& employee, int buff) {
  const EmployeeBuffInfo* info = buffOf(employee, buff);
  return info ? buffValueText(info->form, employee.buffValue(buff)) : "";
}

}  // namespace pell
