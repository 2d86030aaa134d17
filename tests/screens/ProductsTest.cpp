/*
 * Works through the products tab: restocking stands, raising levels singly or in bulk, promoting
 * grades and choosing which product of a category is on display. Tests set wallet and product
 * fields directly, then usually call UpdateProductList so that the rows show the new values before
 * a tap. Stock depends on the stands in PellDecoMgr, so products and decorations have to agree.
 * What must last is looked up again by UID after a reopening.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/util/Format.h"
#include "drive/Career.h"
#include "economy/MyStorePlayMainMgr.h"
#include "economy/products/PellProductMgr.h"
#include "economy/themes/PellDecoMgr.h"
#include "engine/widgets/Widget.h"
#include "support/GameTest.h"
#include "ui/base/LayoutAccess.h"
#include "world/decorations/CDeco.h"
#include "world/decorations/CDecoMgr.h"

namespace pell {
namespace {

PellProductMgr& products() { return PellProductMgr::getInstance(); }
// Looked up at each call, so it follows the display list; the list must not be empty.
ProductData& firstOnSale() { return *products().displayList.front(); }

// What all stands of the product's category hold together: three stands with a maximum of 10 make
// 30.
int capacityOf(const ProductData& product) {
  return PellDecoMgr::getInstance().GetDisplayDecoCount(product.info->category) *
         product.displayMaxCount();
}

class Products : public support::GameTest {
 protected:
  void open(const Career& career) {
    resumeCareer(game, career);
    game.tap("Bottom_button2");
  }
  void tapAndSettle(std::string_view name, std::size_t index = 0) {
    game.tap(name, index);
    game.wait(0.3);
  }
  bool enabled(std::string_view name) {
    // The cast to a reference throws if the node is not a widget, so a wrong name can't pass as a
    // disabled button.
    return dynamic_cast<engine::Widget&>(game.node(name)).enabled();
  }
};

TEST_F(Products, RestockingFillsTheStandsAndEarnsGold) {
  open({.theme = 2});
  ProductData& product = firstOnSale();
  EXPECT_TRUE(wallet().noticeSale);

  // While a stand is being installed, a restock has to be turned away.
  PellDecoMgr::getInstance().isInstalling = true;
  game.tap("Button_set");
  EXPECT_EQ(product.stock, 0);

  PellDecoMgr::getInstance().isInstalling = false;
  // The fraction is dropped: 2.7 adds 2, so a capacity of 10 reads "12/10".
  wallet().employeeBuff[BuffKind::Restock] = 2.7f;
  game.tap("Button_set");
  const int capacity = capacityOf(product);
  EXPECT_EQ(game.text("LoadingBar_num"),
            std::to_string(capacity + 2) + "/" + std::to_string(capacity));
  EXPECT_FALSE(enabled("Button_set"));
  for (const CDeco* stand : CDecoMgr::getInstance().getGroup(DecoType::GoodsStand)) {
    // Stands of this category show goods and all others stay empty; cmp_equal compares the values
    // correctly even if their types differ in sign.
    EXPECT_EQ(stand->haveItem(), std::cmp_equal(stand->getGoodsType(), product.info->category));
  }

  // One second past the selling time, so that at least one sale has paid.
  game.wait(product.sellTime + 1);
  EXPECT_GT(wallet().gold, 0);
}

TEST_F(Products, AutoRestockWorksBehindAnotherTabButNotWithoutStands) {
  open({.theme = 2});
  game.tap("Bottom_button1");
  wallet().autoDisplayLeft = 60;
  game.wait(2.5);
  for (const ProductData* product : products().displayList) EXPECT_GT(product->stock, 0);

  // Emptying both the stock and the stands gives a capacity of zero, which must read "0/0" and
  // leave nothing to restock.
  products().ResetDisplayCnt();
  PellDecoMgr::getInstance().ClearBuildedDecoInfo();
  game.tap("Bottom_button2");
  EXPECT_EQ(game.text("LoadingBar_num"), "0/0");
  EXPECT_FALSE(enabled("Button_set"));
}

TEST_F(Products, RowsFollowADisplayListThatShrinksAndGrows) {
  open({.theme = 2});
  // An empty list must leave no row behind, not even one whose product is gone.
  products().ClearDisplayProductList();
  wallet().UpdateProductList();
  EXPECT_FALSE(game.sees("Button_set"));

  wallet().autoDisplayLeft = 60;
  products().AddDisplayProduct(Category::Snack);
  wallet().UpdateProductList();
  EXPECT_GT(firstOnSale().stock, 0) << "auto restock takes in a newly built kind of stand";
}

TEST_F(Products, EachCategoryButtonChoosesItsOwnKind) {
  open({.theme = 12});
  game.tap("Button_order");
  for (const int category : {3, 1, 6, 2, 5, 4, 0}) {
    game.tap(fmt::format("Button_{}", category));
    EXPECT_FALSE(game.sees(fmt::format("off_{}", category))) << category;
  }
}

TEST_F(Products, ATappedStandsProductIsBroughtIntoView) {
  resumeCareer(game, {.theme = 6, .questsLeft = 1});
  const ProductInfo& last = *products().displayList.back()->info;
  wallet().GoProductSelectedUI(last.category);
  // The selection mark is a child of its row, so its parent is the row in which the name has to be
  // found.
  engine::Node& row = *game.node("Node_spine_select").parent();
  EXPECT_EQ(LayoutView(row).child<engine::TextBox>("goods_name")->text(), last.name.current());
}

TEST_F(Products, ALevelKeepsTheStaffBuffAndIsSavedWithItsPrice) {
  open({.theme = 2});
  game.tap("Button_order");
  const unsigned uid = firstOnSale().info->UID;
  wallet().employeeBuff[BuffKind::ProductMargin] = 200;
  // Works the buff into the margin first; if the level then dropped the buff, the new margin would
  // fall below this one.
  products().MakeAllMargin();
  const double margin = firstOnSale().margin;
  // Exactly the price of one level, too little for the offer of ten.
  const double gems = wallet().gem = firstOnSale().upgradeCost;
  wallet().UpdateProductList();

  game.tap("Button");
  EXPECT_GT(firstOnSale().margin, margin);
  EXPECT_FALSE(game.sees("upgrade_Button_lv10"));
  game.reopen();
  EXPECT_EQ(products().GetProductData(uid)->level, 2);
  EXPECT_LT(wallet().gem, gems);
}

TEST_F(Products, BulkButtonsOfferTheLargestPowerOfTenForFiveSeconds) {
  open({.theme = 2});
  game.tap("Button_order");
  ProductData& product = firstOnSale();
  // Pays for 2e7 levels, so the largest power of ten within reach is 1e7, and the other button
  // offers 1e6.
  wallet().gem = PellProductMgr::GetTotalUpgradeCost(&product, 2e7);
  wallet().UpdateProductList();
  game.tap("Button");
  EXPECT_TRUE(game.text("time_num_lv_f").ends_with("x" + money2String(1e7)));
  game.wait(4);
  game.tap("upgrade_Button_lv10");
  // Level 1 became 2 with the single tap, then a million more. Both bulk purchases together need
  // 1.1e7 levels, which the gems cover.
  EXPECT_EQ(product.level, 2 + 1e6);
  game.wait(4);
  // Eight seconds after the first tap the button is still there, because the purchase in between
  // started the five seconds anew.
  game.tap("upgrade_Button_lv_f");
  EXPECT_EQ(product.level, 2 + 1e6 + 1e7);
  game.wait(5.1);
  EXPECT_FALSE(game.sees("upgrade_Button_lv10"));

  // The tap uses one of the 50 levels; the other 49 allow ten but not a hundred, so one bulk
  // button is enough.
  wallet().gem = PellProductMgr::GetTotalUpgradeCost(&product, 50);
  game.tap("Button");
  EXPECT_TRUE(game.sees("upgrade_Button_lv10"));
  EXPECT_FALSE(game.sees("upgrade_Button_lv_f"));
}

TEST_F(Products, APromotionCostsExpAndStonesAndLeadsBackToTheProduct) {
  open({.theme = 2});
  ProductData& product = firstOnSale();
  const unsigned uid = product.info->UID;
  const EnchantProductInfo& step = *products().GetEnchantProductInfo(1);
  // One more than needed, so that 1 is left after the promotion.
  product.exp = static_cast<int>(step.expFor(*product.info)) + 1;
  // One stone short; the 4 added later make it the cost plus 3, which leaves the 3 checked at the
  // end.
  wallet().enchantStone = step.costFor(*product.info) - 1;
  tapAndSettle("Button_layer");
  EXPECT_FALSE(enabled("Button_upgrade"));
  game.back();

  wallet().enchantStone += 4;
  const double margin = product.margin;
  tapAndSettle("Button_layer");
  tapAndSettle("Button_upgrade");
  EXPECT_GT(product.margin, margin);
  // Too early: the cover ignores this tap and answers the one after the wait.
  game.tap("Button_cover");
  EXPECT_FALSE(game.sees("Button_upgrade")) << "the celebration can't be cut short";
  game.wait(1.5);
  tapAndSettle("Button_cover");
  EXPECT_TRUE(game.text("loading_grade_txt").starts_with("2"));

  game.reopen();
  EXPECT_EQ(products().GetProductData(uid)->grade, 2);
  EXPECT_EQ(products().GetProductData(uid)->exp, 1);
  EXPECT_EQ(wallet().enchantStone, 3);
}

TEST(ShortEnchantTable, AGradeWithoutAnEnchantRowLeavesThePromotionAsItWas) {
  // A table with a row for grade 1 alone, in which everything costs 1. It has to be in place when
  // the game starts, so this test makes its own game instead of using the fixture.
  support::TestGame game({.data = {{"Table/EnchantProductTable.json", R"([{"grade": 1,
      "costEnchantStone": [1, 1, 1, 1, 1], "needNextEnchantExp": [1, 1, 1, 1, 1]}])"}}});
  resumeCareer(game, {.theme = 2});
  game.tap("Bottom_button2");
  game.tap("Button_order");
  const auto promotable = [&] {
    return dynamic_cast<engine::Widget&>(game.node("Button_up")).enabled();
  };
  firstOnSale().exp = 1;
  wallet().UpdateProductList();
  ASSERT_TRUE(promotable());
  const std::string way = game.text("LoadingBar_num");

  // No row exists for grade 2, so the button and the progress text must keep what grade 1 gave
  // them.
  firstOnSale().grade = 2;
  wallet().UpdateProductList();
  EXPECT_TRUE(promotable());
  EXPECT_EQ(game.text("LoadingBar_num"), way);
}

TEST_F(Products, TheTopGradeIsNeverPromoted) {
  open({.theme = 2, .stones = 1e30});
  // Stones and cards are plentiful, so the grade alone can be what disables the button.
  firstOnSale().grade = MaxProductGrade;
  firstOnSale().exp = 1'000'000;
  tapAndSettle("Button_layer");
  EXPECT_EQ(game.text("loading_grade_num"), "MAX");
  EXPECT_EQ(game.text("num"), "MAX");
  EXPECT_FALSE(enabled("Button_upgrade"));
}

TEST_F(Products, AnotherProductOfTheCategoryGoesOnDisplayOnlyWhileSelected) {
  open({.theme = 6});
  const ProductData* before = &firstOnSale();
  const int category = before->info->category;
  tapAndSettle("Button_re");
  // node throws for a missing index, so these two lines say that exactly five products are
  // offered.
  EXPECT_NO_THROW(game.node("goods_num", 4));
  EXPECT_ANY_THROW(game.node("goods_num", 5));
  game.tap("goods_num", 4);
  // The second tap takes the choice back, and the button then has nothing to put on display.
  game.tap("goods_num", 4);
  game.tap("Button_upgrade");
  EXPECT_EQ(products().GetDisplayProductData(category), before);

  tapAndSettle("Button_re");
  game.tap("goods_num", 4);
  game.tap("Button_upgrade");
  const unsigned chosen = products().GetDisplayProductUID(category);
  EXPECT_NE(chosen, before->info->UID);
  game.reopen();
  EXPECT_EQ(products().GetDisplayProductUID(category), chosen);
}
}  // namespace
}  // namespace pell
