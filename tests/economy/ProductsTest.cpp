/*
 * Follows products from their stands to the gold they earn, and checks which product is shown,
 * what it is worth and which ones a box may hold. Stands, ownership, grade and reached theme
 * decide the answers, so the tests set these on the records first and then ask the manager.
 */
#include "economy/EconomyFixture.h"

namespace pell {

using testing::ElementsAre;

class Products : public Economy {};

TEST_F(Products, SalesDrainTheStockAndTheLastOnePaysInFull) {
  decos().AddDisplayDecoCount(1);
  decos().AddDisplayDecoCount(1);
  products().AddDisplayProduct(1);
  product(1001).stock = 5;
  wallet().gold = 0;
  wallet().decoBuff = 25;
  wallet().gemBuffRate = 1;

  tick();
  EXPECT_EQ(wallet().gold, 0);
  EXPECT_EQ(wallet().incomePerSecond, 10);
  tick();
  EXPECT_EQ(wallet().goldPerSecond, 20);
  tick(9);
  EXPECT_EQ(wallet().gold, 40);
  EXPECT_EQ(wallet().incomePerSecond, 0);
  // Two stands hold 4 each, so 2 left of 8 is 0.25. The second sale has 2 pieces instead of 3 but
  // still brings 20 gold, which makes 40.
  EXPECT_THAT(floor->sales, ElementsAre("1001 0.25 a1 4", "1001 0 a1 4"));
}

TEST_F(Products, MarginsFollowLevelAndGradeAndEnoughCardsRaiseTheNotice) {
  product(1001).level = 5;
  product(1001).grade = 2;
  product(1002).exp = 2;
  products().MakeAllMargin();
  // Grade 2 starts at 40 and adds a quarter for each of the four levels after the first: 40 * 2 =
  // 80.
  EXPECT_EQ(product(1001).margin, 80);
  EXPECT_FALSE(wallet().noticeEnchant);

  product(1001).grade = 3;  // beyond its lists
  // The second entry of the enchant list, 3, is the need here, so 2 cards weren't enough.
  product(1002).exp = 3;
  products().MakeAllMargin();
  EXPECT_EQ(product(1001).margin, 0);
  EXPECT_TRUE(wallet().noticeEnchant);
}

TEST_F(Products, EachCategoryDisplaysOneProduct) {
  products().AddDisplayProduct(1);  // 1002 comes first in the list, but isn't owned
  products().AddDisplayProduct(2);
  products().AddDisplayProduct(3);
  products().AddDisplayProduct(&product(1002));
  EXPECT_THAT(uids(products().displayList), ElementsAre(1001, 2001));
  // The floor is told of 1002 as well, although the list keeps 1001 for that category.
  EXPECT_THAT(floor->goods, ElementsAre(1001, 2001, 1002));

  products().ChangeDisplayProduct(1001, 1002);
  products().ChangeDisplayProduct(2001, 9999);
  // A change removes the old product and appends the new one; the unknown 9999 leaves 2001 where
  // it is.
  EXPECT_THAT(uids(products().displayList), ElementsAre(2001, 1002));
}

TEST_F(Products, TheDefaultDisplayIsTheNewestOwnedProductThatHasAStand) {
  decos().AddDisplayDecoCount(1);
  product(1002).owned = 1;
  products().SetDisplayProductList();
  // Only category 1 has a stand, so 2001 isn't shown.
  EXPECT_THAT(uids(products().displayList), ElementsAre(1002));
  EXPECT_EQ(products().GetOpenProductList(1)->front(), 1002u);
  // The table has two rows: 1 picks the second, and 2 comes round to the first.
  EXPECT_EQ(products().GetOpenProductList(2)->front(), 1001u);
}

TEST_F(Products, BoxesHoldOnlyReachedThemesUntilARebirth) {
  EXPECT_EQ(products().GetGotchaProductInfo(1), nullptr);
  wallet().maxThemaUID = 2;
  EXPECT_EQ(products().GetGotchaProductInfo(1), product(1002).info);
  // The second argument is the product to leave out, and no other one of this grade is within
  // reach.
  EXPECT_EQ(products().GetGotchaProductInfoEx(1, 1002), nullptr);
  EXPECT_EQ(products().GetGotchaProductInfo(4), nullptr);
  // Product 2012 belongs to theme 12, far beyond the reached theme 2, and the rebirth lifts that
  // limit.
  wallet().rebirthLevel = 2;
  EXPECT_EQ(products().GetGotchaProductInfo(4), product(2012).info);
}

}  // namespace pell
