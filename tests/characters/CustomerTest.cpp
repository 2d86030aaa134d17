/*
 * Sends customers through a small shop and checks the chain of states each one passes: coming in,
 * finding goods, queuing, paying, perhaps cooking and eating, and walking out. The tests wait for
 * a certain state, disturb the shop at that moment, then compare the rest of the road with the
 * expected one. The disturbances are sold out goods, furniture put in the way, rebuilt lines or a
 * reset station, and the customer has to leave in an orderly way after each.
 */
#include <fmt/core.h>

#include "characters/Shop.h"
#include "characters/ai/CAiMove.h"
#include "characters/ai/dormant/CAiShortCut.h"
#include "core/data/DataSystem.h"
#include "economy/themes/PellDecoMgr.h"
#include "engine/base/Misses.h"
#include "world/goods/CLicenseMgr.h"

namespace pell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

class Customer : public Shop {
 protected:
  // Three customers who have taken their goods and queue, with the first on its way to pay.
  std::vector<std::shared_ptr<CCharGuest>> queueOfThree() {
    // All three start on the same block. Only the first is waited for, so callers find the others
    // somewhere behind it.
    std::vector queue{snackBuyer({1, 5}, 101), snackBuyer({1, 5}, 101), snackBuyer({1, 5}, 101)};
    EXPECT_TRUE(waitFor(*queue[0], AiName::FindCheckOut));
    return queue;
  }

  // Writes a licence for the snack and loads it. Group 0 needs no cooking. Goods of kind "in" are
  // eaten in the store and "out" are taken away. The doubled braces are literal braces to fmt, and
  // the three gaps take the item, the group and the kind.
  void licenseSnacks(int cookGroup, const char* kind) {
    game.data.put("license.json", fmt::format(R"({{"ITEMS": [{{"shop": ["item_1001_1.png"],
        "item": [{}, "crisps", 1, 0, 0, false, 0, {}, "{}"]}}]}})",
                                              Snack, cookGroup, kind));
    ASSERT_TRUE(CLicenseMgr::getInstance().Initialize());
  }
};

