/*
 * Tests the goods that a player owns, the timed round that ties them to a stand, and the orders
 * kept for licences. The tables are written before the managers read them, while the licence file
 * appears only halfway through its own test. Time passes by adding to the shared clock, so nothing
 * has to wait.
 */
#include <gtest/gtest.h>

#include "core/CGameShare.h"
#include "core/data/licence/DataItem.h"
#include "support/TestRuntime.h"
#include "world/decorations/CDeco.h"
#include "world/decorations/CDecoMgr.h"
#include "world/goods/CGoodsMgr.h"
#include "world/goods/CLicenseMgr.h"

namespace pell {
namespace {

class Goods : public testing::Test {
 protected:
  Goods() {
    runtime.put("goods.json", R"([
      {"uid": 1, "type": 2, "levels": [{"selling_time": 10}, {"selling_time": 20}]},
      {"uid": 2, "type": 3}])");
    runtime.put("decos2.json", R"([{"uid": 5, "type": 6, "goods_type": 2, "numDir": 1}])");
    goods.initialize();
    CDecoMgr::getInstance().Initialize();
  }
  // The singletons go while runtime still exists, because members are destroyed only after this
  // body has run.
  ~Goods() override { destroyAllSingletons(); }

  support::TestRuntime runtime;
  CGoodsMgr& goods = CGoodsMgr::getInstance();
};

TEST_F(Goods, AreOwnedOnceAndAtALevelThatTheirRecordHas) {
  // Level 7 is past the two levels of goods 1, which therefore get the last one's 20. Adding them
  // again at level 1 changes nothing.
  goods.addMyGoods(1, 7);
  goods.addMyGoods(1, 1);
  goods.addMyGoods(2, 1);
  goods.addMyGoods(99, 1);
  EXPECT_EQ(goods.getMyGoods(1)->getSellingTime(), 20);
  EXPECT_EQ(goods.getMyGoods(2)->getLevelData(), nullptr);
  EXPECT_EQ(goods.getMyGoods(99), nullptr);
}

TEST_F(Goods, ARoundSellsOutItsStandWhenItsTimeIsUp) {
  goods.addMyGoods(1, 1);
  CGoods& snack = *goods.getMyGoods(1);
  snack.start();
  EXPECT_FALSE(snack.isSelling()) << "there is no stand yet";

  CDeco* stand = CDeco::create(5, Direction::FrontLeft);
  snack.start();
  // A round at level 1 lasts 10. After 4 there are 6 left and reward changes nothing; after 12 it
  // ends the round and frees the stand.
  CGameShare::getInstance().clock += 4;
  snack.reward();
  EXPECT_DOUBLE_EQ(snack.getLeftTime(), 6);
  EXPECT_TRUE(stand->isSelling());

  CGameShare::getInstance().clock += 8;
  snack.reward();
  EXPECT_FALSE(snack.isSelling());
  EXPECT_EQ(stand->getGoods(), nullptr);

  snack.start();
  // This takes the stand away in the middle of a round, so reset must not reach for it.
  CDecoMgr::getInstance().Clear();
  snack.reset();  // outlives its stand
  EXPECT_FALSE(snack.isSelling());
}

TEST_F(Goods, LicencesKeepTheFirstOfAUidAndOneOrderEach) {
  auto& licences = CLicenseMgr::getInstance();
  EXPECT_FALSE(licences.Initialize());
  runtime.put("license.json", R"({"ITEMS": [
    {"item": [7, "tea", 2, 5, 0, false, 0, 0, "", 600], "unlock": [3]},
    {"item": [7, "twin", 4]}]})");
  ASSERT_TRUE(licences.Initialize());
  EXPECT_EQ(licences.getGoodsType(7), 2u);
  // The second record repeats uid 7 and is dropped, so its type 4 has no licence.
  EXPECT_TRUE(licences.getGoodsTypeList(4).empty());
  EXPECT_EQ(licences.getLicenceOfLevel(3), std::vector{7u});

  licences.addOrderList({.itemUid = 7, .startTime = 1000, .text = ""});
  licences.addOrderList({.itemUid = 7, .startTime = 5000, .text = ""});
  // An order lasts 1800 here: 1000 gives 2800, so the later order from 5000 was refused. The fast
  // order moves the start to 1200 and the end to 3000.
  EXPECT_EQ(licences.getOrder(7)->endTime(), 2800);
  EXPECT_TRUE(licences.hasOrderByGoodsType(2));
  licences.setFastOrder(7, 1200);
  EXPECT_EQ(licences.getOrder(7)->endTime(), 3000);

  licences.receiveWasteOrder(7);
  EXPECT_FALSE(licences.hasOrderByGoodsType(2));
}

}  // namespace
}  // namespace pell
