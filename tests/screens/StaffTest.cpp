/*
 * Plays the staff panel in a whole running game, from hiring and promotion to swapping clerks at a
 * counter. A test resumes a career, writes employee and wallet data straight into the managers,
 * then taps buttons and compares the labels with that data. Because screen and test share the
 * managers' state, a value has to be planted before the tap that depends on it. Reopening or
 * restarting then shows what the save kept.
 */
#include <gtest/gtest.h>

#include "characters/CCharMgr.h"
#include "characters/clerks/CCharClerk.h"
#include "drive/Career.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/products/PellProductMgr.h"
#include "economy/staff/PellEmployeeMgr.h"
#include "popups/staff/EmployeeDetails.h"
#include "support/GameTest.h"
#include "ui/popup/PopupUIMgr.h"
#include "world/decorations/CDeco.h"
#include "world/decorations/CDecoMgr.h"

namespace pell {
namespace {

// Asks the manager afresh on every call, so that a test reads the current data after `reopen` or
// `restart`. The index isn't checked.
EmployeeData& employee(std::size_t index) {
  return PellEmployeeMgr::getInstance().employees[index];
}

bool standsAtCounter(const EmployeeData& who) {
  const CDeco* counter = CDecoMgr::getInstance().getDecoBySID(who.checkDecoSID);
  const CCharClerk* clerk = CCharMgr::getInstance().getClerk(who.info->clerkUID);
  // Both pointers are tested before the comparison. Otherwise a missing clerk would equal the null
  // of a counter that has nobody attached.
  return who.inField && counter && clerk && counter->getAttachClerk() == clerk;
}

class Staff : public support::GameTest {
 protected:
  void openPanel() { game.tap("Bottom_button4"); }
};

TEST_F(Staff, HiringCostsGoldAndWelcomesTheEmployeeForThreeSeconds) {
  resumeCareer(game, {.theme = 2});
  employee(1).owned = false;
  openPanel();
  EXPECT_TRUE(game.sees("Text_get_no")) << "the next theme's employee is locked";
  game.tap("buy_Button");
  EXPECT_FALSE(employee(1).owned);

  // One more than the price, so that the 1 gold left at the end shows that the price was taken
  // exactly once.
  wallet().gold = employee(1).info->openPrice + 1;
  wallet().UpdateMyInfo(0);
  game.tap("buy_Button");
  // 2.5 seconds and then 0.6 put the two looks on either side of the three-second mark.
  game.wait(2.5);
  EXPECT_EQ(game.text("Text_sub"), "Coco joins the team!");
  game.wait(0.6);
  EXPECT_FALSE(game.sees("Text_sub"));
  EXPECT_FALSE(game.sees("buy_Button"));
  game.reopen();
  EXPECT_TRUE(employee(1).owned);
  EXPECT_EQ(wallet().gold, 1);
}

TEST_F(Staff, TheTenthLevelLeadsToPromotionAndTheLastGradeToMax) {
  resumeCareer(game, {});
  // One step below the top in both grade and level, so a single upgrade and a single promotion
  // reach the end of each.
  employee(0).grade = MaxEmployeeGrade - 1;
  employee(0).level = MaxEmployeeLevel - 1;
  wallet().gold = employee(0).levelCost();
  openPanel();
  game.tap("upgrade_Button");
  EXPECT_EQ(wallet().gold, 0);

  game.tap("levelup_button");
  EXPECT_EQ(employee(0).grade, MaxEmployeeGrade - 1);
  EXPECT_TRUE(PopupUIMgr::getInstance().current()) << "the lack of stones is explained";
  game.wait(4);
  wallet().enchantStone = employee(0).promotionCost();
  game.tap("levelup_button");
  EXPECT_EQ(game.text("lv_num"), "Lv.1");

  game.restart();
  beginPlaying(game);
  EXPECT_EQ(employee(0).grade, MaxEmployeeGrade);
  EXPECT_EQ(wallet().enchantStone, 0);
  // The grade is already the last one from the save, so only the level has to be set for the panel
  // to show its maximum.
  employee(0).level = MaxEmployeeLevel;
  openPanel();
  EXPECT_TRUE(game.sees("maxlevel_button"));
  EXPECT_FALSE(game.sees("levelup_button"));
}

TEST_F(Staff, ASwapHandsOverTheCounterAndEndsTheLeaversBuff) {
  resumeCareer(game, {.theme = 2});
  const ProductData& product = *PellProductMgr::getInstance().displayList.front();
  // Copied before the buff is planted, because `product` is a reference and its margin changes
  // with the buffs.
  const double plainMargin = product.margin;
  const unsigned counter = employee(0).checkDecoSID;
  employee(0).buffState = BuffState::Active;
  // With 60 seconds left the buff can't run out during the short waits below, so only the swap can
  // end it.
  employee(0).activeLeft = 60;
  wallet().refreshBuffs();
  openPanel();

  game.tap("change_Button");
  game.wait(0.3);
  EXPECT_EQ(game.text("txt_list_no2", 1), "Counter 3");
  game.tap("Button_change");
  game.wait(0.3);
  EXPECT_EQ(employee(1).checkDecoSID, counter);
  EXPECT_TRUE(standsAtCounter(employee(1)));
  EXPECT_FALSE(CCharMgr::getInstance().getClerk(employee(0).info->clerkUID));
  EXPECT_EQ(product.margin, plainMargin);

  game.tap("change_Button");
  game.wait(0.3);
  game.tap("Button_change");
  EXPECT_TRUE(standsAtCounter(employee(0))) << "the first clerk can come back";
  game.reopen();
  EXPECT_TRUE(standsAtCounter(employee(0)));
  EXPECT_FALSE(employee(1).inField);
}

TEST_F(Staff, AFreedCounterIsOfferedToEverybodyUntilItIsTaken) {
  resumeCareer(game, {.theme = 2});
  openPanel();
  showPopup<EmployeePromotionPopupUI>(Popup::EmployeePromotion, &employee(0));
  game.wait(0.3);
  game.tap("txt_change");
  game.back();
  EXPECT_EQ(game.text("member_txt"), "0/1");

  // Index 1 picks the second such button, which belongs to the second employee: the freed counter
  // is offered to others than the one who left it.
  game.tap("possible_Button", 1);
  EXPECT_TRUE(standsAtCounter(employee(1)));
  EXPECT_EQ(game.text("member_txt"), "1/1");
  EXPECT_FALSE(game.sees("possible_Button"));
}
}  // namespace
}  // namespace pell
