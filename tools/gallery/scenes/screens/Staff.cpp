/*
 * Stages the staff tab early and late in a career, then the popups for hiring, swapping, levels
 * and grades. Changes go straight into the manager's employee records, ahead of the tap that opens
 * the tab.
 */
#include "drive/Career.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/staff/PellEmployeeMgr.h"
#include "gallery/Gallery.h"
#include "popups/staff/EmployeeDetails.h"
#include "ui/popup/PopupUIMgr.h"

namespace pell::gallery {
namespace {

std::vector<EmployeeData>& employees() { return PellEmployeeMgr::getInstance().employees; }

const Exhibit early("tab-staff-early", Varies::ByLanguageAndFrame, [](Studio& studio) {
  resumeCareer(studio, {.theme = 2, .gold = 900});
  employees()[1].owned = false;
  studio.tap("Bottom_button4");
});

const Exhibit late("tab-staff-late", Varies::ByLanguageAndFrame, [](Studio& studio) {
  resumeCareer(studio, {.theme = 10, .gold = 1e60, .stones = 1e5});
  // Grades fall by one an employee and stay at 1 once there: from a maximum of 5 they would run 5,
  // 4, 3, 2, 1, 1. Above grade 2 the level is the highest, otherwise 7.
  for (int grade = MaxEmployeeGrade; EmployeeData & employee : employees()) {
    employee.grade = std::max(grade--, 1);
    employee.level = employee.grade > 2 ? MaxEmployeeLevel : 7;
    if (employee.inField) {
      employee.buffState = BuffState::Active;
      employee.activeLeft = employee.info->buffActiveTime;
    }
  }
  // The buff states were written directly, so the wallet has to take them in before the tab opens.
  wallet().refreshBuffs();
  studio.tap("Bottom_button4");
  studio.photographAfter(0.5, "placed");
  const engine::Point list = studio.node("ListView_1").boxInScene().middle();
  for (int i = 0; i < 3; ++i) {
    studio.drag(list - engine::Point{0, 140}, list + engine::Point{0, 140},
                Driver::Release::AtRest);
  }
  studio.photographAfter(0.5, "waiting");
});

const Exhibit popups("popup-staff", Varies::ByLanguage, [](Studio& studio) {
  resumeCareer(studio, {.theme = 3, .gold = 1e30});
  // This reference serves the hiring and the promotion popup, so the employee list must not be
  // reallocated in between.
  EmployeeData& newcomer = employees()[2];
  newcomer.owned = false;
  studio.tap("Bottom_button4");
  studio.tap("buy_Button");
  studio.photographAfter(1.2, "welcome");
  studio.wait(2);
  studio.tap("change_Button");
  studio.photographAfter(0.5, "swap");
  studio.back();
  showPopup<EmployeeInfoPopupUI>(Popup::EmployeeInfo, &employees()[5]);
  studio.photographAfter(0.5, "level");
  studio.back();
  showPopup<EmployeePromotionPopupUI>(Popup::EmployeePromotion, &newcomer);
  studio.photographAfter(0.5, "grade");
});

}  // namespace
}  // namespace pell::gallery
