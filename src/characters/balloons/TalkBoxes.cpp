/*
 * Runs two tappable bubbles, one that hands over a gift and one that follows an employee's buff. A
 * tap on the gift hides it, reports the achievement, opens the choice popup and then calls back.
 * The employee bubble counts seconds in update() and writes them straight into the EmployeeData it
 * was given, so the buff's state lives there and not in the bubble.
 */
#include "characters/balloons/TalkBoxes.h"

#include "characters/CCustomerSystem.h"
#include "characters/balloons/GiftChoiceUI.h"
#include "core/util/Format.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/rewards/AchievementMgr.h"
#include "economy/rewards/RewardMgr.h"
#include "economy/staff/EmployeeData.h"
#include "ui/effect/CNSpineEffect.h"
#include "ui/popup/PopupUIMgr.h"

namespace pell {

namespace Effect {
constexpr EffectId Gift{5000};
constexpr EffectId QuestGift{5010};
}  // namespace Effect

SpecialGuestTalkBoxUI::SpecialGuestTalkBoxUI() {
  add(loadLayout("GUI/MainUI/1_store_guest_bubble.csb").shared());
  onTap("Button_pop", &SpecialGuestTalkBoxUI::OnGetButton);
  const bool forQuest = CCustomerSystem::getInstance().takeGiftFlag();
  playEffect(forQuest ? Effect::QuestGift : Effect::Gift, child("spine_box"));
  SetEnableUI(false);
}

void SpecialGuestTalkBoxUI::OnGetButton() {
  SetEnableUI(false);
  AchievementMgr::getInstance().UpdateAchievement(Achievement::GiftBoxOpened, 1);
  wallet().SaveAchievement();
  showPopup<GiftChoiceUI>(Popup::RewardBoxSelect,
                          RewardMgr::getInstance().GetNormalGuestRewardType(), special_);
  if (onOut_) onOut_();
}

EmployeeTalkBoxUI::EmployeeTalkBoxUI() {
  add(loadLayout("GUI/Employee/4_employee_speech_bubble.csb").shared());
  // A tap only brings the buff's clock up to date, so it makes no sound.
  addBtnClickFunc("Button_pop", [this](engine::Widget&) { OnUseBuffButton(); });
  Init(nullptr);
}

void EmployeeTalkBoxUI::Init(EmployeeData* employee) {
  employee_ = employee;
  SetEnableUI(employee != nullptr);
  // Updates run only while there is an employee; update() and tick() rely on this and use the
  // pointer unchecked.
  employee ? startUpdates() : stopUpdates();
}

void EmployeeTalkBoxUI::Update(BuffState shown) {
  elapsed_ = 0;
  if (!employee_) return;
  // Yields an empty text for a state that is not shown, which blanks the other clock.
  const auto timeIf = [shown](BuffState state, int seconds) {
    return shown == state ? MakeTimeStringForBuff(seconds) : "";
  };
  setText("ok", Text::BuffReady);
  setNodeVisible("ok", shown == BuffState::Ready);
  setText("num_use", timeIf(BuffState::Active, employee_->activeLeft));
  setText("num_re", timeIf(BuffState::Cooling, employee_->coolLeft));
}

void EmployeeTalkBoxUI::OnUseBuffButton() { Update(BuffState::Active); }

void EmployeeTalkBoxUI::update(float seconds) {
  elapsed_ += seconds;
  if (elapsed_ < 1) return;
  elapsed_ = 0;
  if (employee_->buffState != BuffState::Ready) tick();
}

void EmployeeTalkBoxUI::tick() {
  EmployeeData& employee = *employee_;
  // The count passes through 0 before the state changes: from 2, two ticks leave 1 and 0, and the
  // third starts the cooling. That third tick does not yet count down the new `coolLeft`, because
  // the second branch is skipped.
  if (employee.buffState == BuffState::Active && --employee.activeLeft < 0) {
    employee.activeLeft = 0;
    employee.buffState = BuffState::Cooling;
    employee.coolLeft = employee.info->buffCoolTime;
  } else if (employee.buffState == BuffState::Cooling && --employee.coolLeft < 0) {
    employee.coolLeft = 0;
    employee.buffState = BuffState::Ready;
  }
  Update(employee.buffState);
}

}  // namespace pell
