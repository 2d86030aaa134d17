/*
 * Sets an employee's present buffs beside those of one more level or grade. Both popups keep the
 * employee in their shared base class and draw through showDetails, which learns from a member
 * pointer which rank to raise. After a tap has changed the employee, the popup runs its own onShow
 * again, so that texts, prices and button states are worked out afresh.
 */
#include "popups/staff/EmployeeDetails.h"

#include <fmt/core.h>

#include "core/text/LocalizeTextManager.h"
#include "core/util/Format.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/staff/EmployeeData.h"
#include "screens/products/ProductTexts.h"
#include "screens/staff/EmployeeView.h"
#include "screens/staff/Staffing.h"
#include "ui/effect/CNSpineEffect.h"

namespace pell {

namespace Text {
constexpr TextId CurrentRank{112};
constexpr TextId NextRank{113};
constexpr TextId LevelUnit{114};
constexpr TextId RemoveEmployee{4012};
}  // namespace Text

namespace Effect {
constexpr EffectId BehindRaisedEmployee{4000};
constexpr EffectId BeforeRaisedEmployee{4001};
}  // namespace Effect

void EmployeeDetailsUI::SetEnableUI(bool show, EmployeeData* employee) {
  // Null keeps the employee already held, so hiding the popup doesn't forget them. It is stored
  // before the base class call because onShow reads it.
  if (employee) employee_ = employee;
  DialogUI::SetEnableUI(show);
}

// Needs employee_ to be set; both callers return early when it is null.
void EmployeeDetailsUI::showDetails(int EmployeeData::*rank, int top, TextId rankName) {
  const EmployeeData& now = *employee_;
  EmployeeData next = now;
  // The raise happens on the copy, so the real employee stays as they are. With a top of 5, a rank
  // of 4 becomes 5 and rises, while a rank of 5 becomes 6 and doesn't, which puts a dash in place
  // of the next rank.
  const bool rises = ++(next.*rank) <= top;

  EmployeeView(layout(), now).showWho("tap_name");
  setText("tap_name_0_0", now.info->desc.current());
  setText("num_buff_cool_txt", now.info->buffCoolTimeDesc.current());
  setText("num_buff_active_txt", now.info->buffActiveTimeDesc.current());

  const std::string& unit = localized(rankName);
  setText("level_now",
          fmt::format("{} {} : {}{}", localized(Text::CurrentRank), unit, now.*rank, unit));
  setText("level_now_0", fmt::format("{} {} : {}", localized(Text::NextRank), unit,
                                     rises ? std::to_string(next.*rank) + unit : "-"));

  for (int buff = 0; buff < MaxEmployeeBuffs; ++buff) {
    const bool has = buff < std::ssize(now.info->buffInfoList);
    setNodeVisible(slotName("Node_buff", buff), has);
    setNodeVisible(slotName("Node_buff", buff, "_next"), has && rises);
    setNodeVisible(slotName("arrow", buff), has && rises);
    // The layout has a fixed number of buff slots. Those past the end of this employee's list are
    // hidden above and skipped here, so that no icon or value is looked up for a buff that isn't
    // there.
    if (!has) continue;
    setSpriteFrameName(slotName("icon_buff", buff), buffIconOf(now, buff));
    setSpriteFrameName(slotName("icon_buff", buff, "_next"), buffIconOf(now, buff));
    setText(slotName("num_buff", buff), buffValueText(now, buff));
    setText(slotName("num_buff", buff, "_next"), buffValueText(next, buff));
  }
}

void EmployeeInfoPopupUI::InitUI() {
  loadDialog("GUI/Employee/4_employee_popup_info.csb", "Button_close");
  onTap("Button_upgrade", &EmployeeInfoPopupUI::OnUpgradeButton);
}

void EmployeeInfoPopupUI::onShow() {
  if (!employee_) return;
  showDetails(&EmployeeData::level, MaxEmployeeLevel, Text::LevelUnit);
  setTexts({{"txt_close", Text::No}, {"txt_upgrade", Text::LevelUpEmployee}});
  setText("num", money2String(employee_->levelCost()));
  setWidgetEnabled("Button_upgrade",
                   employee_->level < MaxEmployeeLevel && employee_->levelCost() <= wallet().gold);
}

void EmployeeInfoPopupUI::OnUpgradeButton() {
  // A refused purchase leaves the popup untouched; only a paid level redraws it and plays the
  // effects.
  if (!employee_ || !buyEmployeeLevel(*employee_, MaxEmployeeLevel)) return;
  onShow();
  playEffect(Effect::BehindRaisedEmployee, child("Node_levelup_spine2"));
  playEffect(Effect::BeforeRaisedEmployee, child("Node_levelup_spine1"));
}

void EmployeePromotionPopupUI::InitUI() {
  loadLayout("GUI/Employee/4_employee_popup_info_grade.csb", Dim::Standard);
  addBtnClickFunc("btn_out", [this](engine::Widget&) { OnCloseButton(); });
  // Despite its name, this button places or removes the employee; btn_out is the one that closes
  // the popup.
  onTap("Button_close", &EmployeePromotionPopupUI::OnChangeButton);
  onTap("Button_upgrade", &EmployeePromotionPopupUI::OnUpgradeButton);
}

void EmployeePromotionPopupUI::onShow() {
  constexpr int ShownPrice = 100;
  if (!employee_) return;
  showDetails(&EmployeeData::grade, MaxEmployeeGrade, Text::StarsUnit);
  setText("txt_grade", Text::Promote);
  setText("num", std::to_string(ShownPrice));
  setWidgetEnabled("Button_upgrade", ShownPrice <= wallet().gold);
  setText("txt_change", employee_->inField ? Text::RemoveEmployee : Text::PlaceEmployee);
  // Taking an employee off a counter is possible at any time, but placing one needs a free
  // counter.
  setWidgetEnabled("Button_close", employee_->inField || hasFreeCounter());
}

void EmployeePromotionPopupUI::OnChangeButton() {
  if (!employee_) return;
  employee_->inField ? removeEmployee(*employee_) : placeEmployee(*employee_);
  onShow();
}

}  // namespace pell
