/*
 * Runs an employee's row, from locked through hiring, placing and levelling to the top grade. Each
 * fill works out one stage from the employee and the wallet, and that stage decides which button
 * shows. The button handlers then change the same employee and wallet, so the row needs another
 * fill to show a new stage. UpdateItem must have stored an employee before the drawing helpers
 * run, as they don't test for null.
 */
#include "screens/staff/EmployeeTableCellUI.h"

#include "core/util/Format.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/rewards/AchievementMgr.h"
#include "economy/themes/PellDecoMgr.h"
#include "popups/staff/EmployeeChangePopupUI.h"
#include "popups/staff/EmployeeOpenEventUI.h"
#include "screens/PromotionEffects.h"
#include "screens/staff/EmployeeView.h"
#include "screens/staff/Staffing.h"
#include "ui/popup/PopupUIMgr.h"

namespace pell {
using namespace engine;

namespace Text {
constexpr TextId NotAvailableYet{4026};
constexpr TextId ReachThemeToHire{4027};
constexpr TextId EmployeeLocked{4028};
constexpr TextId Hire{4031};
constexpr TextId LookingForWork{4032};
constexpr TextId EmployeeMaxed{4033};
constexpr TextId NotEnoughStones{12010};
}  // namespace Text

namespace {

enum class Stage { Locked, ForHire, Placeable, Swappable, Levelling, Promotable, Maxed };

// Each stage has one node here, so showStage leaves exactly one of them visible. A new stage needs
// its own entry, or the row would show no button for it.
constexpr std::pair<Stage, const char*> StageNodes[] = {
    {Stage::Locked, "Node_get_no"},        {Stage::ForHire, "Node_buy_no"},
    {Stage::Placeable, "possible_Button"}, {Stage::Swappable, "change_Button"},
    {Stage::Levelling, "upgrade_Button"},  {Stage::Promotable, "levelup_button"},
    {Stage::Maxed, "maxlevel_button"},
};

// The order of the tests decides. The theme lock outranks the rest, and being in the field is
// tested before ownership. An employee at the top level is promotable until the top grade is
// reached; promotion sets the level to 1, which leads back to Levelling.
Stage stageOf(const EmployeeData& employee) {
  if (wallet().maxThemaUID < employee.info->openThemaUID) return Stage::Locked;
  if (employee.inField) {
    if (employee.level < MaxEmployeeLevel) return Stage::Levelling;
    return employee.grade < MaxEmployeeGrade ? Stage::Promotable : Stage::Maxed;
  }
  if (!employee.owned) return Stage::ForHire;
  // An owned employee who isn't working takes a free counter if there is one, and otherwise has to
  // replace someone.
  return hasFreeCounter() ? Stage::Placeable : Stage::Swappable;
}

}  // namespace

EmployeeTableCellUI::EmployeeTableCellUI() {
  loadRowLayout("GUI/Employee/4_employee_list.csb", "Node_employee_list", {0, 75});
  for (int buff = 0; buff < MaxEmployeeBuffs; ++buff) {
    // The layout is made and kept even if its slot is missing, so the loops over buffValues_ need
    // no null test.
    buffValues_[buff] = create<Layout>("GUI/Employee/4_employee_list_ani.csb");
    buffValues_[buff]->onLastFrame([this] { OnLevelUpBuffTextAniEnd(); });
    if (Node* slot = child(slotName("Node_num_buff", buff))) slot->add(buffValues_[buff]);
  }
  onTap("buy_Button", &EmployeeTableCellUI::OnBuyButton);
  onTap("possible_Button", &EmployeeTableCellUI::OnUseButton);
  onTap("change_Button", &EmployeeTableCellUI::OnChangeButton);
  onTap("upgrade_Button", &EmployeeTableCellUI::OnUpgradeButton);
  onTap("levelup_button", &EmployeeTableCellUI::OnPromotionButton);
  onTap("maxlevel_button", &EmployeeTableCellUI::OnMaxLevelButton);
}

void EmployeeTableCellUI::UpdateItem(EmployeeData* employee) {
  if (!employee) return;
  employee_ = employee;
  setTexts({{"levelup_txt", Text::LevelUpEmployee},
            {"possible_txt", Text::PlaceEmployee},
            {"change_txt", Text::Swap},
            {"buy_txt", Text::Hire},
            {"buy_txt2", Text::LookingForWork},
            {"maxlevel_txt", Text::EmployeeMaxed}});
  EmployeeView view(layout(), *employee);
  view.showWho();
  view.showBuffSlots();
  showBuffValues();
  showStage();
  showPrices();
}

void EmployeeTableCellUI::showStage() {
  const Stage current = stageOf(*employee_);
  for (const auto& [stage, name] : StageNodes) setNodeVisible(name, stage == current);
  setNodeVisible("at_work", employee_->inField);
  // The rest fills the locked notice, which is hidden in the other stages.
  if (current != Stage::Locked) return;
  setTexts({{"Text_get_no", Text::NotAvailableYet},
            {"use_txt_open2", Text::ReachThemeToHire},
            {"no_txt", Text::EmployeeLocked}});
  if (auto* theme = PellDecoMgr::getInstance().GetDecoThemaInfo(employee_->info->openThemaUID)) {
    setText("use_txt_open1", theme->name.current());
  }
}

void EmployeeTableCellUI::showPrices() {
  setText("buy_num", money2String(employee_->info->openPrice));
  // A price equal to the gold in hand is still affordable, which matches the test in OnBuyButton.
  setWidgetEnabled("buy_Button", employee_->info->openPrice <= wallet().gold);
  setText("time_num", money2String(employee_->levelCost()));
  setWidgetEnabled("upgrade_Button", employee_->levelCost() <= wallet().gold);
  // This button stays live without the stones, to say what is lacking.
  setText("up_num", money2String(employee_->promotionCost()));
}

void EmployeeTableCellUI::showBuffValues() {
  for (int buff = 0; buff < MaxEmployeeBuffs; ++buff) {
    const std::string value = buffValueText(*employee_, buff);
    // The buffs' layouts share these node names, so the search must start from this buff's own
    // layout. Both texts get the same current value.
    for (const Name name : {"num_next", "num_last"}) setText(name, value, buffValues_[buff].get());
  }
}

void EmployeeTableCellUI::OnBuyButton() {
  // The gold is checked again because it may have fallen since the button was last drawn, and the
  // owned test stops a second tap from paying twice.
  if (!employee_ || employee_->owned || wallet().gold < employee_->info->openPrice) return;
  wallet().gold -= employee_->info->openPrice;
  employee_->owned = true;
  AchievementMgr::getInstance().UpdateAchievement(Achievement::EmployeeHired, 1);
  wallet().SaveAchievement();
  wallet().UpdateMyInfo(0);
  wallet().SaveEmployees();
  // The popup comes last, when the hire has been paid for and saved.
  showPopup<EmployeeOpenEventUI>(Popup::EmployeeOpenEvent, employee_);
}

void EmployeeTableCellUI::OnUseButton() {
  if (employee_) placeEmployee(*employee_);
}

void EmployeeTableCellUI::OnChangeButton() {
  showPopup<EmployeeChangePopupUI>(Popup::EmployeeChange, employee_);
}

void EmployeeTableCellUI::OnUpgradeButton() {
  // The effects below play only when a level was really bought.
  if (!employee_ || !buyEmployeeLevel(*employee_, employee_->grade * MaxEmployeeLevel)) return;
  playEffect(Effect::LevelGained, child("Node_spine_select"));
  for (const auto& value : buffValues_) value->play();
}

void EmployeeTableCellUI::OnPromotionButton() {
  if (!employee_ || employee_->grade >= MaxEmployeeGrade) return;
  // Read before the grade changes, so that the sum checked is also the sum taken.
  const double cost = employee_->promotionCost();
  if (cost > wallet().enchantStone) return showShortMessage(Text::NotEnoughStones);
  wallet().enchantStone -= cost;
  // Promotion trades the level for a grade: grade 1 at the top level becomes grade 2 at level 1.
  employee_->level = 1;
  ++employee_->grade;
  wallet().UpdateMyInfo(0);
  wallet().SaveEmployees();
  playEffect(Effect::Promotion, child("Node_spine_select"));
}

}  // namespace pell