TEST_F(Customer, ComesInFromTheStreetAndLeavesUnpaidWhenNothingIsOnSale) {
  shelf->SoldOut();
  // Without spread the tour spot is fixed, so the exact block can be checked below.
  DataSystem::getInstance().tourSpread = 0;
  const auto customer = characters().Create(Shopper)->shared<CCharGuest>();

  ASSERT_TRUE(waitFor(*customer, AiName::StoreIn));
  EXPECT_EQ(customer->z(), Depth::OutsideWalker);
  ASSERT_TRUE(waitFor(*customer, AiName::Tour));
  EXPECT_EQ(customer->getBlockPoint(), (Block{1, 3}));
  // The block's index is 1 + 50 * 3 = 151 in a grid 50 wide, and each block takes two depths:
  // 150'000 + 302 + 1 = 150'303.
  EXPECT_EQ(customer->z(), 150'000 + 2 * (1 + 50 * 3) + 1);

  EXPECT_THAT(roadOf(*customer), ElementsAre("AiTour", "AiFindDoor", "AiStoreOut"));
  EXPECT_FALSE(customer->isPaid());
}

TEST_F(Customer, TakesGoodsPaysAndWalksOut) {
  const auto customer = snackBuyer();
  ASSERT_TRUE(waitFor(*customer, AiName::GetItem));
  EXPECT_EQ(customer->getBlockPoint(), BeforeShelf);
  EXPECT_EQ(customer->getDirection(), Direction::BackRight) << "faces the shelf";

  EXPECT_THAT(roadOf(*customer),
              ElementsAre("AiGetItem", "AiFindCheckOut", "AiFindDoor", "AiStoreOut"));
  EXPECT_TRUE(customer->isPaid());
  EXPECT_THAT(engine::misses(), testing::Not(testing::Contains(testing::StartsWith("picture"))));
}

// The first customer starts too far off to find the shelf at all. The second is already on its way
// when the goods sell out, so it must check again on arrival and leave with an empty cart.
TEST_F(Customer, SkipsGoodsThatAreFarAwayOrSoldOutMeanwhile) {
  const auto far = snackBuyer({5, 1});
  EXPECT_THAT(roadOf(*far), ElementsAre("AiFindItem", "AiFindDoor", "AiStoreOut"));

  const auto late = snackBuyer();
  ASSERT_TRUE(waitFor(*late, AiName::MoveAtDeco));
  shelf->SoldOut();
  EXPECT_THAT(roadOf(*late), ElementsAre("AiMoveAtDeco", "AiFindDoor", "AiStoreOut"));
  EXPECT_THAT(late->getCart(), IsEmpty());
}

// The freezer is the only stand still selling, and the first plant leaves it one open side. The
// second plant goes down after the customer has listed its candidates, so the list is out of date
// when it chooses.
TEST_F(Customer, SkipsAStandWhoseLastOpenSideIsBuiltOver) {
  CDeco& freezer = install(Freezer, {5, 5});
  freezer.setGoods(shelf->getGoods());
  freezer.startSelling();
  shelf->SoldOut();
  install(Plant, {5, 4});
  const auto customer = snackBuyer({3, 5});
  // A step of zero time lets the customer think without moving on.
  characters().Update(0);  // gathers the candidates
  install(Plant, {4, 5});
  EXPECT_THAT(roadOf(*customer), ElementsAre("AiFindItem", "AiFindDoor", "AiStoreOut"));
}

// Starts from the same block as the customer who finds nothing above, so the distance limit is
// what the short cut lifts.
TEST_F(Customer, AShortCutFindsAStandHoweverFar) {
  const auto customer = customerAt({5, 1});
  const auto search = std::make_shared<CAiFindItemShortCut>(Snack);
  customer->setAi(search);
  ASSERT_TRUE(game.waitUntil([&] { return search->isFinished(); }, 5));
  EXPECT_FALSE(search->failed());
  EXPECT_EQ(search->getStand(), shelf);
}

TEST_F(Customer, AQueueIsServedInOrder) {
  const auto queue = queueOfThree();
  for (size_t turn = 0; turn < queue.size(); ++turn) {
    ASSERT_TRUE(game.waitUntil([&] { return queue[turn]->isPaid(); }, 20));
    EXPECT_EQ(queue[turn]->getBlockPoint(), counter->getBackPoint());
    // Counts 2, 1, 0: whoever has paid is no longer counted, though still inside.
    EXPECT_EQ(spawner().getCustomerCount(), 2 - static_cast<int>(turn));
  }
}

TEST_F(Customer, WalksOutOfAQueueThatWillNeverMove) {
  // The clerk's departure has to stay last, because nothing in the loop brings the clerk back for
  // another queue.
  const std::pair<const char*, std::function<void()>> mishaps[] = {
      {"lines rebuilt", [] { CDecoMgr::getInstance().UpdateState(); }},
      {"installing", [] { PellDecoMgr::getInstance().isInstalling = true; }},
      {"clerk gone", [this] { counter->detachClerk(true); }},
  };
  for (const auto& [name, happen] : mishaps) {
    SCOPED_TRACE(name);
    const auto queue = queueOfThree();
    happen();
    // The last in line may be in different states when the mishap strikes, so only the end of its
    // road is fixed.
    EXPECT_THAT(roadOf(*queue[2]), IsSupersetOf({"AiFindDoor", "AiStoreOut"}));
    for (const auto& customer : queue) {
      // Everyone must be gone before the next round, or they would stand in the new queue.
      EXPECT_TRUE(game.waitUntil([&] { return isGone(*customer); }, 60));
      EXPECT_FALSE(customer->isPaid());
    }
    PellDecoMgr::getInstance().isInstalling = false;
  }
}

TEST_F(Customer, AvoidsFurnitureThatIsPutDownOnItsPathOrOnItself) {
  // The first plant lands on the path from (1, 3) to (5, 3); the second lands on the customer
  // itself, which starts at (1, 4).
  for (const Block plant : {Block{4, 3}, Block{1, 4}}) {
    const auto customer = customerAt({1, plant.y == 3 ? 3 : 4});
    const auto walk = std::make_shared<CAiMove>();
    walk->setEndPoint({5, 3});
    customer->setAi(walk);
    // The path must already be chosen when the plant appears, or the customer would simply plan
    // round it.
    ASSERT_TRUE(game.waitUntil([&] { return customer->getAction() == CharAction::Walk; }, 5));
    CDeco& piece = install(Plant, plant);

    while (!walk->isFinished()) {
      // Stepped by hand so that the position is checked after every small move. Even the customer
      // under the plant must be off that block after the first step.
      characters().Update(0.033f);
      ASSERT_NE(customer->getBlockPoint(), plant);
    }
    EXPECT_EQ(customer->getBlockPoint(), (Block{5, 3}));
    // Clears the floor and rebuilds the lines for the second case.
    CGroundMgr::getInstance().deleteDeco(&piece);
    CDecoMgr::getInstance().UpdateState();
  }
}

// From the corner at (5, 5), plants on (4, 5) and (5, 4) close both ways out. The customer has to
// stay in its search for the door.
TEST_F(Customer, WhoIsShutInOnTheWayOutNeverLeavesThroughTheFurniture) {
  const auto customer = customerAt({5, 5});
  ASSERT_TRUE(waitFor(*customer, AiName::FindDoor));
  for (const Block block : {Block{4, 5}, Block{5, 4}}) install(Plant, block);
  EXPECT_THAT(roadOf(*customer), ElementsAre("AiFindDoor"));
}

// The station is reset in mid-cooking. The customer must drop the meal and go, skipping the search
// for a seat.
TEST_F(Customer, LeavesWhenTheCookStationIsResetUnderItsMeal) {
  licenseSnacks(7, "in");
  CDeco& station = install(CookStation, {5, 1});
  const auto customer = snackBuyer();
  ASSERT_TRUE(game.waitUntil([&] { return customer->getAction() == CharAction::Cook; }, 60));
  station.Reset();
  EXPECT_THAT(roadOf(*customer), ElementsAre("AiCook", "AiFindDoor", "AiStoreOut"));
}

TEST_F(Customer, CooksLicensedGoodsAndEatsThemOnAChair) {
  licenseSnacks(7, "in");
  install(CookStation, {5, 1});
  install(Table, {5, 5});
  const CDeco& chair = install(Chair, {5, 4});
  const auto customer = snackBuyer();

  for (const auto state : {AiName::FindCook, AiName::Cook, AiName::FindChair, AiName::Sit})
    ASSERT_TRUE(waitFor(*customer, state)) << state;
  EXPECT_EQ(customer->getAction(), "sit");
  // A seated customer is moved to another parent, so standing up has to put it back on the ground.
  EXPECT_NE(customer->parent(), &CGroundMgr::getInstance());
  // Counted while the meal is in hand; one part fewer afterwards shows that only the meal was
  // removed.
  const size_t partsWithMeal = customer->children().size();

  ASSERT_TRUE(waitFor(*customer, AiName::FindDoor));
  EXPECT_EQ(customer->parent(), &CGroundMgr::getInstance());
  EXPECT_EQ(customer->children().size(), partsWithMeal - 1);
  // The chair must be given up, or nobody else could sit there.
  EXPECT_FALSE(chair.isUsingLiner());
  EXPECT_THAT(engine::misses(), testing::Not(testing::Contains(testing::StartsWith("picture"))));
}

// With no chair in the store, goods of kind "in" are eaten standing at the table. The same table
// is ignored once the goods are of kind "out".
TEST_F(Customer, EatsStandingAtATableWithoutChairsUnlessTheGoodsAreToTakeAway) {
  install(Table, {5, 4});
  licenseSnacks(0, "in");
  EXPECT_THAT(roadOf(*snackBuyer()), IsSupersetOf({"AiFindEatTable", "AiEat", "AiStoreOut"}));

  // The first licence is dropped so that the snack is known only as goods to take away.
  CLicenseMgr::getInstance().Clear();
  licenseSnacks(0, "out");
  EXPECT_THAT(roadOf(*snackBuyer()), testing::Not(testing::Contains("AiFindEatTable")));
}

}  // namespace
}  // namespace pell
