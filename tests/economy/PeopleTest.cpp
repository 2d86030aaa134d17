/*
 * Covers the people of the shop: employees, whose buffs change prices and selling times, and
 * guests, who come regularly or bring gifts. Employee tests change records and field places, then
 * read the sums in the wallet and the values derived from them. Guest tests start from a save file
 * or let the countdown run.
 */
#include "economy/EconomyFixture.h"

namespace pell {

using testing::ElementsAre;

class Staff : public Economy {};

TEST_F(Staff, OnlyCountedBuffsOfPlacedActiveEmployeesWork) {
  employee(2).buffState = BuffState::Active;
  staff().SetInFieldEmployeeData(1);
  // One employee is active but not placed, the other placed but not active, so neither counts.
  EXPECT_THAT(wallet().employeeBuff.sums, ElementsAre(0, 0, 0, 0));

  employee(1).buffState = BuffState::Active;
  staff().SetInFieldEmployeeData(2);
  wallet().refreshBuffs();
  // The second sum is 50 + 25. The 99 is left out because its buff ends in 0 in the table.
  EXPECT_THAT(wallet().employeeBuff.sums, ElementsAre(2.7f, 75, 0, 20));
  // The 2.7 seconds count as 2, so 10 becomes 8, and a time of 2 stops at 1 instead of reaching 0.
  EXPECT_EQ(product(1002).sellTime, 8);
  EXPECT_EQ(product(1001).sellTime, 1);
  // 75 percent on top of 8 gives 14, and of 100 gives 175 for the guest; the store's 10 grows by
  // 20 percent to 12.
  EXPECT_EQ(product(1001).margin, 14);
  EXPECT_EQ(store(1).margin, 12);
  EXPECT_EQ(guests().GetRegularGuestData(1)->margin, 175);

  wallet().SaveEmployees();
  reopen();
  EXPECT_EQ(product(1002).sellTime, 8);

  employee(1).level = 2;  // which its first buff's list lacks
  staff().SetOutFieldEmployeeData(2);
  // The second list goes by level, then grade: level 2, grade 1 is 70.
  EXPECT_THAT(wallet().employeeBuff.sums, ElementsAre(0, 70, 0, 0));
  EXPECT_EQ(product(1002).sellTime, 10);
}

TEST_F(Staff, PricesGoByLevelThenGrade) {
  employee(3).grade = 2;
  // Level 1, grade 2 gives 2; the other way round it would be 3.
  EXPECT_EQ(employee(3).levelCost(), 2);
  EXPECT_EQ(employee(3).promotionCost(), 6);
}

TEST_F(Staff, ARebirthKeepsTheFirstPlacedEmployeeAndFreesTheOtherCounters) {
  staff().ResetInFieldEmpoyeeData();
  staff().AddFieldEmployeeData();
  staff().ChangeFieldEmployeeData(3, 1);
  staff().SetInFieldEmployeeData(3);
  staff().SetInFieldEmployeeData(99);
  // Employee 3 is placed twice but listed once, and 99 isn't in the table.
  EXPECT_THAT(uids(staff().inFieldList), ElementsAre(2, 3));

  staff().SetEmployeeCheckDecoSid(2, 71);
  staff().SetEmployeeCheckDecoSid(3, 72);
  EXPECT_EQ(staff().GetEmptyCheckOutDecoSID(), 0u);
  staff().ResetInFieldEmpoyeeData();
  EXPECT_THAT(uids(staff().inFieldList), ElementsAre(2));
  EXPECT_EQ(staff().GetEmptyCheckOutDecoSID(), 72u);
}

class Guests : public Economy {};

TEST_F(Guests, TheFirstSixRegularsServeByDefaultAndTheirPriceIsAPower) {
  reopenWith("MyGuest_save.json", R"({"regularGuests": [[1, 3, false], [7, 1, false]]})");
  EXPECT_THAT(uids(guests().activeSet), ElementsAre(1, 2, 3, 4, 5, 6));
  // The cost is 10,000 to the power of the level: 1e12 at level 3. The margin adds half of 100 for
  // each level after the first, which makes 200.
  EXPECT_EQ(guests().activeSet[0]->upgradeCost, 1e12);
  EXPECT_EQ(guests().activeSet[0]->margin, 200);
  EXPECT_EQ(guests().activeSet[1]->upgradeCost, 1e4);
  EXPECT_THAT(GuestMgr::getInstance().regularGuestSetBought, ElementsAre(1, 0, 0, 0));
}

TEST_F(Guests, AGiftGuestIsReadyAfterTheCountdown) {
  GuestMgr& timer = GuestMgr::getInstance();
  tick(2);
  EXPECT_FALSE(timer.IsReadyGiftGuest());
  tick();
  EXPECT_TRUE(timer.IsReadyGiftGuest());
  timer.EnableGiftGuest(false);
  // Nine seconds are three full countdowns, so a guest that is switched off doesn't come back by
  // itself.
  tick(9);
  EXPECT_FALSE(timer.IsReadyGiftGuest());

  EXPECT_TRUE(guests().IsSpecialGiftGuest(guests().GetGiftGuestData(true)->info->characterUID));
  EXPECT_FALSE(guests().IsSpecialGiftGuest(guests().GetGiftGuestData(false)->info->characterUID));
}

}  // namespace pell
