/*
 * Plays a welcome for an employee and hides it after three seconds.
 */
#include "popups/staff/EmployeeOpenEventUI.h"

#include "core/text/LocalizeTextManager.h"
#include "economy/staff/EmployeeData.h"
#include "screens/PromotionEffects.h"

namespace pell {

namespace Text {
constexpr TextId JoinsTheTeam{4041};
}

void EmployeeOpenEventUI::InitUI() {
  loadLayout("GUI/Employee/4_employee_new_character_ani.csb", Dim::Light);
  playEffect(Effect::Spotlight, child("Node_spine_effect"));
}

void EmployeeOpenEventUI::SetEnableUI(bool show, const EmployeeData* employee) {
  constexpr float WelcomeSeconds = 3;
  PopupUI::SetEnableUI(show);
  // Runs on showing and hiding alike, so that a timer left from an earlier welcome can't cut the
  // next one short.
  stopTimers();
  if (!show) return;
  after(WelcomeSeconds, [this] { OnEventEnd(); });
  layout().play();
  // Without an employee the animation and the timer still run, over the texts last set.
  if (!employee) return;
  const EmployeeInfo& info = *employee->info;
  setText("Text_sub", info.name.current() + " " + localized(Text::JoinsTheTeam));
  setText("Text_desc", info.desc.current());
  setSpriteFrameName("character", info.iconName);
}

}  // namespace pell
